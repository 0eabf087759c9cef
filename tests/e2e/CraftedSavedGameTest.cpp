// Saved games that no play could produce (a year 0000, a boost ending in 9999, ten
// million purchases, the largest level, ids the tables do not know, a money of a
// million digits) start the game without hanging: each bad value is brought within
// reach and named in the log, the rest of the slot is kept, and what the game then
// saves reads back as it was written.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "actions/GameActions.h"
#include "app/GameSystem.h"
#include "board/BackgroundSystem.h"
#include "board/Place.h"
#include "board/PlaceGroup.h"
#include "dinosaur/Dinosaur.h"
#include "economy/Boosts.h"
#include "economy/ValueSystem.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/WallClock.h"
#include "save/DataFolder.h"
#include "save/PlayerDataJson.h"
#include "save/PlayerDataSystem.h"
#include "save/PreferenceSystem.h"
#include "save/RootMaster.h"
#include "save/SavedGameCheck.h"
#include "support/GameHarness.h"
#include "support/SavedGames.h"
#include "track/DinosaurRunGroup.h"
#include "ui/CanvasBottomLeft.h"
#include "ui/CanvasMain.h"

namespace dino {
namespace {

using Json = nlohmann::json;
using platform::Log;

// One damaged save and what must come of it. The test body is the same for each case, so a case
// may not damage what the body checks afterwards: places 0, 3 and 4 and the discovery of
// Dinosaur1_9.
struct CraftedCase {
    const char* name;
    // Changes the good document, whose stage record is doc["SceneDatas"]["1"].
    std::function<void(Json& doc)> craft;
    // Log fragments that name what was refused or brought within reach.
    std::vector<std::string> logged;
    // What the game made of it, checked once it has started.
    std::function<void(test::GameHarness& game)> check;
};

// GoogleTest finds this by its name and uses it to print the parameter. Without it, a failure
// would show the raw bytes of the struct.
void PrintTo(const CraftedCase& c, std::ostream* os) {
    *os << c.name;
}

// A player at level 14 with a runner, a box and a few purchases: the good slot.
test::SavedGame GoodGame() {
    test::SavedGame save;
    save.money = "7340000";
    save.level = 14;
    save.exp = 20;
    // Places 2, 5 and 6 stay free for the cases to fill. Dinosaur1_9 is the highest kind here, and
    // the repair of a bad highest dinosaur falls back to it.
    save.Dinosaur(0, "Dinosaur1_8")
        .Dinosaur(1, "Dinosaur1_9")
        .Box(3, BoxType::Common, "Dinosaur1_5")
        .Runner(4, "Dinosaur1_7", {4.4f, 0.0f}, DinosaurRunState::StraightUp);
    return save;
}

// Returns a reference into the document, so writes through it change the save. The index operator
// creates a missing key without complaint, so a misspelt one would plant a new field and leave the
// real one good.
Json& Stage(Json& doc) {
    return doc["SceneDatas"]["1"];
}

std::string PrimaryKey() {
    return RootMaster::UseKey();
}

class CraftedSavedGame : public testing::TestWithParam<CraftedCase> {};

// Starts the game on the damaged slot, checks the repairs, plays on and saves, then compares both
// slots with the data in memory. A second start must load that save with no repair, which shows
// that the repaired values are themselves valid.
TEST_P(CraftedSavedGame, StartsKeepsTheGoodPartsAndReadsBackWhatItSaves) {
    const CraftedCase& c = GetParam();
    // Planted once over the primary slot of the good game; a restart keeps what the
    // game saved since.
    auto planted = std::make_shared<bool>(false);
    test::HarnessOptions options;
    // The flag is shared through a pointer because the options and their function are copied on
    // the way into the harness; each copy must see that the planting is done. The case is held by
    // reference, as the test parameter outlives the game.
    options.beforeBoot = [&c, planted](const std::filesystem::path& dir) {
        if (*planted) return;
        *planted = true;
        // The folder must be set before the store is asked for, so that the slot is read and
        // written in this game's own folder.
        DataFolder::Set(dir);
        platform::IPreferenceStore& store = PreferenceSystem::Store();
        Json doc = Json::parse(store.GetString(PrimaryKey(), ""));
        c.craft(doc);
        // ASSERT returns only from this lambda. The test body goes on, and the later checks on the
        // log and the repaired values would then fail as well.
        ASSERT_TRUE(store.SetString(PrimaryKey(), doc.dump()));
        platform::PreferenceStore::ResetCurrent();
    };
    test::GameHarness game(test::BootWith(GoodGame(), options));

    // The real steady clock, as the game's WallClock is under the control of the tests. The time
    // is only recorded as a property and has no limit, so a slow machine cannot fail the test.
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(game.BootToGame());
    const auto took =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started);
    RecordProperty("boot_ms", std::to_string(static_cast<long long>(took.count())));

    PlayerDataSystem& data = PlayerDataSystem::Instance();
    // Loaded means that the slot was taken with its bad values mended, and not dropped for a new
    // game.
    EXPECT_EQ(data.LoadOutcome(), LoadOutcome::Loaded);
    for (const std::string& fragment : c.logged) EXPECT_TRUE(Log::Contains(fragment)) << fragment;
    // Bounds each log line, so a huge value from the save cannot be copied into the log whole. The
    // money of a million digits is what puts this to the test.
    for (const platform::LogLine& line : Log::Captured())
        EXPECT_LE(line.text.size(), 8192u) << line.text.substr(0, 200);
    // The good parts of the slot are still there.
    EXPECT_EQ(data.GetPlaceState(0).DinosaurID, "Dinosaur1_8");
    EXPECT_EQ(data.GetPlaceState(3).BoxType, BoxType::Common);
    EXPECT_TRUE(data.GetPlaceState(4).IsRun);
    EXPECT_TRUE(data.HaveDinosaur("Dinosaur1_9"));
    // Checked right after the start, before two seconds of play can change the repaired values.
    c.check(game);
    game.Seconds(2);

    ASSERT_TRUE(data.Save());
    // A copy, because the restart below replaces the player data and this one is still needed for
    // the comparison.
    const PlayerData saved = data.Data();
    platform::IPreferenceStore& store = PreferenceSystem::Store();
    // Both slots must hold the same data, so either one alone can bring the game back.
    for (const char* key : {RootMaster::SaveKey1, RootMaster::SaveKey2}) {
        std::string error;
        const auto slot = PlayerDataJson::Read(store.GetString(key, ""), error);
        ASSERT_TRUE(slot) << key << ": " << error;
        EXPECT_EQ(*slot, saved) << key;
    }

    // Starts the capture afresh, so the repairs logged by the first start are not taken for
    // repairs of the second.
    Log::StartCapture();
    game.Restart();
    ASSERT_TRUE(game.BootToGame());
    EXPECT_EQ(PlayerDataSystem::Instance().LoadOutcome(), LoadOutcome::Loaded);
    // Nothing left to repair: the second start reads exactly what the first wrote.
    for (const char* repair : {"Load: ", "Saved game: ", "boost: the end time"})
        EXPECT_FALSE(Log::Contains(repair)) << repair;
    const SceneData& again = PlayerDataSystem::Instance().Data().SceneDatas.at(1);
    const SceneData& before = saved.SceneDatas.at(1);
    EXPECT_EQ(again.Money, before.Money);
    EXPECT_EQ(again.Level, before.Level);
    EXPECT_EQ(again.SpeedUpEndTime, before.SpeedUpEndTime);
    EXPECT_EQ(again.DinosaurBuyStates, before.DinosaurBuyStates);
    EXPECT_EQ(again.DinosaurHave, before.DinosaurHave);
}

CanvasBottomLeft& BottomLeft(test::GameHarness& game) {
    return *game.Find("CanvasMain")->GetComponent<CanvasMain>()->CanvasBottomLeft;
}

// The name of a case becomes part of the test's name, so it must be unique and made of letters,
// digits and underscores only.
INSTANTIATE_TEST_SUITE_P(
    Saves, CraftedSavedGame,
    testing::Values(
        CraftedCase{"Year0000",
                    [](Json& doc) {
                        Stage(doc)["SpeedUpEndTime"] = "0000-01-01T00:00:00+00:00";
                        // The year is 0000 as written, but the offset of -14:00 puts the moment at
                        // 13:59:59 UTC on the first day of year 1. It must be refused all the
                        // same.
                        doc["CloseAppTime"] = "0000-12-31T23:59:59.9999999-14:00";
                        // Well formed, but February has no 30th day: the check must know the
                        // calendar and not just the pattern.
                        Stage(doc)["LeaveStageTime"] = "2026-02-30T09:00:00+01:00";
                    },
                    {"SpeedUpEndTime \"0000-01-01T00:00:00+00:00\" is not a time",
                     "CloseAppTime \"0000-12-31", "LeaveStageTime \"2026-02-30"},
                    [](test::GameHarness&) {
                        PlayerDataSystem& data = PlayerDataSystem::Instance();
                        // A refused time must not stay at some ancient date; what takes its place
                        // lies in 2026, and no boost runs from it.
                        EXPECT_EQ(data.GetSpeedUpEndTime().Year(), 2026);
                        EXPECT_FALSE(Boosts::Instance().speedUp().IsRunning());
                        EXPECT_EQ(data.GetLeaveStageTime().Year(), 2026);
                    }},
        CraftedCase{
            "Year9999Boost",
            [](Json& doc) {
                // The last moment that four digits of year can write. With its offset it is
                // 09:59:59 UTC on the same day.
                Stage(doc)["SpeedUpEndTime"] = "9999-12-31T23:59:59.9999999+14:00";
                // An ordinary date a hundred years on, so the bound must look at how far ahead the
                // end lies and not just for an extreme year.
                Stage(doc)["Profit5XEndTime"] = "2126-12-23T09:00:00+01:00";
            },
            {"Speed-up boost: the end time 9999-12-31", "Profit 5X boost: the end time 2126"},
            [](test::GameHarness& game) {
                // The two boosts are of different types, and a braced list needs a single one,
                // hence the casts to their common base.
                for (CoolDownSystem* boost :
                     {static_cast<CoolDownSystem*>(&Boosts::Instance().speedUp()),
                      static_cast<CoolDownSystem*>(&Boosts::Instance().profit5X())}) {
                    EXPECT_TRUE(boost->IsRunning());
                    const double left = boost->EndTime().SecondsSince(platform::WallClock::Now());
                    // The boost is cut back to the farthest end allowed and goes on running; it is
                    // not thrown away. The tolerance of a second leaves room for the start-up.
                    EXPECT_NEAR(left, *boost->MostSecondsAhead(), 1.0);
                }
                // 5760 rewards of 240 s: 384 hours, shown as such, not as 00:00.
                game.Frames(3);
                // 5760 times 240 s is 1,382,400 s, which is 384 hours. A few frames take it just
                // below, and the hours may need three digits.
                EXPECT_EQ(BottomLeft(game).TextSpeedUpTime->text(), "383:59:59");
            }},
        CraftedCase{"TenMillionPurchases",
                    [](Json& doc) {
                        for (int level = 1; level <= 36; ++level)
                            Stage(
                                doc)["DinosaurBuyStates"]["Dinosaur1_" + std::to_string(level)] = {
                                {"MoneyTimes", 10'000'000}, {"HaveDiscount", false}};
                    },
                    {"10000000 purchases of Dinosaur1_5 cannot be; 10000 are counted"},
                    [](test::GameHarness&) {
                        PlayerDataSystem& data = PlayerDataSystem::Instance();
                        // Ten million is cut to the bound of 10,000 named in the log, not reset to
                        // zero, so the price stays high for whoever has bought a lot.
                        EXPECT_EQ(data.GetDinosaurBuyState("Dinosaur1_5").MoneyTimes,
                                  SavedGameCheck::MaxMoneyTimes);
                        // The buy button's kind, priced at the bound: a huge price, not 0.
                        const BigNumber price =
                            GameActions::Instance().Price("Dinosaur1_5", BuySource::Button);
                        // The bound is a 1 with 300 zeros. A price that had overflowed or fallen
                        // back to a small number would fail here.
                        EXPECT_GT(price, BigNumber::Parse("1" + std::string(300, '0')).value());
                    }},
        CraftedCase{"LargestLevel",
                    [](Json& doc) {
                        // The largest 32-bit signed integer: adding one to it anywhere before it
                        // is bounded would overflow.
                        Stage(doc)["Level"] = 2147483647;
                        // The level is mended first and the experience is then judged against the
                        // mended level, as the log shows: -5 does not fit level 201, not level
                        // 2147483647.
                        Stage(doc)["Exp"] = -5;
                    },
                    {"level 2147483647 is not a level of 1 to 201; it is 201",
                     "experience -5 does not fit level 201; it is 0"},
                    [](test::GameHarness& game) {
                        EXPECT_EQ(ValueSystem::Instance().Level(), 201);
                        auto* board = game.Find("PlaceGroup")->GetComponent<PlaceGroup>();
                        // Even the highest level may not ask for more places than the board has.
                        EXPECT_EQ(board->Places.size(), size_t{PlaceGroup::MaxPlaceCount});
                    }},
        CraftedCase{
            "UnknownIdsEverywhere",
            [](Json& doc) {
                Json& stage = Stage(doc);
                // Only the id is replaced; the other fields of the standing dinosaur stay as they
                // were saved.
                stage["PlaceState"]["1"]["DinosaurID"] = "Dinosaur7_1";
                stage["PlaceState"]["2"] = {
                    {"DinosaurID", "Pterosaur"}, {"BoxType", 1}, {"IsRun", false}};
                stage["PlaceState"]["5"] = {
                    {"DinosaurID", nullptr}, {"BoxType", 0}, {"IsRun", true}};
                stage["PlaceState"]["6"] = {{"DinosaurID", "Dinosaur1_99"}, {"IsRun", true}};
                // One place beyond the board and, next, one below zero: both ends of the range are
                // tried.
                stage["PlaceState"]["99"] = {{"DinosaurID", "Dinosaur1_1"}};
                stage["PlaceState"]["-1"] = {{"DinosaurID", "Dinosaur1_1"}};
                stage["DinosaurHave"].push_back("Dinosaur0_0");
                stage["DinosaurHave"].push_back(nullptr);
                // A known kind that the good game has already discovered, so it is refused only as
                // a duplicate.
                stage["DinosaurHave"].push_back("Dinosaur1_9");
                stage["MaxDinosaur"] = "Dinosaur1_99";
                stage["DinosaurBuyStates"]["Unicorn"] = {{"MoneyTimes", 3}};
                // The sum is 4357. Bits 1 and 4 name decorations; 256 and 4096 do not, and
                // together they are the 4352 in the log.
                doc["FeatureDeco"] = 1 | 4 | 256 | 4096;
            },
            {"Place 1: unknown dinosaur \"Dinosaur7_1\"",
             "Place 2: the saved box holds an unknown dinosaur \"Pterosaur\"",
             "Place 6: unknown dinosaur \"Dinosaur1_99\"", "place 99 is not on the board",
             "place -1 is not on the board", "discovered dinosaur \"Dinosaur0_0\" is unknown",
             "discovered dinosaur null is unknown",
             "discovered dinosaur \"Dinosaur1_9\" is listed twice",
             "highest dinosaur \"Dinosaur1_99\" is unknown; it is \"Dinosaur1_9\"",
             "purchases of the unknown dinosaur \"Unicorn\"",
             "FeatureDeco 4357 holds the bits 4352 that name no decoration; they are kept"},
            [](test::GameHarness&) {
                PlayerDataSystem& data = PlayerDataSystem::Instance();
                for (int place : {1, 2, 6}) {
                    EXPECT_EQ(data.GetPlaceState(place).DinosaurID, "") << place;
                    EXPECT_EQ(data.GetPlaceState(place).BoxType, BoxType::None);
                }
                // Asked with contains and not by index, which could add the very entry whose
                // absence is being checked.
                EXPECT_FALSE(data.Data().SceneDatas.at(1).PlaceState.contains(99));
                EXPECT_FALSE(data.Data().SceneDatas.at(1).PlaceState.contains(-1));
                EXPECT_EQ(data.GetMaxDinosaur(), "Dinosaur1_9");
                EXPECT_FALSE(data.HaveDinosaur("Dinosaur0_0"));
                EXPECT_FALSE(data.Data().SceneDatas.at(1).DinosaurBuyStates.contains("Unicorn"));
                // Kept for a later version, shown by nobody: two decorations, two shares.
                EXPECT_EQ(static_cast<int>(data.FeatureDeco()), 1 | 4 | 256 | 4096);
                EXPECT_EQ(GameSystem::Instance().scene().background->decorations.size(), 2u);
                // Only the two known decorations may raise the factor, here to 1.2; the two kept
                // bits must add nothing to it.
                EXPECT_FLOAT_EQ(
                    BackgroundSystem::DecorationMagnification(PlayerDataSystem::Instance()), 1.2f);
            }},
        CraftedCase{"PlacesThatDisagree",
                    [](Json& doc) {
                        Json& stage = Stage(doc);
                        // A copy of the runner on place 4, a box that runs, a run flag on nothing.
                        stage["PlaceState"]["6"] = stage["PlaceState"]["4"];
                        stage["PlaceState"]["2"] = {
                            {"DinosaurID", "Dinosaur1_3"}, {"BoxType", 1}, {"IsRun", true}};
                        stage["PlaceState"]["5"] = {{"DinosaurID", ""}, {"IsRun", true}};
                    },
                    {"Place 6: another place claims its runner", "Place 2: a box cannot run",
                     "Place 5: a run flag on an empty place"},
                    [](test::GameHarness& game) {
                        PlayerDataSystem& data = PlayerDataSystem::Instance();
                        const GameModel& model = data.Model();
                        EXPECT_TRUE(model.Place(4).IsRun);
                        // Fields not named here keep their defaults, so the comparison also proves
                        // that the copy neither runs nor sits in a box. The dinosaur itself is
                        // kept and only its claim to the runner is dropped.
                        EXPECT_EQ(model.Place(6), (PlaceModel{.Kind = "Dinosaur1_7"}));
                        EXPECT_EQ(model.Place(2),
                                  (PlaceModel{.Kind = "Dinosaur1_3", .Box = BoxType::Common}));
                        EXPECT_TRUE(model.Place(5).IsEmpty());
                        // The board shows what the model holds: one runner, the copy standing.
                        auto* board = game.Find("PlaceGroup")->GetComponent<PlaceGroup>();
                        const Place& copy = *board->Places[6];
                        // ASSERT, because the next line reads through this pointer.
                        ASSERT_NE(copy.Dinosaur, nullptr);
                        EXPECT_EQ(copy.Dinosaur->DinosaurRun, nullptr);
                        EXPECT_NE(board->Places[2]->Box, nullptr);
                        EXPECT_TRUE(board->Places[5]->IsEmpty());
                        // Compares the figures on the track with the model, so a runner left over
                        // from the refused copy would show up as one too many.
                        EXPECT_EQ(GameSystem::Instance().scene().runners->DinosaurRunTotalCount(),
                                  model.RunnerCount());
                    }},
        CraftedCase{"MillionDigitMoney",
                    [](Json& doc) { Stage(doc)["Money"] = "9" + std::string(1'000'000, '0'); },
                    {"too long to log; its FNV-1a digest is"},
                    [](test::GameHarness&) {
                        // A 9 and a million zeros make 1,000,001 digits. The amount is valid, so
                        // it is kept in full; only its log entry is replaced by a digest.
                        const BigNumber money = ValueSystem::Instance().Money();
                        EXPECT_EQ(money.ToString().size(), 1'000'001u);
                    }}),
    [](const testing::TestParamInfo<CraftedCase>& info) { return info.param.name; });

}  // namespace
}  // namespace dino
