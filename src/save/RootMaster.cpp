/*
 * Keeps the saved game in two entries of the preference store, with the stored flag
 * IsLoadBackupData telling which of them is read first. The three saving paths turn the game into
 * text before they touch the store, then hand the slots and the inverted flag to it as one batch.
 * Each successful save thus swaps the roles of the two keys. Loading passes a slot reader to the
 * shared LoadSlots, which tries the primary key and then the other.
 */
#include "save/RootMaster.h"

#include <array>

#include "platform/Log.h"
#include "save/PlayerDataJson.h"
#include "save/PreferenceSystem.h"

namespace dino {

using platform::Log;
using platform::PreferenceWrite;

const char* RootMaster::UseKey() {
    return PreferenceSystem::IsLoadBackupData() ? SaveKey2 : SaveKey1;
}

const char* RootMaster::UseKeyBackup() {
    // The mirror of UseKey for the same flag value. Both read the flag from the store on each
    // call, so a pair of keys is only consistent if no save comes between the two calls.
    return PreferenceSystem::IsLoadBackupData() ? SaveKey1 : SaveKey2;
}

LoadResult RootMaster::Load() {
    return LoadRoot(UseKey(), UseKeyBackup());
}

bool RootMaster::Save(const PlayerData& data) {
    return SaveRoot(UseKey(), UseKeyBackup(), data);
}

bool RootMaster::SaveReplacing(const PlayerData& data, const PlayerData& replaced) {
    const std::string text = PlayerDataJson::Write(data);
    const std::string backup = PlayerDataJson::Write(replaced);
    // An empty text means there is nothing fit to store. Leaving here keeps a slot from being
    // overwritten with it.
    if (text.empty() || backup.empty()) return false;
    // With the flag at 0, data goes to GameSave2, replaced goes to GameSave1 and the flag becomes
    // 1, so the next load starts with GameSave2. The keys are worked out while the batch is built,
    // before the flag changes.
    const bool flag = PreferenceSystem::IsLoadBackupData();
    // After the flip the next load reads today's backup key first. The backup slot is
    // written over by the next save; the kept key is not.
    const std::array changes{
        PreferenceWrite::String(UseKeyBackup(), text),
        PreferenceWrite::String(UseKey(), backup),
        PreferenceWrite::Int(PreferenceSystem::KeyIsLoadBackupData, flag ? 0 : 1),
        PreferenceWrite::String(ReplacedKey, backup),
    };
    if (PreferenceSystem::Store().Write(changes)) return true;
    Log::Error("Save Root: the store refused the replacing save; the slots are unchanged");
    return false;
}

bool RootMaster::SaveBringingBack(const PlayerData& data) {
    const std::string text = PlayerDataJson::Write(data);
    if (text.empty()) return false;
    const bool flag = PreferenceSystem::IsLoadBackupData();
    // Dropping the kept copy belongs to the same batch as writing the slots: if the store refuses,
    // the copy is still there for another try.
    const std::array changes{
        PreferenceWrite::String(UseKey(), text),
        PreferenceWrite::String(UseKeyBackup(), text),
        PreferenceWrite::Int(PreferenceSystem::KeyIsLoadBackupData, flag ? 0 : 1),
        PreferenceWrite::Delete(ReplacedKey),
    };
    if (PreferenceSystem::Store().Write(changes)) return true;
    Log::Error("Save Root: the store refused to bring the kept game back; nothing changed");
    return false;
}

LoadResult RootMaster::LoadRoot(std::string_view key, std::string_view keyBackup) {
    platform::IPreferenceStore& store = PreferenceSystem::Store();
    // The reader runs only while LoadSlots does, so capturing the store by reference is enough,
    // and the backup slot is read only when it is needed.
    return LoadSlots("Root", key, keyBackup,
                     [&store](std::string_view slot) { return store.ReadString(slot); });
}

bool RootMaster::SaveRoot(std::string_view key, std::string_view keyBackup,
                          const PlayerData& data) {
    const std::string text = PlayerDataJson::Write(data);
    if (text.empty()) return false;
    // Both slots get the same text, yet the flag still flips: after a save at flag 0 the next load
    // starts with GameSave2, after one at flag 1 with GameSave1.
    const bool flag = PreferenceSystem::IsLoadBackupData();
    // Both slots and the flag commit together: a crash leaves the previous save whole.
    const std::array changes{
        PreferenceWrite::String(key, text),
        PreferenceWrite::String(keyBackup, text),
        PreferenceWrite::Int(PreferenceSystem::KeyIsLoadBackupData, flag ? 0 : 1),
    };
    if (PreferenceSystem::Store().Write(changes)) return true;
    Log::Error("Save Root {}: the store refused the save; the slots are unchanged", key);
    return false;
}

void RootMaster::DeleteSave() {
    // Only the two slots are named here; the slot flag and the game kept under ReplacedKey are
    // left alone.
    const std::array changes{PreferenceWrite::Delete(SaveKey1), PreferenceWrite::Delete(SaveKey2)};
    PreferenceSystem::Store().Write(changes);
    PreferenceSystem::IsDelete = true;
}

std::vector<std::string> RootMaster::Locations() const {
    const std::string location = PreferenceSystem::Store().Location();
    // Both slots share one store and so one location; the key in parentheses tells them apart.
    return {location + " (" + SaveKey1 + ")", location + " (" + SaveKey2 + ")"};
}

bool RootMaster::CanWrite() const {
    return PreferenceSystem::Store().IsWritable();
}

platform::SetAsideResult RootMaster::SetAsideDamaged(std::string_view dateTag) {
    return PreferenceSystem::Store().SetAsideDamaged(dateTag);
}

}  // namespace dino
