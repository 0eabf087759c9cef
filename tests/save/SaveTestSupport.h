/*
 * Provides what the save tests share: a throwaway data folder, a sample saved game and a store
 * whose writes can be made to fail. SetUp first drops old singletons, then makes the folder, opens
 * a SQLite store inside it and fixes the clock and the log. TearDown closes that store before it
 * deletes the folder. The current store, the data folder, the clock, the log and the file-save
 * switch belong to the whole process, so a derived fixture has to call SaveTest::SetUp before it
 * changes any of them.
 */
#pragma once
// A clean save world per test: a fresh temporary data folder with its own preference
// database, a frozen clock, captured log, and no singletons left from other tests.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/Singleton.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/SqlitePreferenceStore.h"
#include "platform/WallClock.h"
#include "save/DataFolder.h"
#include "save/PlayerData.h"
#include "save/SLMaster.h"

namespace dino::testing_save {

inline std::filesystem::path MakeTempFolder(const char* tag) {
    // mkdtemp writes the chosen name over the six X characters, so the pattern has to be a
    // writable string; after the call it holds the path of the new folder.
    std::string pattern =
        (std::filesystem::temp_directory_path() / (std::string("dino-") + tag + "-XXXXXX"))
            .string();
    // ADD_FAILURE marks the test as failed without returning; the ASSERT macros cannot be used in
    // a function that returns a value.
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed";
    return pattern;
}

// A tree that uses every kind of member: null ids, int-keyed maps, vectors, offsets.
inline PlayerData RichTree() {
    using platform::DateTime;
    PlayerData data;
    data.AppVersion = "1.2.3 \"beta\" \xE6\x81\x90\xE9\xBE\x8D\n";
    data.CloseAppTime = DateTime::FromCivil(2025, 12, 31, 23, 59, 59, 330, 1234567);
    data.TutorialStep = TutorialStep::None;
    data.FeatureTip = FeatureTip::ClickBuy1st | FeatureTip::Sale;
    data.FeatureDeco = FeatureDeco::Shed | FeatureDeco::Pool;
    SceneData& scene = data.SceneDatas[1];
    scene.Money = "123456789012345678901234567890.5";
    scene.MoneyPer = "42";
    scene.Level = 17;
    scene.Exp = 345;
    scene.LeaveStageTime = DateTime::FromCivil(2026, 1, 2, 3, 4, 5, -480);
    scene.SpeedUpEndTime = DateTime::FromCivil(2026, 1, 2, 3, 4, 5, 0, 1000000);
    scene.Profit5XEndTime = DateTime::FromCivil(2026, 6, 30, 12, 0, 0, 345, 10);
    // The null sits between two ids, so a writer that dropped it would shift Dinosaur1_2 from
    // index 2 to index 1.
    scene.DinosaurHave = {std::string("Dinosaur1_1"), std::nullopt, std::string("Dinosaur1_2")};
    scene.MaxDinosaur = std::nullopt;
    scene.PlaceState[0].DinosaurID = std::nullopt;
    PlaceSaveState& runner = scene.PlaceState[14];
    runner.DinosaurID = "Dinosaur1_9";
    runner.IsRun = true;
    // These floats are hard to carry through text: 0.1f has no exact binary form, -3.4028235e38f
    // is the lowest finite float, 1e-45f rounds to the smallest subnormal and 359.99997f lies just
    // below 360.
    runner.DinosaurRunSaveState.Pos = {0.1f, -3.4028235e38f};
    runner.DinosaurRunSaveState.Angle = {1e-45f, -0.0f, 359.99997f};
    runner.DinosaurRunSaveState.State = DinosaurRunState::UpperCircle;
    PlaceSaveState& box = scene.PlaceState[3];
    box.DinosaurID = "Dinosaur1_4";
    box.BoxType = BoxType::AdsUpgrade;
    scene.DinosaurBuyStates["Dinosaur1_1"] = {12, true};
    // An entry with a zero count and no flag still has to come back as an entry. Its key begins
    // with the whole of Dinosaur1_1, so keys must be compared in full.
    scene.DinosaurBuyStates["Dinosaur1_10"] = {0, false};
    // The index operator alone inserts the entry. Key 7 after key 1 leaves a gap, so the keys
    // cannot be taken for positions.
    data.SceneDatas[7];  // a second stage with its defaults
    return data;
}

// Passes everything to a real store but can be told to refuse writes, like a full disk.
class RefusingStore final : public platform::IPreferenceStore {
public:
    explicit RefusingStore(std::unique_ptr<platform::IPreferenceStore> inner)
        : inner_(std::move(inner)) {}
    bool refuseWrites = false;

    int GetInt(std::string_view key, int fallback) override {
        return inner_->GetInt(key, fallback);
    }
    std::string GetString(std::string_view key, std::string_view fallback) override {
        return inner_->GetString(key, fallback);
    }
    platform::PreferenceRead ReadString(std::string_view key) override {
        return inner_->ReadString(key);
    }
    bool HasKey(std::string_view key) override { return inner_->HasKey(key); }
    bool SetInt(std::string_view key, int value) override {
        // The flag is tested first, so a refused write never reaches the inner store. Reads ignore
        // the flag, which lets a test look at what was stored before the refusal.
        return !refuseWrites && inner_->SetInt(key, value);
    }
    bool SetString(std::string_view key, std::string_view value) override {
        return !refuseWrites && inner_->SetString(key, value);
    }
    bool DeleteKey(std::string_view key) override {
        return !refuseWrites && inner_->DeleteKey(key);
    }
    bool Write(std::span<const platform::PreferenceWrite> changes) override {
        return !refuseWrites && inner_->Write(changes);
    }
    std::string Location() const override { return inner_->Location(); }

private:
    std::unique_ptr<platform::IPreferenceStore> inner_;
};

class SaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Also done here, not only in TearDown, because tests without this fixture may have left
        // singletons behind.
        SingletonRegistry::ResetAll();
        folder_ = MakeTempFolder("save");
        DataFolder::Set(folder_);
        OpenStore();
        SLMaster::SetUseFileSaves(false);
        platform::WallClock::Set(
            platform::DateTime::FromCivil(2026, 3, 14, 15, 9, 26, 60, 5358979));
        platform::Log::StartCapture();
        platform::Log::SetQuiet(true);
    }
    void TearDown() override {
        platform::Log::StopCapture();
        platform::Log::SetQuiet(false);
        SingletonRegistry::ResetAll();
        // The database lies inside folder_, so its connection is closed before the folder is
        // removed below.
        platform::PreferenceStore::ResetCurrent();
        SLMaster::SetUseFileSaves(false);
        DataFolder::Reset();
        // With an error code, remove_all reports a failure through ec instead of throwing out of
        // TearDown.
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    // A new connection to the same database, as a restart has: the old one is closed
    // first (its last writes landed), as the game's end closes it.
    void OpenStore() {
        platform::PreferenceStore::ResetCurrent();
        platform::PreferenceStore::SetCurrent(std::make_unique<platform::SqlitePreferenceStore>(
            folder_ / platform::SqlitePreferenceStore::FileName));
    }
    // Needs a current store. OpenStore replaces the object, so take the reference again after it.
    platform::IPreferenceStore& Store() { return *platform::PreferenceStore::Current(); }

    std::filesystem::path folder_;
};

}  // namespace dino::testing_save
