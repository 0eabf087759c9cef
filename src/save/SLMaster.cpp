#include "save/SLMaster.h"

#include "platform/Log.h"
#include "save/DataFolder.h"
#include "save/EditorMaster.h"
#include "save/PlayerDataJson.h"
#include "save/RootMaster.h"

namespace dino {

using platform::Log;
using platform::PreferenceRead;

namespace {

bool& FileSaves() {
    static bool useFiles = false;
    return useFiles;
}

}  // namespace

PlayerData SLMaster::NewData() {
    return PlayerData();
}

std::unique_ptr<SLMaster> SLMaster::GetSLMaster() {
    if (UseFileSaves()) return std::make_unique<EditorMaster>(DataFolder::Get());
    return std::make_unique<RootMaster>();
}

void SLMaster::SetUseFileSaves(bool useFiles) {
    FileSaves() = useFiles;
}

bool SLMaster::UseFileSaves() {
    return FileSaves();
}

bool SLMaster::TryParse(std::string_view logName, std::string_view slot, const PreferenceRead& read,
                        LoadResult& result) {
    Log::Info("Load {} {}", logName, slot);
    if (read.status == PreferenceRead::Status::Missing) {
        Log::Error("Load {} {}: the slot does not exist", logName, slot);
        return false;
    }
    if (read.status == PreferenceRead::Status::Failed) {
        Log::Error("Load {} {}: the slot could not be read", logName, slot);
        return false;
    }
    Log::Info(read.text);
    std::string error;
    std::optional<PlayerData> data = PlayerDataJson::Read(read.text, error);
    if (!data) {
        Log::Error("Load {} {}: {}", logName, slot, error);
        return false;
    }
    result.Outcome = eLoadOutcome::Loaded;
    result.Data = std::move(*data);
    return true;
}

}  // namespace dino
