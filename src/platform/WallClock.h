#pragma once
// Local wall-clock time with its UTC offset, and the one clock the game reads.
// Tests and the harness set or move the clock; the game never reads the system
// clock anywhere else.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dino::platform {

class DateTime {
public:
    static constexpr int64_t TicksPerSecond = 10'000'000;  // 100 ns ticks

    DateTime() = default;
    // Local civil time plus its offset from UTC in minutes.
    static DateTime FromCivil(int year, int month, int day, int hour, int minute, int second,
                              int offsetMinutes = 0, int64_t subTicks = 0);
    static DateTime FromUnixSeconds(double unixSeconds, int offsetMinutes);

    // The span the round-trip text can hold: local years 0001 to 9999.
    static DateTime MaxValue(int offsetMinutes = 0);
    bool InRange() const;
    // The nearest time within the span (the same offset).
    DateTime Clamped() const;

    // Round-trip text: "2026-12-23T05:06:33.1234567+01:00". Only for a time InRange.
    std::string ToIso8601() const;
    // Reads the round-trip text; fraction digits and the offset ("Z" too) are optional.
    // Refuses what ToIso8601 would not write back as the same time: year 0000, a day
    // the month does not have, a leap second.
    static std::optional<DateTime> Parse(std::string_view text);

    int64_t LocalTicks() const { return localTicks_; }

    // Saturates at the ends of the span rather than leave it.
    DateTime AddSeconds(double seconds) const;
    // Seconds from other to this, across offsets.
    double SecondsSince(const DateTime& other) const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;

    bool operator<(const DateTime& o) const { return SecondsSince(o) < 0; }
    bool operator>(const DateTime& o) const { return SecondsSince(o) > 0; }
    bool operator==(const DateTime& o) const {
        return localTicks_ == o.localTicks_ && offsetMinutes_ == o.offsetMinutes_;
    }

private:
    int64_t localTicks_ = 0;  // since 0001-01-01T00:00 local
    int offsetMinutes_ = 0;
};

class WallClock {
public:
    static DateTime Now();
    // Freezes the clock at a moment (tests, harness); Advance moves a frozen clock.
    static void Set(const DateTime& now);
    static void Advance(double seconds);
    static void UseSystemClock();
};

}  // namespace dino::platform
