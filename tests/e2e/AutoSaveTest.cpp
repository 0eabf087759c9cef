// The saved game keeps close behind play without the player doing anything: lap money
// reaches the store within ten seconds, a purchase, a merge, a sale or a reward at
// once, and so does leaving the window. A kill at any moment then loses little.
#include <gtest/gtest.h>

#include <vector>

#include "actions/GameActions.h"
#include "app/GameSystem.h"
#include "board/PlaceGroup.h"
#include "board/SellGroup.h"
#include "dinosaur/DinosaurPlay.h"
#include "economy/Boosts.h"
#include "economy/ValueSystem.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "save/AutoSave.h"
#include "save/PlayerDataJson.h"
#include "save/PlayerDataSystem.h"
#include "save/PreferenceSystem.h"
#include "save/RootMaster.h"
#include "save/SLMaster.h"
#include "save/SaveTestSupport.h"
#include "services/ScriptedAdNetwork.h"
#include "track/TrackPlay.h"
#include "ui/CanvasBottom.h"
#include "ui/CanvasBottomLeft.h"
#include "ui/CanvasMain.h"

namespace dino {
namespace {

// The price a sale pays now.
BigNumber SalePrice(std::string_view id) {
    return GameActions::Instance().Rules().SalePrice(id);
}

using platform::Time;
using test::DinosaurPlay;

// What a restart would load now.
PlayerData Stored() {
    return SLMaster::GetSLMaster()->Load().Data;
}

// The store holds the game as it stands (compared as text, which failures show).
void ExpectStoreHoldsThePlay() {
    EXPECT_EQ(PlayerDataJson::Write(Stored()),
              PlayerDataJson::Write(PlayerDataSystem::Instance().Data()));
}

BigNumber StoredMoney() {
    const PlayerData stored = Stored();
    const auto scene = stored.SceneDatas.find(1);
    if (scene == stored.SceneDatas.end()) return BigNumber();
    return BigNumber::ParseOr(scene->second.Money.value_or(""), BigNumber(), "stored money");
}

CanvasMain& Main(test::GameHarness& game) {
    return *game.Find("CanvasMain")->GetComponent<CanvasMain>();
}

TEST(AutoSave, LapMoneyReachesTheStoreWithinTenSecondsButNotAtEveryLap) {
    DinosaurPlay play(test::RunnersOnAFullBoard(), test::WithoutBoosts());
    ASSERT_TRUE(play.ready());
    ASSERT_TRUE(GameSystem::Instance().scene().board->IsFull());
    ValueSystem& values = ValueSystem::Instance();
    struct Moment {
        double time;
        BigNumber money;
    };
    std::vector<Moment> played;
    bool flag = PreferenceSystem::IsLoadBackupData();
    BigNumber stored = StoredMoney();
    int saves = 0, laps = 0;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        play.game.Frames(1);
        const double now = Time::realtimeSinceStartup();
        if (!played.empty() && values.Money() != played.back().money) ++laps;
        played.push_back({now, values.Money()});
        // Every save turns the flag of the slot to read first.
        if (PreferenceSystem::IsLoadBackupData() != flag) {
            flag = !flag;
            ++saves;
            stored = StoredMoney();
            // The whole game as it stands, runners' poses and all.
            SCOPED_TRACE(testing::Message() << "a save at " << now);
            ExpectStoreHoldsThePlay();
        }
        ASSERT_LE(stored, values.Money()) << "at " << now;
        // The store holds at least what the game had ten seconds ago.
        const Moment* tenAgo = nullptr;
        for (const Moment& m : played)
            if (m.time <= now - AutoSave::SaveInterval) tenAgo = &m;
        if (tenAgo) {
            ASSERT_GE(stored, tenAgo->money) << "at " << now;
        }
    }
    EXPECT_GT(laps, 12);
    // A minute of laps is written every ten seconds or a little more (from the first
    // lap after a save), not at each lap.
    EXPECT_GE(saves, 4);
    EXPECT_LE(saves, 6);
}

TEST(AutoSave, OnASlowMachineTheTenSecondsAreRealSeconds) {
    DinosaurPlay play(test::RunnersOnAFullBoard(), test::WithoutBoosts());
    ValueSystem& values = ValueSystem::Instance();
    struct Moment {
        double time;
        BigNumber money;
    };
    std::vector<Moment> played;
    int laps = 0;
    // One frame a second: each frame's time is capped at a tenth of a second.
    for (int frame = 0; frame < 300; ++frame) {
        play.game.FramesTaking(1, 1.0);
        const double now = Time::realtimeSinceStartup();
        if (!played.empty() && values.Money() != played.back().money) ++laps;
        played.push_back({now, values.Money()});
        const BigNumber stored = StoredMoney();
        const Moment* tenAgo = nullptr;
        for (const Moment& m : played)
            if (m.time <= now - AutoSave::SaveInterval) tenAgo = &m;
        if (tenAgo) {
            ASSERT_GE(stored, tenAgo->money) << "at " << now;
        }
    }
    EXPECT_GT(laps, 3);
}

TEST(AutoSave, APurchaseIsSavedAtOnce) {
    test::SavedGame save;
    save.money = "100000";
    save.Dinosaur(0, "Dinosaur1_1");
    DinosaurPlay play(save);
    CanvasBottom& bottom = *Main(play.game).CanvasBottom;
    play.game.Press(bottom.ButtonBuyLvMin->gameObject());
    ASSERT_LT(ValueSystem::Instance().Money(), BigNumber(100000));
    EXPECT_EQ(StoredMoney(), ValueSystem::Instance().Money());
    ExpectStoreHoldsThePlay();
}

TEST(AutoSave, AMergeIsSavedAtOnceWithItsExperienceAndItsDiscovery) {
    test::SavedGame save;
    save.level = 3;
    save.Dinosaur(0, "Dinosaur1_2").Dinosaur(1, "Dinosaur1_2");
    DinosaurPlay play(save);
    play.DragPlaceToPlace(0, 1);
    PlayerDataSystem& data = PlayerDataSystem::Instance();
    // Frame by frame: the store follows each step of the merge in the frame it happens.
    for (int frame = 0; frame < 60 && !data.HaveDinosaur("Dinosaur1_3"); ++frame) {
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        ExpectStoreHoldsThePlay();
        play.game.Frames(1);
    }
    ASSERT_TRUE(data.HaveDinosaur("Dinosaur1_3"));
    EXPECT_EQ(ValueSystem::Instance().Exp(), 2);
    ExpectStoreHoldsThePlay();
}

TEST(AutoSave, ASaleIsSavedAtOnce) {
    test::SavedGame save;
    save.money = "0";
    save.Dinosaur(0, "Dinosaur1_2").Dinosaur(1, "Dinosaur1_3");
    DinosaurPlay play(save);
    play.game.Drag(play.PlacePos(0), GameSystem::Instance().scene().sell->SellPos());
    ASSERT_EQ(ValueSystem::Instance().Money(), SalePrice("Dinosaur1_2"));
    EXPECT_EQ(StoredMoney(), ValueSystem::Instance().Money());
    ExpectStoreHoldsThePlay();
}

TEST(AutoSave, ABoostRewardIsSavedAtOnce) {
    DinosaurPlay play(test::SavedGame{}, test::WithoutBoosts());
    SpeedUpSystem& speedUp = Boosts::Instance().speedUp();
    ASSERT_FALSE(speedUp.IsRunning());
    play.game.Press(Main(play.game).CanvasBottomLeft->ButtonSpeedUp->gameObject());
    // The reward arrives a frame after the video closed.
    ASSERT_TRUE(play.game.RunUntil([&] { return speedUp.IsRunning(); }, 10));
    const PlayerData stored = Stored();
    EXPECT_EQ(stored.SceneDatas.at(1).SpeedUpEndTime, speedUp.EndTime());
    ExpectStoreHoldsThePlay();
}

TEST(AutoSave, LosingFocusAndPausingSaveAtOnce) {
    DinosaurPlay play(test::RunnersOnAFullBoard(), test::WithoutBoosts());
    ValueSystem& values = ValueSystem::Instance();
    // A lap after a save: the store is behind until the interval has passed.
    auto lapAfterASave = [&] {
        const BigNumber stored = StoredMoney();
        return play.game.RunUntil([&] { return values.Money() > stored; }, 60 * 20);
    };
    ASSERT_TRUE(lapAfterASave());
    ASSERT_LT(StoredMoney(), values.Money());
    play.game.Focus(false);
    EXPECT_EQ(StoredMoney(), values.Money());
    ExpectStoreHoldsThePlay();

    play.game.Focus(true);
    ASSERT_TRUE(lapAfterASave());
    ASSERT_LT(StoredMoney(), values.Money());
    play.game.Pause();
    EXPECT_EQ(StoredMoney(), values.Money());
}

// The store writes behind the frames; a pause (after which the system may end the
// game at once) and a quit wait until the save is on the disk.
TEST(AutoSave, APauseAndAQuitWaitUntilTheSaveIsOnTheDisk) {
    DinosaurPlay play(test::RunnersOnAFullBoard(), test::WithoutBoosts());
    const std::filesystem::path file =
        play.game.dataDir() / platform::SqlitePreferenceStore::FileName;
    const auto onDisk = [&file] {
        return platform::SqlitePreferenceStore(file).ReadString(RootMaster::SaveKey1).text;
    };
    play.game.Seconds(3);
    play.game.Pause();
    EXPECT_EQ(onDisk(), PlayerDataJson::Write(PlayerDataSystem::Instance().Data()));
    play.game.Resume();
    play.game.Seconds(3);
    const BigNumber money = ValueSystem::Instance().Money();
    play.game.Close();
    std::string error;
    const std::optional<PlayerData> stored = PlayerDataJson::Read(onDisk(), error);
    ASSERT_TRUE(stored) << error;
    EXPECT_EQ(stored->SceneDatas.at(1).Money.value_or(""), money.ToString());
}

TEST(AutoSave, WritesNothingOnceSavingIsRefused) {
    DinosaurPlay play(test::RunnersOnAFullBoard(), test::WithoutBoosts());
    PlayerDataSystem::Instance().Delete();
    play.game.Seconds(30);
    ASSERT_GT(ValueSystem::Instance().Money(), BigNumber(1000));
    play.game.Focus(false);
    EXPECT_EQ(SLMaster::GetSLMaster()->Load().Outcome, LoadOutcome::NewGame);
}

TEST(AutoSave, AWriteTheStoreRefusesIsTriedAgainAfterTheIntervalNotEveryFrame) {
    DinosaurPlay play(test::RunnersOnAFullBoard(), test::WithoutBoosts());
    platform::PreferenceStore::ResetCurrent();  // one connection at a time
    auto refusing = std::make_unique<testing_save::RefusingStore>(
        std::make_unique<platform::SqlitePreferenceStore>(
            play.game.dataDir() / platform::SqlitePreferenceStore::FileName));
    testing_save::RefusingStore& store = *refusing;
    platform::PreferenceStore::SetCurrent(std::move(refusing));
    store.refuseWrites = true;
    play.game.Seconds(35);
    const int refused = platform::Log::Count("the store refused the save");
    EXPECT_GE(refused, 3);
    EXPECT_LE(refused, 4);

    // Once the store takes writes again, the game reaches it within the interval.
    store.refuseWrites = false;
    const BigNumber played = ValueSystem::Instance().Money();
    ASSERT_GT(played, BigNumber(1000));
    play.game.Seconds(AutoSave::SaveInterval);
    EXPECT_GE(StoredMoney(), played);
}

}  // namespace
}  // namespace dino
