/*
 * Picks the strategy that keeps the saved game and turns the raw content of a slot into player
 * data, logging why a slot was refused. The choice hangs on one process-wide switch that
 * GetSLMaster reads when it creates a strategy, so SetUseFileSaves has to be called before it.
 * Both strategies load through LoadSlots, which calls TryParse for the slots it tries. The game
 * kept from before an import is read from the preference store under either strategy.
 */
#include "save/SLMaster.h"

#include <cstdint>

#include "platform/Log.h"
#include "save/DataFolder.h"
#include "save/EditorMaster.h"
#include "save/PlayerDataJson.h"
#include "save/PreferenceSystem.h"
#include "save/RootMaster.h"

namespace dino {

using platform::Log;
using platform::PreferenceRead;

namespace {

// Whole documents up to this size go into the log; a bigger one (a crafted money of a
// million digits) would make a line nobody can read, so it is named by size and digest.
constexpr size_t LoggedDocumentBytes = 4096;

uint64_t Fnv1a64(std::string_view text) {
    uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        // Without the cast a byte above 0x7F could be sign-extended where char is signed, and
        // would change the upper bits too. The multiplication wraps modulo 2^64, as unsigned
        // arithmetic does.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

void LogDocument(std::string_view text) {
    if (text.size() <= LoggedDocumentBytes) {
        Log::Info(text);
        return;
    }
    Log::Info("The saved game is {} bytes, too long to log; its FNV-1a digest is {:016x}",
              text.size(), Fnv1a64(text));
}

bool& FileSaves() {
    static bool useFiles = false;
    return useFiles;
}

}  // namespace

std::optional<PlayerData> SLMaster::LoadReplaced() {
    const PreferenceRead read = PreferenceSystem::Store().ReadString(ReplacedKey);
    // Having no kept game is an ordinary state and is not logged, while a failed read is. The
    // caller gets nullopt for both.
    if (read.status == PreferenceRead::Status::Missing) return std::nullopt;
    if (read.status == PreferenceRead::Status::Failed) {
        Log::Error("The game kept from before the import could not be read");
        return std::nullopt;
    }
    std::string error;
    std::optional<PlayerData> data = PlayerDataJson::Read(read.text, error);
    if (!data) Log::Error("The game kept from before the import is refused: {}", error);
    return data;
}

PlayerData SLMaster::NewData() {
    return PlayerData();
}

std::unique_ptr<SLMaster> SLMaster::GetSLMaster() {
    // A strategy that already exists is not affected when the switch changes later.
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
    LogDocument(read.text);
    std::string error;
    std::optional<PlayerData> data = PlayerDataJson::Read(read.text, error);
    // The result is filled in only after a successful parse, so a refused primary slot leaves it
    // clean for the backup attempt.
    if (!data) {
        Log::Error("Load {} {}: {}", logName, slot, error);
        return false;
    }
    // Set for either slot; LoadSlots changes it to LoadedBackup when the backup was the one that
    // parsed.
    result.Outcome = LoadOutcome::Loaded;
    result.Data = std::move(*data);
    return true;
}

}  // namespace dino
