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
#include "save/SLMaster.h"

namespace dino::testing_save {

inline std::filesystem::path MakeTempFolder(const char* tag) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / (std::string("dino-") + tag + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed";
    return pattern;
}

class SaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        SingletonRegistry::ResetAll();
        folder_ = MakeTempFolder("save");
        DataFolder::Set(folder_);
        OpenStore();
        SLMaster::SetUseFileSaves(false);
        platform::WallClock::Set(platform::DateTime::FromCivil(2026, 3, 14, 15, 9, 26, 60, 5358979));
        platform::Log::StartCapture();
        platform::Log::SetQuiet(true);
    }
    void TearDown() override {
        platform::Log::StopCapture();
        platform::Log::SetQuiet(false);
        SingletonRegistry::ResetAll();
        platform::PreferenceStore::ResetCurrent();
        SLMaster::SetUseFileSaves(false);
        DataFolder::Reset();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    // A new connection to the same database, as a restart has.
    void OpenStore() {
        platform::PreferenceStore::SetCurrent(std::make_unique<platform::SqlitePreferenceStore>(
            folder_ / platform::SqlitePreferenceStore::FileName));
    }
    platform::IPreferenceStore& Store() { return *platform::PreferenceStore::Current(); }

    std::filesystem::path folder_;
};

}  // namespace dino::testing_save
