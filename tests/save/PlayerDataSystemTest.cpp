/*
 * Drives the player data service through loading, changing, saving and deleting a game, and
 * compares what it keeps in memory with the text that reaches the two save slots. A test usually
 * calls Init, changes the data through setters or directly in the model, saves, and then parses
 * the slot again to see what was stored. Observers write their calls into a shared list, which
 * shows both the order and the number of notifications. The later tests cover the states in which
 * the service must refuse to write: after a delete, before a load, and after a load that failed.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/Log.h"
#include "save/PlayerDataJson.h"
#include "save/PlayerDataSystem.h"
#include "save/PreferenceSystem.h"
#include "save/RootMaster.h"
#include "save/SaveTestSupport.h"

namespace dino {
namespace {

using platform::Log;

class PlayerDataSystemTest : public testing_save::SaveTest {
protected:
    static PlayerDataSystem& System() { return PlayerDataSystem::Instance(); }
    // Reads the store directly, past the service, so a test sees what was really written. The
    // fallback text tells an absent key from one that holds an empty string.
    std::string Slot(const char* key) { return Store().GetString(key, "<missing>"); }
};

// Appends to a list owned by the test, so that list must outlive the observer; the tests declare
// it first. Several observers sharing one list show their relative order.
class RecordingObserver : public IPlayerDataObserver {
public:
    explicit RecordingObserver(std::vector<std::string>& calls, std::string name)
        : calls_(calls), name_(std::move(name)) {}
    void OnChange() override { calls_.push_back(name_); }
    void OnLoaded(const PlayerData& data) override {
        // The service's own tree, already loaded.
        const bool own = &data == &PlayerDataSystem::Instance().Data();
        // Compares addresses, not contents: an equal copy of the tree would be recorded as "loaded
        // a copy" and fail the expected list.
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
    EXPECT_TRUE(System().Data().SceneDatas.at(1).PlaceState.empty());
    EXPECT_EQ(System().GetMaxDinosaur(), "");
    // Read after Init and compared for exact equality, so these checks hold only while the clock
    // returns the same moment here as it did during the load.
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
    // The repeated Register must not move its observer either. Had it put tutorial at the end of
    // the list, tutorial would be heard before background in both rounds.
    EXPECT_EQ(calls, (std::vector<std::string>{"background loaded", "tutorial loaded", "background",
                                               "tutorial"}));
}

TEST_F(PlayerDataSystemTest, AnObserverThatLeavesDuringANotificationIsSafe) {
    std::vector<std::string> calls;
    struct Leaver : RecordingObserver {
        using RecordingObserver::RecordingObserver;
        // Must be set before the first change notification, because OnChange passes it on to
        // UnRegister unchecked.
        IPlayerDataObserver* other = nullptr;
        void OnChange() override {
            RecordingObserver::OnChange();
            PlayerDataSystem::Instance().UnRegister(other);
        }
    };
    auto first = std::make_unique<RecordingObserver>(calls, "first");
    Leaver second(calls, "second");
    System().Register(first.get());
    // Registered last and therefore called first, which is what lets it remove the other observer
    // while that one is still waiting for its turn.
    System().Register(&second);
    second.other = first.get();
    System().Init();
    System().NotifyChange();  // second removes first before its turn
    // Had first still been called, its name would follow "second" and be the last entry.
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
    // Registered only after the load and the first Egg, so the list holds nothing but the
    // notification of the second, redundant call.
    System().Register(&background);
    // The flag flips with a save, so it serves as a save counter of one bit: a changed value means
    // an odd number of saves, while two saves would go unnoticed.
    const bool flagBefore = PreferenceSystem::IsLoadBackupData();
    System().AddFeatureDeco(FeatureDeco::Egg);
    EXPECT_EQ(PreferenceSystem::IsLoadBackupData(), !flagBefore);  // one more save
    EXPECT_EQ(calls, std::vector<std::string>{"background"});
    EXPECT_EQ(System().FeatureDeco(), FeatureDeco::Egg);
}

TEST_F(PlayerDataSystemTest, TheModelIsStoredAtTheSaveAndNotBefore) {
    System().Init();
    System().AddDinosaurHave("Dinosaur1_1");
    // Added twice on purpose: the stored list checked below must hold the kind once.
    System().AddDinosaurHave("Dinosaur1_1");
    System().SetMaxDinosaur("Dinosaur1_1");
    System().SetMoney(BigNumber::Parse("12345.5").value());
    // Writes through the returned reference, with no setter involved, so the save has to pick the
    // record up from the model itself.
    System().Model().PurchaseRecordOf("Dinosaur1_2") = {1, true};
    // The setters and the model write above have changed memory only. The slot stays absent until
    // Save, while HasUnsavedChanges already reports the difference.
    EXPECT_EQ(Slot(RootMaster::SaveKey1), "<missing>");
    EXPECT_TRUE(System().HasUnsavedChanges());
    ASSERT_TRUE(System().Save());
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

TEST_F(PlayerDataSystemTest, PlacesAreStoredFromTheModelAndReadRecordsStayAsTheyWere) {
    System().Init();
    const DinosaurRunSaveState pose{{1.25f, -2}, {0, 0, 45}, DinosaurRunState::StraightDown};
    // A record no play makes (a pose on a standing dinosaur) is read, not rewritten.
    const PlaceSaveState crafted{std::string("Dinosaur1_3"), BoxType::None, false, pose};
    System().SetPlaceState(6, crafted);
    // SetPlaceState must reach the model at once, with the pose kept although the dinosaur does
    // not run.
    EXPECT_EQ(System().Model().Place(6), (PlaceModel{.Kind = "Dinosaur1_3", .RunPose = pose}));
    GameModel& model = System().Model();
    model.Place(4) = {.Kind = "Dinosaur1_2", .IsRun = true, .RunPose = pose};
    model.Place(5) = {.Kind = "Dinosaur1_1", .Box = BoxType::AdsFree};
    ASSERT_TRUE(System().Save());
    std::string error;
    auto saved = PlayerDataJson::Read(Slot(RootMaster::SaveKey1), error);
    ASSERT_TRUE(saved) << error;
    const auto& places = saved->SceneDatas.at(1).PlaceState;
    // Only the three places given a value have a record; untouched places add no key.
    EXPECT_EQ(places.size(), 3u);
    EXPECT_EQ(places.at(4),
              (PlaceSaveState{std::string("Dinosaur1_2"), BoxType::None, true, pose}));
    EXPECT_EQ(places.at(5), (PlaceSaveState{std::string("Dinosaur1_1"), BoxType::AdsFree}));
    EXPECT_EQ(places.at(6), crafted);

    // A runner called back and a box opened: the records follow, the pose goes.
    model.Place(4).IsRun = false;
    model.Place(5).Box = BoxType::None;
    model.Place(6).Clear();
    ASSERT_TRUE(System().Save());
    saved = PlayerDataJson::Read(Slot(RootMaster::SaveKey1), error);
    ASSERT_TRUE(saved) << error;
    // The model's RunPose was never cleared by hand, yet the record has none: ending the run is
    // enough to drop it. Place 6 kept its pose in the first save because nothing had changed there
    // since it was read.
    EXPECT_EQ(saved->SceneDatas.at(1).PlaceState.at(4),
              (PlaceSaveState{std::string("Dinosaur1_2")}));
    EXPECT_EQ(saved->SceneDatas.at(1).PlaceState.at(5),
              (PlaceSaveState{std::string("Dinosaur1_1")}));
    // A cleared place keeps its key with a default record, unlike a place that was never used,
    // which has no key.
    EXPECT_EQ(saved->SceneDatas.at(1).PlaceState.at(6), PlaceSaveState{});
}

TEST_F(PlayerDataSystemTest, SetTipStoresTheWholeSetReportsAndSaves) {
    std::vector<FeatureTip> reported;
    System().SetTipReporter([&reported](FeatureTip tip) { reported.push_back(tip); });
    System().Init();
    const FeatureTip tips = FeatureTip::ClickBuy1st | FeatureTip::ClickBuy2nd;
    System().SetTip(tips);
    // One report carries the combined value, rather than one report for each tip in it.
    EXPECT_EQ(reported, std::vector<FeatureTip>{tips});
    EXPECT_EQ(ToString(tips), "ClickBuy1st, ClickBuy2nd");
    // Nothing here calls Save, so finding the value in the slot proves that SetTip saved by
    // itself. The two tips are separate bits, and 1 | 2 gives the stored 3.
    EXPECT_NE(Slot(RootMaster::SaveKey1).find("\"FeatureTip\":3"), std::string::npos);
}

TEST_F(PlayerDataSystemTest, NothingIsWrittenAfterDeleteSave) {
    System().Init();
    System().SetLevel(5);
    ASSERT_TRUE(System().Save());
    System().Delete();
    EXPECT_TRUE(Log::Contains("Delete All PlayerData"));
    // What the game root does on pause: stamp the times, save.
    System().SetCloseAppTime(platform::WallClock::Now());
    System().SetLeaveStageTime(platform::WallClock::Now());
    EXPECT_FALSE(System().Save());
    // SetTip normally saves on its own, so it is a second way in which the deleted game could come
    // back.
    System().SetTip(FeatureTip::ClickBuy1st);
    EXPECT_FALSE(Store().HasKey(RootMaster::SaveKey1));
    EXPECT_FALSE(Store().HasKey(RootMaster::SaveKey2));
}

// Init is left out on purpose. Saving at this point would replace the stored level 30 game with
// data that was never loaded from it.
TEST_F(PlayerDataSystemTest, NothingIsSavedBeforeTheLoad) {
    ASSERT_TRUE(Store().SetString(RootMaster::SaveKey1, "{\"SceneDatas\":{\"1\":{\"Level\":30}}}"));
    EXPECT_FALSE(System().Save());
    System().SetTip(FeatureTip::ClickBuy1st);
    EXPECT_EQ(Slot(RootMaster::SaveKey1), "{\"SceneDatas\":{\"1\":{\"Level\":30}}}");
}

TEST_F(PlayerDataSystemTest, AnUnreadableSaveIsReportedAndNeverWrittenOver) {
    // Both slots are broken, in different ways: the first is JSON cut off in the middle of an
    // object, the second is not JSON at all.
    ASSERT_TRUE(Store().SetString(RootMaster::SaveKey1, "{\"SceneDatas\":{\"1\":{\"Level\":"));
    ASSERT_TRUE(Store().SetString(RootMaster::SaveKey2, "\x01garbage"));
    System().Init();
    EXPECT_TRUE(System().IsUnreadable());
    // An ASSERT, since the next line indexes the list and must not run when it is empty.
    ASSERT_EQ(System().DataLocations().size(), 2u);
    EXPECT_NE(System().DataLocations()[0].find(folder_.string()), std::string::npos);
    EXPECT_TRUE(Log::Contains("cannot be read from either slot"));

    // Every path that would write: explicit saves, saving setters, the pause, delete.
    EXPECT_FALSE(System().Save());
    System().SetPlaceState(0, {});
    System().SaveSoon();
    System().SetTip(FeatureTip::ClickBuy1st);
    System().AddFeatureDeco(FeatureDeco::Pool);
    System().Delete();
    EXPECT_EQ(Slot(RootMaster::SaveKey1), "{\"SceneDatas\":{\"1\":{\"Level\":");
    EXPECT_EQ(Slot(RootMaster::SaveKey2), "\x01garbage");
    // The flag flips with a save, so false here agrees with the untouched slots. IsDelete shows
    // that Delete was refused as a whole, not merely kept away from the slots.
    EXPECT_FALSE(PreferenceSystem::IsLoadBackupData());
    EXPECT_FALSE(PreferenceSystem::IsDelete);
}

TEST_F(PlayerDataSystemTest, ADatabaseThatCannotBeOpenedIsUnreadableNotANewGame) {
    // Lets go of the open store first, so that the file is replaced while no connection of this
    // process holds it.
    platform::PreferenceStore::ResetCurrent();
    const auto file = folder_ / platform::SqlitePreferenceStore::FileName;
    std::filesystem::remove(file);
    // The stream is a temporary, closed at the end of this statement, so the bytes are in the file
    // before OpenStore looks at it. They lack the header that SQLite expects.
    std::ofstream(file, std::ios::binary) << std::string(4096, '\x7f');
    OpenStore();
    System().Init();
    EXPECT_TRUE(System().IsUnreadable());
    EXPECT_FALSE(System().Save());
    // An unchanged size shows that the file was not deleted, emptied or replaced by a new database
    // of another size.
    EXPECT_EQ(std::filesystem::file_size(file), 4096u);
}

}  // namespace
}  // namespace dino
