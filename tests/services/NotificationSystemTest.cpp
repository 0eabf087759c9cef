// Reminders through the game: leaving schedules three, returning cancels them.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "app/GameSystem.h"
#include "services/DesktopNotifications.h"
#include "services/NotificationSystem.h"
#include "support/GameHarness.h"

namespace dino {
namespace {

using nlohmann::json;

json Schedule(const test::GameHarness& game) {
    std::ifstream in(game.dataDir() / DesktopNotifications::FileName);
    // With exceptions turned off, a missing or broken file gives a discarded value instead of a
    // throw. It is not an object, which the first test checks before it reads any field.
    return json::parse(in, nullptr, false);
}

const std::set<std::string> kLeaveTexts = {
    "Your dinosaurs miss you! Come back and race!",
    "Coins are piling up at the finish line!",
    "A mystery gift box is waiting on your board.",
    "Two dinos, one merge, a brand-new friend. Ready?",
    "The track is quiet without you. Let's run!",
    "Which dinosaur will you discover next?",
};

TEST(NotificationSystemTest, PausingSchedulesThreeDistinctRemindersAndFocusCancelsThem) {
    test::GameHarness game;
    ASSERT_TRUE(game.BootToGame());
    // Read right before the pause with no frame run between. The reminder times below are compared
    // exactly, so they must start from this same moment.
    const platform::DateTime now = platform::WallClock::Now();
    game.Pause();

    json doc = Schedule(game);
    ASSERT_TRUE(doc.is_object());
    // A reference into doc: it must not be used after doc is assigned again below.
    const json& scheduled = doc["scheduled"];
    ASSERT_EQ(scheduled.size(), 3u);
    std::set<std::string> texts;
    const int ids[] = {2, 3, 4};
    // Hours from the moment of leaving, matched by position with the ids: id 4 is due after 96 *
    // 3600 = 345600 seconds.
    const int hours[] = {24, 48, 96};
    for (size_t i = 0; i < 3; ++i) {
        const json& n = scheduled[i];
        EXPECT_EQ(n["id"], ids[i]);
        EXPECT_EQ(n["time"], now.AddSeconds(hours[i] * 3600.0).ToIso8601());
        EXPECT_EQ(n["title"], "Dino Laps");
        EXPECT_EQ(n["profile"], "others");
        EXPECT_EQ(n["badge"], 1);
        EXPECT_TRUE(kLeaveTexts.contains(n["text"])) << n["text"];
        // The set drops duplicates, so a size of three proves three different texts.
        texts.insert(n["text"]);
    }
    EXPECT_EQ(texts.size(), 3u) << "no text twice in one scheduling";

    game.Resume();
    game.Focus(true);
    doc = Schedule(game);
    EXPECT_TRUE(doc["scheduled"].empty());
    EXPECT_EQ(doc["badge"], 0);
}

TEST(NotificationSystemTest, EverySchedulingDrawsThreeDifferentTexts) {
    test::GameHarness game;
    ASSERT_TRUE(game.BootToGame());
    // Repeated because the texts are drawn by chance. Three independent draws from six texts would
    // all differ in 120 of 216 cases, so one run could easily miss a repeat, but hardly thirty.
    for (int run = 0; run < 30; ++run) {
        NotificationSystem::DoPush();
        const json doc = Schedule(game);
        ASSERT_EQ(doc["scheduled"].size(), 3u) << "the same ids replace the last scheduling";
        std::set<std::string> texts;
        for (const json& n : doc["scheduled"]) texts.insert(n["text"]);
        EXPECT_EQ(texts.size(), 3u);
    }
}

TEST(NotificationSystemTest, QuittingSchedulesAndTheNextStartCancels) {
    test::GameHarness game;
    ASSERT_TRUE(game.BootToGame());
    game.Quit();
    // The schedule is read from its file, so it can still be checked after the game has quit.
    EXPECT_EQ(Schedule(game)["scheduled"].size(), 3u);
    game.Restart();
    ASSERT_TRUE(game.BootToGame());
    EXPECT_TRUE(Schedule(game)["scheduled"].empty()) << "start-up cancels what the last run left";
}

struct BadFile {
    const char* name;
    const char* text;
};

class DesktopNotificationsBadFileTest : public ::testing::TestWithParam<BadFile> {};

TEST_P(DesktopNotificationsBadFileTest, IsRefusedWithoutTouchingTheSchedule) {
    // One entry and a badge of 5 are values an untouched call leaves behind. A parser that cleared
    // or partly filled its outputs before failing would change them.
    std::vector<LocalNotification> scheduled(1);
    int badge = 5;
    std::string error;
    EXPECT_FALSE(DesktopNotifications::Parse(GetParam().text, scheduled, badge, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(scheduled.size(), 1u);
    EXPECT_EQ(badge, 5);
}

// The first text is cut short, the second is valid JSON of the wrong kind. The others are objects
// with one fault each: NoId has a valid time and BadTime a valid id, so neither check can hide
// behind the other.
INSTANTIATE_TEST_SUITE_P(
    Files, DesktopNotificationsBadFileTest,
    ::testing::Values(BadFile{"NotJson", "{\"badge\": "}, BadFile{"NotAnObject", "[1, 2]"},
                      BadFile{"ListIsText", "{\"scheduled\": \"soon\"}"},
                      BadFile{"NoId", "{\"scheduled\": [{\"time\": \"2026-01-01T00:00:00Z\"}]}"},
                      BadFile{"BadTime", "{\"scheduled\": [{\"id\": 2, \"time\": \"tomorrow\"}]}"},
                      BadFile{"BadgeIsText", "{\"badge\": \"one\"}"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dino
