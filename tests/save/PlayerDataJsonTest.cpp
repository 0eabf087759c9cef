/*
 * Writes player data as JSON, reads it back and compares, then feeds the reader documents that it
 * must repair or refuse. Missing members, unknown members and unreadable time texts are forgiven;
 * a value of the wrong type or out of range refuses the whole document, with the reason in the
 * error string. Read returns an optional, so the tests assert that it holds a value before they
 * look inside. The fixed seeds make a failure in the random tests repeatable.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <random>

#include "platform/WallClock.h"
#include "save/PlayerDataJson.h"
#include "save/SLMaster.h"
#include "save/SaveTestSupport.h"

namespace dino {
namespace {

using platform::DateTime;

class PlayerDataJsonTest : public testing_save::SaveTest {};

TEST_F(PlayerDataJsonTest, RoundTripKeepsEveryField) {
    const PlayerData original = testing_save::RichTree();
    const std::string text = PlayerDataJson::Write(original);
    std::string error;
    const auto read = PlayerDataJson::Read(text, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(*read, original);
    // Writing the result again also catches differences that comparing values can hide, such as -0
    // against 0.
    EXPECT_EQ(PlayerDataJson::Write(*read), text);
    // Null and "" stay apart; -0 keeps its sign.
    EXPECT_FALSE(read->SceneDatas.at(1).PlaceState.at(0).DinosaurID.has_value());
    // The sign bit is asked for because -0 == 0 is true.
    EXPECT_TRUE(
        std::signbit(read->SceneDatas.at(1).PlaceState.at(14).DinosaurRunSaveState.Angle.y));
}

TEST_F(PlayerDataJsonTest, WritesTheDocumentFormExactly) {
    PlayerData data;
    data.AppVersion = std::nullopt;
    // The offset is in minutes and the last argument in ticks of 100 ns, so 60 and 5358979 appear
    // as "+01:00" and ".5358979".
    data.CloseAppTime = DateTime::FromCivil(2026, 3, 14, 15, 9, 26, 60, 5358979);
    data.FeatureTip = FeatureTip::ClickBuy1st | FeatureTip::ClickBuy2nd;
    SceneData& scene = data.SceneDatas[1];
    // Trailing zeros of the fraction are dropped: 5000000 ticks become ".5". The offset of -330
    // minutes becomes "-05:30".
    scene.LeaveStageTime = DateTime::FromCivil(2026, 3, 14, 15, 9, 26, -330, 5000000);
    // Without ticks there is no fraction at all, and a zero offset is written as "+00:00", not as
    // "Z".
    scene.SpeedUpEndTime = DateTime::FromCivil(2026, 3, 14, 15, 9, 26, 0);
    scene.Profit5XEndTime = scene.SpeedUpEndTime;
    scene.DinosaurHave = {std::string("Dinosaur1_1")};
    PlaceSaveState& place = scene.PlaceState[2];
    place.DinosaurID = "Dinosaur1_1";
    place.IsRun = true;
    place.DinosaurRunSaveState = {{1.5f, 0.1f}, {0, 0, 90}, DinosaurRunState::Ready};
    // A null id, written as null, while the untouched MaxDinosaur is written as "". Place 10 also
    // shows that keys follow the order of numbers: as text, "10" would come before "2".
    scene.PlaceState[10].DinosaurID = std::nullopt;
    scene.DinosaurBuyStates["Dinosaur1_1"] = {3, false};

    // The comparison covers the order of the members and the lack of blanks too, so adding,
    // renaming or moving a member changes this text.
    EXPECT_EQ(PlayerDataJson::Write(data),
              R"({"AppVersion":null,"CloseAppTime":"2026-03-14T15:09:26.5358979+01:00",)"
              R"("TutorialStep":0,"FeatureTip":3,"FeatureDeco":0,"SceneDatas":{"1":{)"
              R"("Money":"2000","MoneyPer":"0","Level":1,"Exp":0,)"
              R"("LeaveStageTime":"2026-03-14T15:09:26.5-05:30",)"
              R"("SpeedUpEndTime":"2026-03-14T15:09:26+00:00",)"
              R"("Profit5XEndTime":"2026-03-14T15:09:26+00:00",)"
              R"("DinosaurHave":["Dinosaur1_1"],"MaxDinosaur":"","PlaceState":{)"
              R"("2":{"DinosaurID":"Dinosaur1_1","BoxType":0,"IsRun":true,)"
              R"("DinosaurRunSaveState":{"Pos":{"x":1.5,"y":0.1},"Angle":{"x":0,"y":0,"z":90},)"
              R"("State":5}},"10":{"DinosaurID":null,"BoxType":0,"IsRun":false,)"
              R"("DinosaurRunSaveState":{"Pos":{"x":0,"y":0},"Angle":{"x":0,"y":0,"z":0},)"
              R"("State":0}}},"DinosaurBuyStates":{"Dinosaur1_1":{"MoneyTimes":3,)"
              R"("HaveDiscount":false}}}}})");
}

TEST_F(PlayerDataJsonTest, EveryFloatReadsBackBitForBit) {
    std::mt19937 bits(7);
    std::string error;
    for (int round = 0; round < 4; ++round) {
        PlayerData data;
        auto& places = data.SceneDatas[1].PlaceState;
        for (int id = 0; id < 2000; ++id) {
            float v[5];
            for (float& f : v) {
                // Random bit patterns reach tiny, huge and negative values alike. About one in 256
                // is an infinity or not a number, which JSON cannot express, so those are drawn
                // again.
                do f = std::bit_cast<float>(static_cast<uint32_t>(bits()));
                while (!std::isfinite(f));
            }
            places[id].DinosaurRunSaveState.Pos = {v[0], v[1]};
            places[id].DinosaurRunSaveState.Angle = {v[2], v[3], v[4]};
        }
        const auto read = PlayerDataJson::Read(PlayerDataJson::Write(data), error);
        ASSERT_TRUE(read) << error;
        for (int id = 0; id < 2000; ++id) {
            const auto& want = places.at(id).DinosaurRunSaveState;
            const auto& got = read->SceneDatas.at(1).PlaceState.at(id).DinosaurRunSaveState;
            // Compared as bits, since == would accept 0 for -0. A float written with too few
            // digits would differ in its last bits.
            ASSERT_EQ(std::bit_cast<uint32_t>(got.Pos.x), std::bit_cast<uint32_t>(want.Pos.x));
            ASSERT_EQ(std::bit_cast<uint32_t>(got.Pos.y), std::bit_cast<uint32_t>(want.Pos.y));
            ASSERT_EQ(std::bit_cast<uint32_t>(got.Angle.x), std::bit_cast<uint32_t>(want.Angle.x));
            ASSERT_EQ(std::bit_cast<uint32_t>(got.Angle.y), std::bit_cast<uint32_t>(want.Angle.y));
            ASSERT_EQ(std::bit_cast<uint32_t>(got.Angle.z), std::bit_cast<uint32_t>(want.Angle.z));
        }
    }
}

TEST_F(PlayerDataJsonTest, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    std::string error;
    // Leaves out most members and adds unknown ones at three depths, among them one inside Pos.
    const auto read = PlayerDataJson::Read(
        R"({"Future":[1,{"x":2}],"SceneDatas":{"1":{"Level":4,"Extra":null,)"
        R"("PlaceState":{"5":{"IsRun":true,"DinosaurRunSaveState":{"Pos":{"y":2,"w":9}}}}}}})",
        error);
    ASSERT_TRUE(read) << error;
    const SceneData& scene = read->SceneDatas.at(1);
    EXPECT_EQ(scene.Level, 4);
    EXPECT_EQ(scene.Money, "2000");
    // Equality with Now() works only while the wall clock stands still between the read and this
    // line. The same holds for the other comparisons with Now() here.
    EXPECT_EQ(scene.LeaveStageTime, platform::WallClock::Now());
    EXPECT_EQ(read->CloseAppTime, platform::WallClock::Now());
    const PlaceSaveState& place = scene.PlaceState.at(5);
    // A missing id is the empty text, not null; only a null in the document gives null.
    EXPECT_EQ(place.DinosaurID, "");
    // Pos came with y alone, so x keeps its default of 0.
    EXPECT_EQ(place.DinosaurRunSaveState.Pos, (platform::Vec2{0, 2}));
}

// The fallback keeps the game: both slots are written together, so the same bad time
// would be in both, and refusing it would lose everything over one stamp.
TEST_F(PlayerDataJsonTest, ATimeThatDoesNotReadIsTheLoadMomentLogged) {
    std::string error;
    // One text is no time at all; the other looks like one but has a negative hour.
    const auto read =
        PlayerDataJson::Read(R"({"CloseAppTime":"yesterday","SceneDatas":{"1":{"Level":3,)"
                             R"("SpeedUpEndTime":"0000-01-02T-12:00:00+00:00"}}})",
                             error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->CloseAppTime, platform::WallClock::Now());
    EXPECT_EQ(read->SceneDatas.at(1).SpeedUpEndTime, platform::WallClock::Now());
    EXPECT_EQ(read->SceneDatas.at(1).Level, 3);
    // The log has to name the member and quote its text, so that a bad stamp can be traced
    // although the load succeeds.
    EXPECT_TRUE(platform::Log::Contains("CloseAppTime \"yesterday\" is not a time"));
    EXPECT_TRUE(platform::Log::Contains("SpeedUpEndTime \"0000-01-02T-12:00:00+00:00\""));
}

TEST_F(PlayerDataJsonTest, ATimeBeyondTheFourDigitYearsIsWrittenAtItsEdge) {
    PlayerData data;
    // Year 0 lies before the first year that can be written. The result is the first moment of
    // year 1, with the offset of +01:00 kept.
    data.CloseAppTime = DateTime::FromCivil(0, 6, 1, 12, 0, 0, 60);
    // 840 minutes are 14 hours. Adding this many seconds has to stop at the maximum instead of
    // overflowing.
    data.SceneDatas[1].SpeedUpEndTime = DateTime::MaxValue(840).AddSeconds(1e300);
    data.SceneDatas[1].Profit5XEndTime = DateTime::FromCivil(10000, 1, 1, 0, 0, 0);
    std::string error;
    const auto read = PlayerDataJson::Read(PlayerDataJson::Write(data), error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->CloseAppTime.ToIso8601(), "0001-01-01T00:00:00.0000000+01:00");
    EXPECT_EQ(read->SceneDatas.at(1).SpeedUpEndTime, DateTime::MaxValue(840));
    EXPECT_EQ(read->SceneDatas.at(1).Profit5XEndTime.ToIso8601(),
              "9999-12-31T23:59:59.9999999+00:00");
    // The edge values must read as real times; falling back to the load moment would leave this
    // message.
    EXPECT_FALSE(platform::Log::Contains("is not a time"));
}

// Worked out here without DateTime, so the expectation does not rest on the code under test. 1900
// gives 28 days and 2000 gives 29. A month outside 1 to 12 gives 30 or 31 at random need, so
// callers check the month themselves.
int DaysInMonth(int year, int month) {
    if (month == 2) return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0) ? 29 : 28;
    return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}

// Random texts over the whole span of four-digit years, the edges and the invalid
// neighbours of each field often: what Parse takes is the time the fields say and is
// written back as exactly that time; what it refuses is nothing a time could be.
TEST_F(PlayerDataJsonTest, EveryAcceptedTimeWritesBackAsTheSameTime) {
    std::mt19937_64 random(0x9999'0000);
    const auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    // An edge value a third of the time, else anything in the field's range.
    const auto field = [&](std::initializer_list<int> edges, int low, int high) {
        // Lists hold valid edges and the invalid values next to them; either may be drawn.
        if (pick(0, 2) == 0) return *(edges.begin() + pick(0, int(edges.size()) - 1));
        return pick(low, high);
    };
    int accepted = 0;
    for (int i = 0; i < 20000; ++i) {
        const int y = field({0, 1, 2, 1600, 1900, 2000, 2100, 9998, 9999}, 1, 9999);
        const int mo = field({0, 1, 2, 12, 13}, 1, 12);
        // An ordinary draw ends at 28, a day that each month has; longer days come from the edge
        // list, where the month and year decide.
        const int d = field({0, 1, 28, 29, 30, 31, 32}, 1, 28);
        const int h = field({0, 23, 24}, 0, 23);
        const int mi = field({0, 59, 60}, 0, 59);
        const int se = field({0, 59, 60}, 0, 59);
        std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", y, mo, d, h, mi, se);
        const int fractionDigits = pick(0, 9);
        int64_t ticks = 0;
        if (fractionDigits > 0) {
            text += '.';
            for (int k = 0; k < fractionDigits; ++k) {
                const int digit = field({0, 9}, 0, 9);
                text += static_cast<char>('0' + digit);
                // Seven digits make up the ticks. An eighth and ninth are accepted in the text but
                // cut off, not rounded.
                if (k < 7) ticks = ticks * 10 + digit;
            }
            // Fills up short fractions: ".25" gives 25, times ten five times, 2500000 ticks, a
            // quarter of a second.
            for (int k = fractionDigits; k < 7; ++k) ticks *= 10;
        }
        // 0 is no offset, 1 is "Z", and 2 and 3 are a written offset, which is therefore drawn
        // half the time.
        const int offsetForm = pick(0, 3);
        const int oh = field({0, 14, 15}, 0, 14), om = field({0, 59, 60}, 0, 59);
        const int sign = pick(0, 1) ? 1 : -1;
        if (offsetForm == 1) text += 'Z';
        if (offsetForm >= 2) text += fmt::format("{}{:02}:{:02}", sign > 0 ? '+' : '-', oh, om);
        // The drawn offset counts only if it was written. Hour and minute are limited separately,
        // so "+14:59" is valid and "+15:00" is not.
        const bool offsetValid = offsetForm < 2 || (oh <= 14 && om <= 59);
        // The month is tested before DaysInMonth is asked, so that function's answer for month 0
        // or 13 does not matter.
        const bool valid = y >= 1 && mo >= 1 && mo <= 12 && d >= 1 && d <= DaysInMonth(y, mo) &&
                           h <= 23 && mi <= 59 && se <= 59 && offsetValid;

        const std::optional<DateTime> parsed = DateTime::Parse(text);
        ASSERT_EQ(parsed.has_value(), valid) << text;
        if (!parsed) continue;
        ++accepted;
        // The sign applies to hours and minutes together: "-05:30" is -(5 * 60 + 30) = -330. A
        // text without an offset counts as offset zero.
        const int offset = offsetForm >= 2 ? sign * (oh * 60 + om) : 0;
        ASSERT_EQ(*parsed, DateTime::FromCivil(y, mo, d, h, mi, se, offset, ticks)) << text;
        // The year is the one in the text, not the one in UTC: the first hour of year 1 at +14:00
        // still falls in the year before when counted in UTC.
        ASSERT_EQ(parsed->Year(), y) << text;

        PlayerData data;
        data.SceneDatas[1].SpeedUpEndTime = *parsed;
        const std::string written = PlayerDataJson::Write(data);
        std::string error;
        const auto read = PlayerDataJson::Read(written, error);
        ASSERT_TRUE(read) << text << ": " << error;
        ASSERT_EQ(read->SceneDatas.at(1).SpeedUpEndTime, *parsed) << text << "\n" << written;
        ASSERT_EQ(PlayerDataJson::Write(*read), written) << text;
    }
    EXPECT_FALSE(platform::Log::Contains("is not a time"));
    // Guards the generator: if nearly all texts were valid, or nearly none, one side of the check
    // above would hardly be tested.
    EXPECT_GT(accepted, 2000);
    EXPECT_LT(accepted, 18000);
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct RefusedCase {
    const char* name;
    const char* text;
    const char* reason;  // a fragment of the error
};

class PlayerDataJsonRefuses : public PlayerDataJsonTest,
                              public testing::WithParamInterface<RefusedCase> {};

TEST_P(PlayerDataJsonRefuses, TheWholeDocument) {
    std::string error;
    EXPECT_FALSE(PlayerDataJson::Read(GetParam().text, error));
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

// Each document has one fault, and the fragment shows that it was refused for that fault.
// 4294967296 is 2^32, too big for a 32-bit Level, and 1e39 exceeds the largest float, about
// 3.4e38. A time given as a number is refused, unlike a time text that cannot be read. In BadUtf8
// the byte C3 announces a second byte, which 28 cannot be.
INSTANTIATE_TEST_SUITE_P(
    Documents, PlayerDataJsonRefuses,
    testing::Values(
        RefusedCase{"Empty", "", "empty"},
        RefusedCase{"Truncated", R"({"AppVersion":"1.0","SceneDa)", "not valid JSON"},
        RefusedCase{"ArrayRoot", "[]", "document"}, RefusedCase{"NullRoot", "null", "document"},
        RefusedCase{"LevelAsText", R"({"SceneDatas":{"1":{"Level":"3"}}})", "Level"},
        RefusedCase{"LevelNull", R"({"SceneDatas":{"1":{"Level":null}}})", "Level"},
        RefusedCase{"LevelTooBig", R"({"SceneDatas":{"1":{"Level":4294967296}}})", "range"},
        RefusedCase{"LevelFraction", R"({"SceneDatas":{"1":{"Level":1.5}}})", "Level"},
        RefusedCase{"MoneyNotANumber", R"({"SceneDatas":{"1":{"Money":"12a"}}})", "Money"},
        RefusedCase{"MoneyNull", R"({"SceneDatas":{"1":{"Money":null}}})", "Money"},
        RefusedCase{"TimeNotText", R"({"CloseAppTime":5})", "CloseAppTime"},
        RefusedCase{"StageKeyNotInt", R"({"SceneDatas":{"one":{}}})", "one"},
        RefusedCase{"PlaceKeyWithBlank", R"({"SceneDatas":{"1":{"PlaceState":{" 2":{}}}}})",
                    "PlaceState"},
        RefusedCase{"PlaceNull", R"({"SceneDatas":{"1":{"PlaceState":{"2":null}}}})", "PlaceState"},
        RefusedCase{"HaveNotAList", R"({"SceneDatas":{"1":{"DinosaurHave":"Dinosaur1_1"}}})",
                    "DinosaurHave"},
        RefusedCase{"IdAsNumber", R"({"SceneDatas":{"1":{"MaxDinosaur":7}}})", "MaxDinosaur"},
        RefusedCase{"IsRunAsInt", R"({"SceneDatas":{"1":{"PlaceState":{"0":{"IsRun":1}}}}})",
                    "IsRun"},
        RefusedCase{
            "PosAsText",
            R"({"SceneDatas":{"1":{"PlaceState":{"0":{"DinosaurRunSaveState":{"Pos":"0,0"}}}}}})",
            "Pos"},
        RefusedCase{
            "FloatOverflow",
            R"({"SceneDatas":{"1":{"PlaceState":{"0":{"DinosaurRunSaveState":{"Pos":{"x":1e39}}}}}}})",
            "range"},
        RefusedCase{"BadUtf8", "{\"AppVersion\":\"\xC3\x28\"}", "not valid JSON"}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

TEST_F(PlayerDataJsonTest, NeverWritesTextItCannotRead) {
    PlayerData data;
    // Holds a broken sequence, a control character and a valid four-byte character. The broken
    // byte comes back as U+FFFD and the 28 after it as "("; the other two return unchanged.
    data.AppVersion = std::string("bad \xC3\x28 utf8 \x01 and \xF0\x9F\xA6\x96");
    // JSON has no form for these two values, so they are written as something readable and come
    // back as 0.
    data.SceneDatas[1].PlaceState[0].DinosaurRunSaveState.Pos = {std::nanf(""), INFINITY};
    std::string error;
    const auto read = PlayerDataJson::Read(PlayerDataJson::Write(data), error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->AppVersion, "bad \xEF\xBF\xBD( utf8 \x01 and \xF0\x9F\xA6\x96");
    EXPECT_EQ(read->SceneDatas.at(1).PlaceState.at(0).DinosaurRunSaveState.Pos,
              (platform::Vec2{0, 0}));
}

}  // namespace
}  // namespace dino
