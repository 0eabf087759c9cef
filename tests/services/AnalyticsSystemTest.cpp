// Analytics lines: the names and parameters of every event, the cheat-mode gate,
// the second back-end's dependency check, and nothing that identifies the player
// beyond the local user id.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/Log.h"
#include "platform/WallClock.h"
#include "save/DataFolder.h"
#include "services/AnalyticsSystem.h"
#include "services/AnalyticsUserId.h"

namespace dino {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Gives each test its own data folder, fresh singletons, a fixed clock and a captured log, so that
// event files can be compared exactly.
class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Drops what an earlier test left in the singletons before the new folder is set, so that
        // nothing carries over its user id or initialised state.
        SingletonRegistry::ResetAll();
        // mkdtemp overwrites the X characters in place, which is why the pattern is a writable
        // string and becomes the folder name afterwards.
        std::string pattern = (fs::temp_directory_path() / "dino-analytics-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        DataFolder::Set(folder);
        // With a fixed clock an event's time can be compared with Now() long after the event was
        // sent.
        platform::WallClock::Set(platform::DateTime::FromCivil(2026, 12, 23, 9, 0, 0, 60));
        platform::Log::StartCapture();
        platform::Log::SetQuiet(true);
    }
    void TearDown() override {
        // The singletons go first, while the data folder and the fixed clock are still in place.
        SingletonRegistry::ResetAll();
        platform::Log::StopCapture();
        platform::Log::SetQuiet(false);
        platform::WallClock::UseSystemClock();
        DataFolder::Reset();
        // The error code keeps the clean-up from throwing. Owner rights are restored first because
        // a folder without them could not be emptied.
        std::error_code ec;
        fs::permissions(folder, fs::perms::owner_all, ec);
        fs::remove_all(folder, ec);
    }
    // Reads one JSON object per line, in the order written. A missing file gives an empty list,
    // while a damaged line makes parse throw and so fails the test.
    std::vector<json> Lines(const char* file) {
        std::vector<json> out;
        std::ifstream in(folder / file);
        for (std::string line; std::getline(in, line);) out.push_back(json::parse(line));
        return out;
    }
    std::vector<std::string> Names(const char* file) {
        std::vector<std::string> out;
        for (const json& line : Lines(file)) out.push_back(line["name"]);
        return out;
    }
    fs::path folder;
};

// One call and the line it must produce. The name is also the trace label when a check fails.
struct EventCase {
    const char* name;
    std::function<void()> send;
    json parameters;
};

TEST_F(AnalyticsTest, EveryEventHasItsNameAndParameters) {
    const std::vector<EventCase> cases = {
        {"LevelUp_7", [] { AnalyticsSystem::LevelUp(7); }, json::object()},
        {"NewDinosaur_3", [] { AnalyticsSystem::NewDinosaur(3); }, json::object()},
        {"ShareNewDinosaur_10", [] { AnalyticsSystem::ShareNewDinosaur(10); }, json::object()},
        {"FinishTips_ClickBuy1st", [] { AnalyticsSystem::FinishTips(FeatureTip::ClickBuy1st); },
         json::object()},
        {"FinishTips_ClickBuy1st, ClickBuy2nd",
         [] { AnalyticsSystem::FinishTips(FeatureTip::ClickBuy1st | FeatureTip::ClickBuy2nd); },
         json::object()},
        {"Rate1", [] { AnalyticsSystem::Rate1(true); }, {{"IsRate", true}}},
        {"Rate2", [] { AnalyticsSystem::Rate2(false); }, {{"IsRate", false}}},
        {"Rate3", [] { AnalyticsSystem::Rate3(true); }, {{"IsRate", true}}},
        {"WatchAds_SpeedUp", AnalyticsSystem::WatchAds_SpeedUp, json::object()},
        {"FinishAds_SpeedUp", AnalyticsSystem::FinishAds_SpeedUp, json::object()},
        {"WatchAds_Profit5X", AnalyticsSystem::WatchAds_Profit5X, json::object()},
        {"FinishAds_Profit5X", AnalyticsSystem::FinishAds_Profit5X, json::object()},
        {"WatchAds_Discount", AnalyticsSystem::WatchAds_Discount, json::object()},
        {"FinishAds_Discount", AnalyticsSystem::FinishAds_Discount, json::object()},
        {"WatchAds_Free", AnalyticsSystem::WatchAds_Free, json::object()},
        {"FinishAds_Free", AnalyticsSystem::FinishAds_Free, json::object()},
        {"WatchAds_Upgrade", AnalyticsSystem::WatchAds_Upgrade, json::object()},
        {"FinishAds_Upgrade", AnalyticsSystem::FinishAds_Upgrade, json::object()},
        {"WatchAds_LevelUp2X", AnalyticsSystem::WatchAds_LevelUp2X, json::object()},
        {"FinishAds_LevelUp2X", AnalyticsSystem::FinishAds_LevelUp2X, json::object()},
        {"WatchAds_Offline2X", AnalyticsSystem::WatchAds_Offline2X, json::object()},
        {"FinishAds_Offline2X", AnalyticsSystem::FinishAds_Offline2X, json::object()},
        {"ClickOptionCrossPromoAds", AnalyticsSystem::ClickOptionCrossPromoAds, json::object()},
    };
    // Everything is sent before the file is read, so line i must belong to case i; a lost or
    // doubled event already fails the size check.
    for (const EventCase& c : cases) c.send();

    const std::vector<json> lines = Lines(AnalyticsSystem::EngineFileName);
    ASSERT_EQ(lines.size(), cases.size());
    // Taken from the first line and compared with every line below, so the id may not change
    // within a run.
    const std::string userId = lines[0]["userId"];
    EXPECT_TRUE(AnalyticsUserId::IsValid(userId));
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(lines[i]["name"], cases[i].name);
        EXPECT_EQ(lines[i]["parameters"], cases[i].parameters);
        EXPECT_EQ(lines[i]["backend"], "engine");
        EXPECT_EQ(lines[i]["time"], platform::WallClock::Now().ToIso8601());
        // Nothing about the player but the local id: no other member, no path, no name.
        json expectedKeys = json::array({"backend", "name", "parameters", "time", "userId"});
        // A json object iterates its keys in sorted order, whatever order they were written in, so
        // the expected list is alphabetical and an added member fails the comparison.
        json keys = json::array();
        for (const auto& [key, value] : lines[i].items()) keys.push_back(key);
        EXPECT_EQ(keys, expectedKeys);
        EXPECT_EQ(lines[i]["userId"], userId);
        // Searches the whole line as text, so the data folder's path is found in a value as well
        // as in a parameter.
        EXPECT_EQ(lines[i].dump().find(folder.string()), std::string::npos);
    }
    // None of the calls above may reach the second back-end; its file is not even created.
    EXPECT_FALSE(fs::exists(folder / AnalyticsSystem::SecondaryFileName));
}

TEST_F(AnalyticsTest, NewDinosaursUpToLevelTwelveReachBothBackEnds) {
    // The levels straddle the limit: 12 is the last that the second back-end takes, and 13 goes to
    // the first one alone.
    for (int level : {11, 12, 13}) {
        AnalyticsSystem::NewDinosaur(level);
        // The two back-ends are separate calls. The level limit applies inside this one, so
        // callers need not test for it.
        AnalyticsSystem::NewDinosaurSecondary(level);
    }
    EXPECT_EQ(Names(AnalyticsSystem::EngineFileName),
              (std::vector<std::string>{"NewDinosaur_11", "NewDinosaur_12", "NewDinosaur_13"}));
    EXPECT_EQ(Names(AnalyticsSystem::SecondaryFileName),
              (std::vector<std::string>{"NewDinosaur_11", "NewDinosaur_12"}));
    for (const json& line : Lines(AnalyticsSystem::SecondaryFileName)) {
        EXPECT_EQ(line["backend"], "secondary");
        EXPECT_FALSE(line.contains("userId")) << "the second back-end never gets the id";
    }
}

TEST_F(AnalyticsTest, CheatModeSendsOnlyTheCrossPromotionClick) {
    // The gate is installed as a function, here one that reports cheat mode as always on.
    AnalyticsSystem::SetCheatMode([] { return true; });
    AnalyticsSystem::LevelUp(2);
    AnalyticsSystem::NewDinosaur(2);
    AnalyticsSystem::NewDinosaurSecondary(2);
    AnalyticsSystem::Rate1(true);
    AnalyticsSystem::WatchAds_Free();
    // The one event that passes the gate; the calls before it must leave no line in either file.
    AnalyticsSystem::ClickOptionCrossPromoAds();
    EXPECT_EQ(Names(AnalyticsSystem::EngineFileName),
              (std::vector<std::string>{"ClickOptionCrossPromoAds"}));
    EXPECT_FALSE(fs::exists(folder / AnalyticsSystem::SecondaryFileName));
}

TEST_F(AnalyticsTest, AFailedDependencyCheckDropsItsEventAndIsRetriedByTheNext) {
    // A folder where the file should be: nothing can be appended to it.
    fs::create_directories(folder / AnalyticsSystem::SecondaryFileName);
    AnalyticsSystem::NewDinosaurSecondary(4);
    EXPECT_TRUE(
        platform::Log::Contains("Could not resolve all analytics dependencies: UnavailableOther"));
    // The flag stays false after a failed check, which is what makes the next event try again.
    EXPECT_FALSE(AnalyticsSystem::Instance().IsSecondaryInit);

    // remove takes away a directory only when it is empty, so this also relies on the failed
    // attempt having put nothing inside it.
    fs::remove(folder / AnalyticsSystem::SecondaryFileName);
    AnalyticsSystem::NewDinosaurSecondary(5);
    EXPECT_TRUE(AnalyticsSystem::Instance().IsSecondaryInit);
    // Event 4 is gone for good: it is not queued and sent once the check succeeds.
    EXPECT_EQ(Names(AnalyticsSystem::SecondaryFileName),
              (std::vector<std::string>{"NewDinosaur_5"}));
}

TEST_F(AnalyticsTest, TheUserIdIsSetBeforeTheFirstEventAndKeptAcrossRuns) {
    // Creating the instance does not initialise it; the first event does, and the id has to be set
    // by then to appear on that line.
    EXPECT_FALSE(AnalyticsSystem::Instance().IsInit);
    AnalyticsSystem::LevelUp(2);
    EXPECT_TRUE(AnalyticsSystem::Instance().IsInit);
    const std::string first = Lines(AnalyticsSystem::EngineFileName)[0]["userId"];

    // Clears the id held in memory, so the next event can only get the same one from the data
    // folder.
    SingletonRegistry::ResetAll();  // a new run
    AnalyticsSystem::LevelUp(3);
    // Index 1, because a new run appends to the event file and the first run's line stays at index
    // 0.
    EXPECT_EQ(Lines(AnalyticsSystem::EngineFileName)[1]["userId"], first);

    // A damaged id file is replaced, never sent.
    std::ofstream(folder / AnalyticsUserId::FileName) << "not an id\n";
    // The temporary stream above is closed at the end of its statement, so the bad text is on disk
    // before the new run reads it.
    SingletonRegistry::ResetAll();
    AnalyticsSystem::LevelUp(4);
    const std::string replaced = Lines(AnalyticsSystem::EngineFileName)[2]["userId"];
    EXPECT_TRUE(AnalyticsUserId::IsValid(replaced));
    // The old id is lost with the damaged file, so the player gets a new valid one.
    EXPECT_NE(replaced, first);
    EXPECT_TRUE(platform::Log::Contains("does not hold a user id"));
}

}  // namespace
}  // namespace dino
