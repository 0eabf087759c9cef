/*
 * Converts between calendar dates and a count of 100 ns ticks in local time, and keeps the
 * process's one clock. FromCivil and Parse build the ticks through a day number; the field readers
 * and ToIso8601 take them apart again. The UTC offset is stored beside the ticks and only
 * subtracted when SecondsSince compares two moments. Now returns the frozen time if there is one
 * and asks the system otherwise; Set and Advance freeze the clock until UseSystemClock releases
 * it.
 */
#include "platform/WallClock.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace dino::platform {
namespace {

constexpr int64_t TicksPerDay = DateTime::TicksPerSecond * 86400;
// Days from 0001-01-01 to 1970-01-01.
constexpr int64_t UnixEpochDays = 719162;

// Counts in years that begin in March, so the leap day falls at the end and month lengths follow
// one formula. The calendar repeats every 400 years, or 146097 days.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // January and February belong to the March year that began before them.
    y -= m <= 2;
    // Rounds down for negative years too, which keeps yoe within 0..399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Days before the month, counted from March: March gives 0, April (153 + 2) / 5 = 31, May (306
    // + 2) / 5 = 61.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // The two constants move day 0 from 0000-03-01 to 0001-01-01, a net shift of 306. For
    // 0001-01-01 itself, doy is 306 and the result 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468 + UnixEpochDays;  // since 0001-01-01
}

struct Civil {
    int64_t y;
    unsigned m, d;
};

// The inverse of DaysFromCivil: day 0 becomes z = 306, mp = 10, d = 1, m = 1, and the year goes
// from 0 to 1.
Civil CivilFromDays(int64_t days) {
    int64_t z = days - UnixEpochDays + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing. Day 1460 is the leap day closing the fourth year:
    // 1459 / 365 gives 3, where 1460 / 365 would already give 4.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp + (mp < 10 ? 3 : -9);
    return {y + (m <= 2), m, d};
}

bool IsLeapYear(int y) {
    return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0);
}

// The month must be 1 to 12, as it indexes the table directly.
int DaysInMonth(int y, int m) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeapYear(y) ? 29 : days[m - 1];
}

constexpr int64_t MinTicks = 0;  // 0001-01-01T00:00:00
// 9999-12-31T23:59:59.9999999
const int64_t MaxTicks = DaysFromCivil(10000, 1, 1) * TicksPerDay - 1;

struct ClockState {
    bool frozen = false;
    DateTime frozenAt;
};

// Built on first use, so it is ready even if called while other statics are being initialised.
ClockState& Clock() {
    static ClockState state;
    return state;
}

// Takes exactly len digits, with no sign or space, and leaves out untouched on failure.
bool ReadInt(std::string_view s, size_t pos, size_t len, int& out) {
    if (pos + len > s.size()) return false;
    int v = 0;
    for (size_t i = pos; i < pos + len; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        v = v * 10 + (s[i] - '0');
    }
    out = v;
    return true;
}

}  // namespace

// Checks no ranges; Parse does so before calling. The offset is stored, not applied: 0001-01-02
// 00:00:01 gives 864,010,000,000 ticks with any offset.
DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second,
                             int offsetMinutes, int64_t subTicks) {
    DateTime t;
    t.localTicks_ = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) *
                        TicksPerDay +
                    (static_cast<int64_t>(hour) * 3600 + minute * 60 + second) * TicksPerSecond +
                    subTicks;
    t.offsetMinutes_ = offsetMinutes;
    return t;
}

DateTime DateTime::FromUnixSeconds(double unixSeconds, int offsetMinutes) {
    DateTime t;
    t.offsetMinutes_ = offsetMinutes;
    // Adds the offset to get local time: second 0 with an offset of 60 reads 1970-01-01 01:00.
    t.localTicks_ = UnixEpochDays * TicksPerDay +
                    static_cast<int64_t>((unixSeconds + offsetMinutes * 60.0) * TicksPerSecond);
    return t;
}

DateTime DateTime::MaxValue(int offsetMinutes) {
    DateTime t;
    t.localTicks_ = MaxTicks;
    t.offsetMinutes_ = offsetMinutes;
    return t;
}

bool DateTime::InRange() const {
    return localTicks_ >= MinTicks && localTicks_ <= MaxTicks;
}

DateTime DateTime::Clamped() const {
    DateTime t = *this;
    t.localTicks_ = std::clamp(localTicks_, MinTicks, MaxTicks);
    return t;
}

DateTime DateTime::AddSeconds(double seconds) const {
    // Compared in double before the cast: a cast of a value past int64 is undefined.
    const double ticks = seconds * TicksPerSecond;
    DateTime t = *this;
    // A NaN fails every comparison, so it would fall into the first branch below and jump to the
    // end of the span.
    if (std::isnan(ticks)) return t;
    // Negated comparisons send a value equal to the remaining room, and infinity, to the end of
    // the span. The max and min keep a time already past an end from moving backwards.
    if (!(ticks < static_cast<double>(MaxTicks - localTicks_)))
        t.localTicks_ = std::max(localTicks_, MaxTicks);
    else if (!(ticks > static_cast<double>(MinTicks - localTicks_)))
        t.localTicks_ = std::min(localTicks_, MinTicks);
    else
        t.localTicks_ += static_cast<int64_t>(ticks);
    return t;
}

// Compares in UTC: 10:00 at +01:00 and 09:00 at +00:00 are 0 seconds apart.
double DateTime::SecondsSince(const DateTime& other) const {
    const int64_t a = localTicks_ - offsetMinutes_ * 60 * TicksPerSecond;
    const int64_t b = other.localTicks_ - other.offsetMinutes_ * 60 * TicksPerSecond;
    return static_cast<double>(a - b) / TicksPerSecond;
}

// Integer division rounds toward zero, so this and the other field readers need ticks of zero or
// more, as InRange demands.
int DateTime::Year() const {
    return static_cast<int>(CivilFromDays(localTicks_ / TicksPerDay).y);
}
int DateTime::Month() const {
    return static_cast<int>(CivilFromDays(localTicks_ / TicksPerDay).m);
}
int DateTime::Day() const {
    return static_cast<int>(CivilFromDays(localTicks_ / TicksPerDay).d);
}
int DateTime::Hour() const {
    return static_cast<int>(localTicks_ % TicksPerDay / TicksPerSecond / 3600);
}
int DateTime::Minute() const {
    return static_cast<int>(localTicks_ % TicksPerDay / TicksPerSecond / 60 % 60);
}
int DateTime::Second() const {
    return static_cast<int>(localTicks_ % TicksPerDay / TicksPerSecond % 60);
}

std::string DateTime::ToIso8601() const {
    const int64_t sub = localTicks_ % TicksPerSecond;
    // The sign is written apart from the digits, since dividing -90 would put a minus in both
    // parts; this way it prints -01:30.
    const int off = offsetMinutes_ < 0 ? -offsetMinutes_ : offsetMinutes_;
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}{}{:02}:{:02}", Year(), Month(),
                       Day(), Hour(), Minute(), Second(), sub, offsetMinutes_ < 0 ? '-' : '+',
                       off / 60, off % 60);
}

std::optional<DateTime> DateTime::Parse(std::string_view s) {
    int y, mo, d, h, mi, se;
    // The length is tested first, which makes the fixed positions behind it valid to read.
    if (s.size() < 19 || s[4] != '-' || s[7] != '-' || (s[10] != 'T' && s[10] != ' ') ||
        s[13] != ':' || s[16] != ':')
        return std::nullopt;
    if (!ReadInt(s, 0, 4, y) || !ReadInt(s, 5, 2, mo) || !ReadInt(s, 8, 2, d) ||
        !ReadInt(s, 11, 2, h) || !ReadInt(s, 14, 2, mi) || !ReadInt(s, 17, 2, se))
        return std::nullopt;
    // The month is checked before DaysInMonth uses it as an index, so the order of these tests
    // matters.
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) || h > 23 || mi > 59 ||
        se > 59)
        return std::nullopt;
    size_t pos = 19;
    int64_t sub = 0;
    // Digits after the seventh are skipped, not rounded, and short fractions are padded: ".5"
    // becomes 5,000,000 ticks. A dot without digits is refused.
    if (pos < s.size() && s[pos] == '.') {
        ++pos;
        int digits = 0;
        while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
            if (digits < 7) {
                sub = sub * 10 + (s[pos] - '0');
                ++digits;
            }
            ++pos;
        }
        if (digits == 0) return std::nullopt;
        for (; digits < 7; ++digits) sub *= 10;
    }
    // Text without an offset is read as offset 0. Otherwise Z or a six-character offset must end
    // the text, and "-01:30" gives -90.
    int offset = 0;
    if (pos < s.size()) {
        if (s[pos] == 'Z' && pos + 1 == s.size()) {
            offset = 0;
        } else if ((s[pos] == '+' || s[pos] == '-') && s.size() == pos + 6 && s[pos + 3] == ':') {
            int oh, om;
            if (!ReadInt(s, pos + 1, 2, oh) || !ReadInt(s, pos + 4, 2, om) || oh > 14 || om > 59)
                return std::nullopt;
            offset = (oh * 60 + om) * (s[pos] == '-' ? -1 : 1);
        } else {
            return std::nullopt;
        }
    }
    return FromCivil(y, mo, d, h, mi, se, offset, sub);
}

DateTime WallClock::Now() {
    if (Clock().frozen) return Clock().frozenAt;
    using namespace std::chrono;
    const auto now = system_clock::now();
    const double unixSeconds = duration<double>(now.time_since_epoch()).count();
    std::time_t tt = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&tt, &local);
    // tm_gmtoff is the zone's offset in seconds at this very moment, daylight saving included.
    return DateTime::FromUnixSeconds(unixSeconds, static_cast<int>(local.tm_gmtoff / 60));
}

void WallClock::Set(const DateTime& now) {
    Clock().frozen = true;
    Clock().frozenAt = now;
}

void WallClock::Advance(double seconds) {
    // A running clock is first frozen at the present moment, and it stays frozen after the step.
    if (!Clock().frozen) Set(Now());
    Clock().frozenAt = Clock().frozenAt.AddSeconds(seconds);
}

void WallClock::UseSystemClock() {
    Clock().frozen = false;
}

}  // namespace dino::platform
