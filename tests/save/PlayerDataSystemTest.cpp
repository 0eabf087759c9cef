/*
 * Exercises the player-data service through its public calls: loading, saving setters, prices,
 * shop locks and observer notifications. The fixture hands the service two small tables through a
 * lookup callback, and the tests compare results with literal values or with the text left in the
 * store. The service is reached through one shared instance, so a reference taken from it stays
 * tied to its live data. Init() comes before the behaviour under test, except in the case that
 * tries to save before loading. Later cases damage the slots or the database file and check that
 * nothing is written over them.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "data/DinosaurTable.h"
#include "data/ShopTable.h"
#include "platform/Log.h"
#include "save/PlayerDataJson.h"
#include "save/PlayerDataSystem.h"
#include "save/PreferenceSystem.h"
#include "save/RootMaster.h"
#include "save/SaveTestSupport.h"
#include "save/SavedGameCheck.h"

namespace dino {
namespace {

using platform::Log;

// The two tables share ids. Level selects the price growth (level 1 and level 2 grow differently),
// and Unlock covers the three shop rules: "None" is open, another id requires owning that
// dinosaur, and "Lock" stays closed.
constexpr const char* kDinosaurs = R"({
  "Dinosaur1_1": {"Stage": 1, "Level": 1, "Next": "Dinosaur1_2"},
  "Dinosaur1_2": {"Stage": 1, "Level": 2, "Next": "Dinosaur1_3"},
  "Dinosaur1_3": {"Stage": 1, "Level": 3, "Next": "None"}
})";
constexpr const char* kShop = R"({
  "Dinosaur1_1": {"Stage": 1, "Cost": "100", "Unlock": "None"},
  "Dinosaur1_2": {"Stage": 1, "Cost": "100", "Unlock": "Dinosaur1_1"},
  "Dinosaur1_3": {"Stage": 1, "Cost": "100", "Unlock": "Lock"}
})";

class PlayerDataSystemTest : public testing_save::SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        // The callback captures this and returns pointers into the fixture, so it is usable only
        // while the fixture lives. An unknown table name yields null.
        System().SetTableSource([this](std::string_view name) -> const ITableBase* {
            if (name == DinosaurTable::ClassName) return &dinosaurs_;
            if (name == ShopTable::ClassName) return &shop_;
            return nullptr;
        });
    }
    static PlayerDataSystem& System() { return PlayerDataSystem::Instance(); }
    // The fallback text tells an absent key apart from a stored empty string.
    std::string Slot(const char* key) { return Store().GetString(key, "<missing>"); }

    DinosaurTable dinosaurs_{kDinosaurs};
    ShopTable shop_{kShop};
};

// Writes its name into a list shared by reference, so the order of calls across several observers
// can be compared in one vector. The list must outlive the observers, which is why the tests
// declare it first.
class RecordingObserver : public IPlayerDataObserver {
public:
    explicit RecordingObserver(std::vector<std::string>& calls, std::string name)
        : calls_(calls), name_(std::move(name)) {}
    void OnChange() override { calls_.push_back(name_); }
    void OnLoaded(const PlayerData& data) override {
        // The service's own tree, already loaded.
        const bool own = &data == &PlayerDataSystem::Instance().Data();
        // Comparing addresses, not contents, catches a service that passes a temporary copy of
        // equal value.
        calls_.push_back(name_ + (own ? " loaded" : " loaded a copy"));
    }

private:
    std::vector<std::string>& calls_;
    std::string name_;
};

TEST_F(PlayerDataSystemTest, AFirstStartIsANewGameOfTheCreationMoment) {
    System().Init();
    EXPECT_EQ(System().LoadOutcome(), LoadOutcome::NewGame);
    EXPECT_EQ(System().GetMoney(), 2000);
    EXPECT_EQ(System().GetMoneyPer(), 0);
    EXPECT_EQ(System().GetLevel(), 1);
    EXPECT_EQ(System().GetExp(), 0);
    EXPECT_TRUE(System().GetDinosaurHave().empty());
    EXPECT_EQ(System().GetPlaceStateCount(), 0);
    EXPECT_EQ(System().GetMaxDinosaur(), "");
    // Read after Init(), yet compared for exact equality, so this holds only if the clock gives
    // the same moment at both points.
    const platform::DateTime now = platform::WallClock::Now();
    EXPECT_EQ(System().GetLeaveStageTime(), now);
    EXPECT_EQ(System().GetSpeedUpEndTime(), now);
    EXPECT_EQ(System().GetProfit5XEndTime(), now);
    EXPECT_EQ(System().GetCloseAppTime(), now);
}

TEST_F(PlayerDataSystemTest, ObserversHearTheLoadAndDecorationsLastRegisteredFirst) {
    std::vector<std::string> calls;
    RecordingObserver tutorial(calls, "tutorial"), background(calls, "background");
    System().Register(&tutorial);
    System().Register(&background);
    System().Register(&tutorial);  // a duplicate is ignored
    System().Init();
    System().AddFeatureDeco(FeatureDeco::Shed);
    // Two observers times two events gives four entries. Had the repeated registration counted,
    // each event would add a third entry, making six.
    EXPECT_EQ(calls, (std::vector<std::string>{"background loaded", "tutorial loaded", "background",
                                               "tutorial"}));
}

TEST_F(PlayerDataSystemTest, AnObserverThatLeavesDuringANotificationIsSafe) {
    std::vector<std::string> calls;
    struct Leaver : RecordingObserver {
        using RecordingObserver::RecordingObserver;
        IPlayerDataObserver* other = nullptr;
        // Only the change notification is overridden, so the load notification from Init() removes
        // nobody and both observers are still registered when NotifyChange() runs.
        void OnChange() override {
            RecordingObserver::OnChange();
            PlayerDataSystem::Instance().UnRegister(other);
        }
    };
    auto first = std::make_unique<RecordingObserver>(calls, "first");
    Leaver second(calls, "second");
    System().Register(first.get());
    System().Register(&second);
    second.other = first.get();
    System().Init();
    // The last registered is called first, so "second" runs ahead of "first" and unregisters it in
    // the middle of the loop. Were "first" still called, it would be the last entry in the list.
    System().NotifyChange();  // second removes first before its turn
    EXPECT_EQ(calls.back(), "second");
    first.reset();  // a destroyed observer leaves the list by itself
    System().Register(&second);
    System().NotifyChange();
    EXPECT_EQ(calls.back(), "second");
}

TEST_F(PlayerDataSystemTest, AddingADecorationAlreadyOwnedStillSavesAndNotifies) {
    std::vector<std::string> calls;
    RecordingObserver background(calls, "background");
    System().Init();
    System().AddFeatureDeco(FeatureDeco::Egg);
    // Registered after the first addition, so the single entry expected below belongs to the
    // repeated one.
    System().Register(&background);
    // Each save flips this flag. Reading it between the two additions makes a changed value
    // evidence of a save caused by the second.
    const bool flagBefore = PreferenceSystem::IsLoadBackupData();
    System().AddFeatureDeco(FeatureDeco::Egg);
    EXPECT_EQ(PreferenceSystem::IsLoadBackupData(), !flagBefore);  // one more save
    EXPECT_EQ(calls, std::vector<std::string>{"background"});
    EXPECT_EQ(System().FeatureDeco(), FeatureDeco::Egg);
}

// One row of the price table: moneyTimes is the number of purchases already counted, and price the
// whole number expected for the next one.
struct PriceCase {
    const char* id;
    int moneyTimes;
    long long price;
};

class PlayerDataSystemPrice : public PlayerDataSystemTest,
                              public testing::WithParamInterface<PriceCase> {};

TEST_P(PlayerDataSystemPrice, GrowsPerPurchaseInSinglePrecision) {
    System().Init();
    // Sets the count through the returned reference, which reaches any row directly without buying
    // repeatedly.
    System().GetDinosaurBuyState(GetParam().id).MoneyTimes = GetParam().moneyTimes;
    const std::optional<BigNumber> price = System().GetNewCost(GetParam().id);
    ASSERT_TRUE(price);
    EXPECT_EQ(price->ToString(), std::to_string(GetParam().price));
}

// The rows fit a base of 100 times 1.07 per purchase at level 1 and 1.175 at level 2, rounded to
// the nearest whole. Three purchases at level 1 give 100 * 1.225043 = 122.5, shown as 123; two at
// level 2 give 138.06, shown as 138.
INSTANTIATE_TEST_SUITE_P(Prices, PlayerDataSystemPrice,
                         testing::Values(PriceCase{"Dinosaur1_1", 0, 100},
                                         PriceCase{"Dinosaur1_1", 1, 107},
                                         PriceCase{"Dinosaur1_1", 2, 114},
                                         PriceCase{"Dinosaur1_1", 3, 123},
                                         PriceCase{"Dinosaur1_2", 0, 100},
                                         PriceCase{"Dinosaur1_2", 1, 118},  // 117.5 rounds up
                                         PriceCase{"Dinosaur1_2", 2, 138},
                                         // Not in the tables: base 0 and the level-1 factor.
                                         PriceCase{"Dinosaur9_9", 5, 0}));

TEST_F(PlayerDataSystemTest, APriceWhoseFloatFactorOverflowsStaysAPrice) {
    // 1.175^600 is beyond the float range; infinity once made the dinosaur free.
    System().Init();
    System().GetDinosaurBuyState("Dinosaur1_2").MoneyTimes = 600;
    const std::optional<BigNumber> price = System().GetNewCost("Dinosaur1_2");
    ASSERT_TRUE(price);
    // The factor is about 1.05e42, above the largest float of about 3.4e38. Times the base of 100
    // the price is near 1e44, so the limit of 1e43 leaves a margin for rounding while still
    // catching a price of zero.
    EXPECT_GT(*price, BigNumber::Parse("1" + std::string(43, '0')).value());
}

TEST_F(PlayerDataSystemTest, EachPurchaseRepricesAndTheCountStopsAtItsBound) {
    System().Init();
    EXPECT_EQ(System().GetNewCost("Dinosaur1_1")->ToString(), "100");
    System().AddDinosaurBuyStateTimes("Dinosaur1_1");
    EXPECT_EQ(System().GetNewCost("Dinosaur1_1")->ToString(), "107");
    // Asking again without a purchase gives the same price, so a query does not count as a
    // purchase.
    EXPECT_EQ(System().GetNewCost("Dinosaur1_1")->ToString(), "107");
    System().AddDinosaurBuyStateTimes("Dinosaur1_1");
    EXPECT_EQ(System().GetNewCost("Dinosaur1_1")->ToString(), "114");

    // A count past the bound (never loaded so: the start-up check clamps it) is priced
    // at the bound, in a moment rather than minutes, and purchases stop counting there.
    int& times = System().GetDinosaurBuyState("Dinosaur1_2").MoneyTimes;
    times = SavedGameCheck::MaxMoneyTimes;
    const BigNumber atBound = *System().GetNewCost("Dinosaur1_2");
    times = 10'000'000;
    EXPECT_EQ(*System().GetNewCost("Dinosaur1_2"), atBound);
    // Back to exactly the bound, so the next call tests the step that would go one past it.
    times = SavedGameCheck::MaxMoneyTimes;
    System().AddDinosaurBuyStateTimes("Dinosaur1_2");
    EXPECT_EQ(times, SavedGameCheck::MaxMoneyTimes);
    EXPECT_TRUE(Log::Contains("Purchases of Dinosaur1_2 stay counted at 10000"));
}

TEST_F(PlayerDataSystemTest, PriceAndLockWithoutTablesFailSafely) {
    System().Init();
    System().SetTableSource(nullptr);
    Log::StartCapture();
    // Without a table the price is an empty optional, not zero, so a caller cannot mistake it for
    // a free dinosaur. The lock query likewise answers "locked".
    EXPECT_FALSE(System().GetNewCost("Dinosaur1_1"));
    EXPECT_TRUE(System().IsLockDinosaurBuy("Dinosaur1_1"));
    EXPECT_TRUE(Log::Contains("ShopTable is not available"));
}

TEST_F(PlayerDataSystemTest, ShopLockFollowsTheUnlockRule) {
    System().Init();
    EXPECT_FALSE(System().IsLockDinosaurBuy("Dinosaur1_1"));  // "None"
    EXPECT_TRUE(System().IsLockDinosaurBuy("Dinosaur1_3"));   // "Lock"
    // Asked before and after Dinosaur1_1 is owned, since ownership is what changes the answer.
    EXPECT_TRUE(System().IsLockDinosaurBuy("Dinosaur1_2"));   // needs Dinosaur1_1
    System().AddDinosaurHave("Dinosaur1_1");
    EXPECT_FALSE(System().IsLockDinosaurBuy("Dinosaur1_2"));
}

TEST_F(PlayerDataSystemTest, PurchaseRecordsSaveAndDiscoveriesDoNot) {
    System().Init();
    System().AddDinosaurHave("Dinosaur1_1");
    // The repeated addition must leave a single entry, which the DinosaurHave comparison below
    // checks.
    System().AddDinosaurHave("Dinosaur1_1");
    System().SetMaxDinosaur("Dinosaur1_1");
    System().SetMoney(BigNumber::Parse("12345.5").value());
    EXPECT_EQ(Slot(RootMaster::SaveKey1), "<missing>");
    // This call writes the whole tree, so the ownership and money held only in memory until now
    // reach the slot with it.
    System().AddDinosaurBuyStateTimes("Dinosaur1_2");
    System().SetDinosaurBuyStateDiscount("Dinosaur1_2", true);
    std::string error;
    const auto saved = PlayerDataJson::Read(Slot(RootMaster::SaveKey1), error);
    ASSERT_TRUE(saved) << error;
    const SceneData& scene = saved->SceneDatas.at(1);
    EXPECT_EQ(scene.DinosaurHave, std::vector<NullableString>{std::string("Dinosaur1_1")});
    EXPECT_EQ(scene.Money, "12345.5");
    EXPECT_EQ(scene.DinosaurBuyStates.at("Dinosaur1_2"), (DinosaurBuyState{1, true}));
    EXPECT_TRUE(System().IsMaxDinosaur("Dinosaur1_1"));
    EXPECT_FALSE(System().IsNewDinosaur("Dinosaur1_1"));
}

TEST_F(PlayerDataSystemTest, PlaceSettersKeepOrClearTheRunPose) {
    System().Init();
    const DinosaurRunSaveState pose{{1.25f, -2}, {0, 0, 45}, DinosaurRunState::StraightDown};
    System().SetPlaceStateRun(4, std::string("Dinosaur1_2"), pose, false);
    // This setter takes no pose. The pose stored by the previous call must survive it while IsRun
    // is cleared.
    System().SetPlaceStateForDinosaur(4, std::string("Dinosaur1_3"), false, false);
    EXPECT_EQ(System().GetPlaceState(4).DinosaurRunSaveState, pose);
    EXPECT_FALSE(System().GetPlaceState(4).IsRun);
    System().SetPlaceStateForBox(5, BoxType::AdsFree, std::string("Dinosaur1_1"), false);
    EXPECT_EQ(System().GetPlaceState(5).BoxType, BoxType::AdsFree);
    System().SetPlaceStateEmpty(4, true);
    // Emptying resets every field to its default, pose included, but the place keeps its entry:
    // places 4 and 5 still count as two.
    EXPECT_EQ(System().GetPlaceState(4), PlaceSaveState{});
    EXPECT_EQ(System().GetPlaceStateCount(), 2);
    // Only the last setter was asked to save.
    std::string error;
    const auto saved = PlayerDataJson::Read(Slot(RootMaster::SaveKey1), error);
    ASSERT_TRUE(saved) << error;
    EXPECT_EQ(saved->SceneDatas.at(1).PlaceState, System().PlaceStates());
}

TEST_F(PlayerDataSystemTest, SetTipStoresTheWholeSetReportsAndSaves) {
    std::vector<FeatureTip> reported;
    // The reporter receives the combined flags as one value, so two tips set together make one
    // report, not two.
    System().SetTipReporter([&reported](FeatureTip tip) { reported.push_back(tip); });
    System().Init();
    const FeatureTip tips = FeatureTip::ClickBuy1st | FeatureTip::ClickBuy2nd;
    System().SetTip(tips);
    EXPECT_EQ(reported, std::vector<FeatureTip>{tips});
    EXPECT_EQ(ToString(tips), "ClickBuy1st, ClickBuy2nd");
    // The set is stored as a number: the two flags combine to 3.
    EXPECT_NE(Slot(RootMaster::SaveKey1).find("\"FeatureTip\":3"), std::string::npos);
}

TEST_F(PlayerDataSystemTest, NothingIsWrittenAfterDeleteSave) {
    System().Init();
    System().SetLevel(5);
    // Fills the store first, so the missing keys at the end are the result of Delete().
    ASSERT_TRUE(System().Save());
    System().Delete();
    EXPECT_TRUE(Log::Contains("Delete All PlayerData"));
    // What the game root does on pause: stamp the times, save.
    System().SetCloseAppTime(platform::WallClock::Now());
    System().SetLeaveStageTime(platform::WallClock::Now());
    EXPECT_FALSE(System().Save());
    // A setter that normally saves by itself, so it must be held back as well as the explicit
    // Save().
    System().SetTip(FeatureTip::ClickBuy1st);
    EXPECT_FALSE(Store().HasKey(RootMaster::SaveKey1));
    EXPECT_FALSE(Store().HasKey(RootMaster::SaveKey2));
}

TEST_F(PlayerDataSystemTest, NothingIsSavedBeforeTheLoad) {
    // An earlier save already lies in the slot. Writing the not yet loaded tree would replace
    // level 30 with defaults, so the text must stay identical.
    ASSERT_TRUE(Store().SetString(RootMaster::SaveKey1, "{\"SceneDatas\":{\"1\":{\"Level\":30}}}"));
    EXPECT_FALSE(System().Save());
    System().SetTip(FeatureTip::ClickBuy1st);
    EXPECT_EQ(Slot(RootMaster::SaveKey1), "{\"SceneDatas\":{\"1\":{\"Level\":30}}}");
}

TEST_F(PlayerDataSystemTest, AnUnreadableSaveIsReportedAndNeverWrittenOver) {
    // One slot holds JSON cut off midway and the other no JSON at all. Both must fail, because a
    // readable one could still be loaded.
    ASSERT_TRUE(Store().SetString(RootMaster::SaveKey1, "{\"SceneDatas\":{\"1\":{\"Level\":"));
    ASSERT_TRUE(Store().SetString(RootMaster::SaveKey2, "\x01garbage"));
    System().Init();
    EXPECT_TRUE(System().IsUnreadable());
    // Stops the test here on a wrong size, since the next line indexes the list.
    ASSERT_EQ(System().DataLocations().size(), 2u);
    EXPECT_NE(System().DataLocations()[0].find(folder_.string()), std::string::npos);
    EXPECT_TRUE(Log::Contains("cannot be read from either slot"));

    // Every path that would write: explicit saves, saving setters, the pause, delete.
    EXPECT_FALSE(System().Save());
    System().AddDinosaurBuyStateTimes("Dinosaur1_1");
    System().SetPlaceStateEmpty(0, true);
    System().SetTip(FeatureTip::ClickBuy1st);
    System().AddFeatureDeco(FeatureDeco::Pool);
    System().Delete();
    EXPECT_EQ(Slot(RootMaster::SaveKey1), "{\"SceneDatas\":{\"1\":{\"Level\":");
    EXPECT_EQ(Slot(RootMaster::SaveKey2), "\x01garbage");
    // Still false because no save flipped it; IsDelete below shows that the deletion was refused
    // too.
    EXPECT_FALSE(PreferenceSystem::IsLoadBackupData());
    EXPECT_FALSE(PreferenceSystem::IsDelete);
}

TEST_F(PlayerDataSystemTest, ADatabaseThatCannotBeOpenedIsUnreadableNotANewGame) {
    // Lets go of the open store before its file is removed and replaced.
    platform::PreferenceStore::ResetCurrent();
    const auto file = folder_ / platform::SqlitePreferenceStore::FileName;
    std::filesystem::remove(file);
    // Fills the file with bytes that are no SQLite header. The temporary stream closes at the end
    // of the statement, so the content is on disk before the store opens.
    std::ofstream(file, std::ios::binary) << std::string(4096, '\x7f');
    OpenStore();
    System().Init();
    EXPECT_TRUE(System().IsUnreadable());
    EXPECT_FALSE(System().Save());
    // An unchanged size shows that the damaged file was not recreated as an empty database.
    EXPECT_EQ(std::filesystem::file_size(file), 4096u);
}

}  // namespace
}  // namespace dino
