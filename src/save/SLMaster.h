#pragma once
// The save/load strategy: where the two slots of the saved game live and how they are
// read and written. The game uses the preference store (RootMaster); tests and the
// --file-saves option use two files (EditorMaster).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/PreferenceStore.h"
#include "save/PlayerData.h"

namespace dino {

enum class LoadOutcome {
    Loaded,        // the primary slot
    LoadedBackup,  // the primary slot failed; the backup slot
    NewGame,       // neither slot exists: a first start
    Unreadable,    // a slot exists but neither can be read: the player's data is there
};

struct LoadResult {
    LoadOutcome Outcome = LoadOutcome::NewGame;
    PlayerData Data;
    // Where the slots live, to tell the player when they cannot be read.
    std::vector<std::string> Locations;
};

class SLMaster {
public:
    virtual ~SLMaster() = default;

    virtual LoadResult Load() = 0;
    // False (logged) when nothing was written; the slots and the flag are then unchanged.
    virtual bool Save(const PlayerData& data) = 0;
    // Writes data as the slot the next load reads first and replaced as the other one,
    // the backup (an imported game over the one it replaces); replaced is also kept
    // under ReplacedKey, which no other save writes, in place of a game kept before.
    // False (logged) when nothing was written.
    virtual bool SaveReplacing(const PlayerData& data, const PlayerData& replaced) = 0;
    // Writes the kept replaced game back as the game (both slots) and forgets the kept
    // copy. False (logged) when nothing was written.
    virtual bool SaveBringingBack(const PlayerData& data) = 0;
    // Deletes both slots and sets PreferenceSystem::IsDelete.
    virtual void DeleteSave() = 0;
    virtual std::vector<std::string> Locations() const = 0;
    // False when the slots can be read but not written (a read-only store).
    virtual bool CanWrite() const { return true; }
    // For a new game over slots that cannot be read: keeps a copy of everything they are
    // kept in, named with dateTag, and then empties them (IPreferenceStore::SetAsideDamaged).
    virtual platform::SetAsideResult SetAsideDamaged(std::string_view dateTag) = 0;

    // The game an import replaced, kept in the preference store for both strategies.
    static constexpr const char* ReplacedKey = "GameSaveBeforeImport";
    // The kept replaced game; nullopt when there is none or it cannot be read (logged).
    static std::optional<PlayerData> LoadReplaced();

    static PlayerData NewData();
    // An EditorMaster when file saves were asked for, a RootMaster otherwise.
    static std::unique_ptr<SLMaster> GetSLMaster();
    static void SetUseFileSaves(bool useFiles);
    static bool UseFileSaves();

protected:
    // The load of both strategies: the primary slot, else the backup slot. logName is
    // "Root" or "File"; the reads are done in order, only as far as needed.
    template <class ReadSlot>
    LoadResult LoadSlots(std::string_view logName, std::string_view primary,
                         std::string_view backup, ReadSlot&& read);

private:
    static bool TryParse(std::string_view logName, std::string_view slot,
                         const platform::PreferenceRead& read, LoadResult& result);
};

template <class ReadSlot>
LoadResult SLMaster::LoadSlots(std::string_view logName, std::string_view primary,
                               std::string_view backup, ReadSlot&& read) {
    LoadResult result;
    result.Locations = Locations();
    const platform::PreferenceRead first = read(primary);
    if (first.status == platform::PreferenceRead::Status::Missing) {
        const platform::PreferenceRead second = read(backup);
        if (second.status == platform::PreferenceRead::Status::Missing) {
            result.Outcome = LoadOutcome::NewGame;
            result.Data = NewData();
            return result;
        }
        if (TryParse(logName, primary, first, result)) return result;
        if (TryParse(std::string(logName) + " Backup", backup, second, result)) {
            result.Outcome = LoadOutcome::LoadedBackup;
            return result;
        }
    } else {
        if (TryParse(logName, primary, first, result)) return result;
        if (TryParse(std::string(logName) + " Backup", backup, read(backup), result)) {
            result.Outcome = LoadOutcome::LoadedBackup;
            return result;
        }
    }
    result.Outcome = LoadOutcome::Unreadable;
    result.Data = NewData();
    return result;
}

}  // namespace dino
