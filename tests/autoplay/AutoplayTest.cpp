// The bot plays real games through the input queue: a new game through the tutorial
// and on, and a run that saves, quits and starts again every game-minute.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>

#include "autoplay/AutoplaySession.h"
#include "autoplay/Bot.h"
#include "economy/ValueSystem.h"
#include "platform/Log.h"
#include "save/PlayerDataSystem.h"
#include "tutorial/TutorialSystem.h"

namespace dino {
namespace {

using autoplay::AutoplayOptions;
using autoplay::AutoplaySession;
using autoplay::BotAction;

// Owns a folder for one test run. It has to be declared before the session that writes into it, so
// that it is destroyed after the session.
struct TempFolder {
    TempFolder() {
        // A random number in the name keeps runs apart that happen at the same time.
        std::random_device rd;
        path = std::filesystem::temp_directory_path() /
               ("dinolaps-autoplay-test-" + std::to_string(rd()));
        std::filesystem::create_directories(path);
    }
    ~TempFolder() {
        // With an error code, a failed removal is ignored instead of throwing out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

AutoplayOptions Quiet(const TempFolder& folder, double minutes) {
    // Setting DINO_TEST_LOG to any value, even an empty one, keeps the log visible.
    platform::Log::SetQuiet(std::getenv("DINO_TEST_LOG") == nullptr);
    AutoplayOptions options;
    // Options take hours, so 10 minutes become about 0.167.
    options.hours = minutes / 60.0;
    // A fixed seed gives the bot the same random choices in each run.
    options.seed = 1;
    options.dataDir = folder.path / "data";
    options.progress = nullptr;
    return options;
}

// Joins the messages of the failed checks, one to a line, as text for a failing expectation. It is
// empty when no check has failed.
std::string Broken(const AutoplaySession& session) {
    std::string all;
    for (const std::string& m : session.checks().messages()) all += m + "\n";
    return all;
}

TEST(Autoplay, ANewGameIsPlayedThroughTheTutorialAndOnWithEveryCheckHolding) {
    TempFolder folder;
    AutoplayOptions options = Quiet(folder, 10);
    options.reportPath = folder.path / "report.json";
    AutoplaySession session(options);

    // Four minutes are played first so that the tutorial can be looked at midway. Run then plays
    // only what is left, as the report ends with 10 rows and not 14.
    session.Play(AutoplaySession::FramesPerMinute * 4);
    ASSERT_NE(session.bot(), nullptr);
    EXPECT_TRUE(TutorialSystem::Instance().HadTip(FeatureTip::DragToTrack2))
        << "stuck at tip " << static_cast<int>(TutorialSystem::Instance().CurrentTip());
    const autoplay::BotBrain& brain = session.bot()->brain();
    for (BotAction used : {BotAction::Buy, BotAction::Merge, BotAction::ToTrack, BotAction::OpenBox,
                           BotAction::Popup})
        EXPECT_GT(brain.count(used), 0) << autoplay::BotActionName(used);

    EXPECT_EQ(session.Run(), 0) << Broken(session);
    EXPECT_EQ(session.checks().failures(), 0) << Broken(session);
    // More than one check for each frame over nine of the ten minutes, which shows that the checks
    // really ran and did not just report no failures.
    EXPECT_GT(session.checks().checks(), 9 * AutoplaySession::FramesPerMinute);

    std::ifstream in(options.reportPath);
    // With exceptions turned off, a broken report comes back as a discarded value, which the next
    // line turns into an ordinary test failure.
    const nlohmann::json report = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(report.is_discarded());
    ASSERT_EQ(report["minutes"].size(), 10u);
    EXPECT_EQ(report["invariants"]["failures"], 0);
    EXPECT_GE(report["final"]["level"].get<int>(), 4);
    EXPECT_GE(report["final"]["highestLevel"].get<int>(), 4);
    // Rows count from 0, so this compares the tenth minute with the first.
    EXPECT_GT(report["minutes"][9]["level"].get<int>(), report["minutes"][0]["level"].get<int>());
    EXPECT_GT(report["actions"]["merge"].get<int>(), 5);
}

TEST(Autoplay, SavingQuittingAndStartingAgainEveryMinuteKeepsTheGame) {
    TempFolder folder;
    AutoplayOptions options = Quiet(folder, 4);
    options.restartEveryMinutes = 1;
    AutoplaySession session(options);

    EXPECT_EQ(session.Run(), 0) << Broken(session);
    // Restarts fall after minutes 1, 2 and 3. The end of minute 4 is the end of the run and adds
    // none.
    EXPECT_EQ(session.restarts(), 3);
    EXPECT_EQ(session.checks().failures(), 0) << Broken(session);
    // The game went on across the restarts instead of starting over.
    const auto& rows = session.report().rows();
    ASSERT_EQ(rows.size(), 4u);
    // A restart that lost the save would put the last row back near the start. Equal levels are
    // allowed, as four minutes may be too short for another one.
    EXPECT_GE(rows.back().level, rows.front().level);
    EXPECT_GE(rows.back().highestLevel, 3);
}

}  // namespace
}  // namespace dino
