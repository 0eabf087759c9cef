/*
 * Keeps the saved game in two files, one primary and one backup, and lets a flag in
 * PreferenceSystem say which is which. UsePath and UsePathBackup read that flag on every call, so
 * flipping it swaps the files' roles without moving any data. Each saving method writes whole
 * files first and flips the flag only after the file that becomes primary has been written.
 * Loading tries the primary and then the backup, and a damaged pair is deleted only after it has
 * been copied aside.
 */
#include "save/EditorMaster.h"

#include <unistd.h>

#include <system_error>

#include "platform/FileRead.h"
#include "platform/FileWrite.h"
#include "platform/Log.h"
#include "save/PlayerDataJson.h"
#include "save/PreferenceSystem.h"

namespace dino {

using platform::Log;
using platform::PreferenceRead;

namespace {

// A saved game is tens of kilobytes; a save code holds at most a megabyte of one.
constexpr size_t MaxSaveFileBytes = 16 * 1024 * 1024;

// Puts a file's result in the terms of a preference slot, which is what LoadSlots expects. Missing
// stays apart from Failed, so that an absent file can be told from one that could not be read.
PreferenceRead ReadFile(const std::filesystem::path& path) {
    platform::FileRead read = platform::ReadSmallFile(path, MaxSaveFileBytes);
    switch (read.status) {
        case platform::FileRead::Status::Read:
            return {PreferenceRead::Status::Found, std::move(read.text)};
        case platform::FileRead::Status::Missing:
            return {PreferenceRead::Status::Missing, {}};
        case platform::FileRead::Status::Refused:
        case platform::FileRead::Status::Failed:
            break;
    }
    return {PreferenceRead::Status::Failed, {}};
}

// A crash leaves either the old or the new file, never part of one.
bool WriteFileWhole(const std::filesystem::path& path, std::string_view text) {
    const platform::FileWrite written = platform::ReplaceFile(path, text);
    if (!written.Ok()) Log::Error("Save File {}: {}", path.string(), written.error);
    return written.Ok();
}

}  // namespace

EditorMaster::EditorMaster(const std::filesystem::path& folder)
    : pathFile1_(folder / FileName1), pathFile2_(folder / FileName2) {}

// With the flag clear this is file 1, with the flag set file 2. The reference names a member, so
// one taken before a flip still names the same file afterwards.
const std::filesystem::path& EditorMaster::UsePath() const {
    return PreferenceSystem::IsLoadBackupData() ? pathFile2_ : pathFile1_;
}

const std::filesystem::path& EditorMaster::UsePathBackup() const {
    return PreferenceSystem::IsLoadBackupData() ? pathFile1_ : pathFile2_;
}

LoadResult EditorMaster::Load() {
    return LoadFile(UsePath(), UsePathBackup());
}

bool EditorMaster::Save(const PlayerData& data) {
    return SaveFile(UsePath(), UsePathBackup(), data);
}

LoadResult EditorMaster::LoadFile(const std::filesystem::path& path,
                                  const std::filesystem::path& pathBackup) {
    // A missing primary file falls back to the backup file like any other failure:
    // an interrupted first write must not start a new game over the backup.
    return LoadSlots("File", path.string(), pathBackup.string(),
                     [](std::string_view slot) { return ReadFile(std::filesystem::path(slot)); });
}

bool EditorMaster::SaveFile(const std::filesystem::path& path,
                            const std::filesystem::path& pathBackup, const PlayerData& data) {
    const std::string text = PlayerDataJson::Write(data);
    // Tested before any file is touched, so a refusal leaves both files as they were.
    if (text.empty()) return false;
    std::error_code ec;
    // The error is not looked at here: if the folder is still missing, the write below fails and
    // is logged.
    std::filesystem::create_directories(path.parent_path(), ec);
    if (!WriteFileWhole(path, text)) return false;
    // If this write fails the flag stays put, so the next load still starts with the file that has
    // just received the new game.
    if (!WriteFileWhole(pathBackup, text)) return false;
    // Both files now hold the same text, so either may be primary. The flip makes saves alternate:
    // with the flag clear file 1 is written first, and the next save starts with file 2. It
    // happens whatever paths the caller passed.
    PreferenceSystem::SetIsLoadBackupData(!PreferenceSystem::IsLoadBackupData());
    return true;
}

bool EditorMaster::SaveReplacing(const PlayerData& data, const PlayerData& replaced) {
    const std::string text = PlayerDataJson::Write(data);
    const std::string backup = PlayerDataJson::Write(replaced);
    if (text.empty() || backup.empty()) return false;
    // Kept first: whatever happens to the files after this, the replaced game stays.
    if (!PreferenceSystem::Store().SetString(ReplacedKey, backup)) {
        Log::Error("Save File: the replaced game could not be kept; nothing was replaced");
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(UsePath().parent_path(), ec);
    // The new game goes where the next load looks first, and only then is it made the
    // primary: a failure in between leaves the replaced game primary.
    if (!WriteFileWhole(UsePathBackup(), text)) return false;
    // With the flag clear, the new game has just gone to file 2. The flip makes file 2 primary,
    // and UsePathBackup below then names file 1, which still holds the earlier save.
    PreferenceSystem::SetIsLoadBackupData(!PreferenceSystem::IsLoadBackupData());
    // A failure here is logged but does not fail the call: the new game is already primary, and
    // the replaced one is kept under ReplacedKey.
    if (!WriteFileWhole(UsePathBackup(), backup))
        Log::Error("Save File: the replaced game could not be kept as the backup");
    return true;
}

bool EditorMaster::SaveBringingBack(const PlayerData& data) {
    // The kept copy is deleted only after a successful save, so a failed one leaves it for another
    // try. A failed deletion still returns true, because the game itself is saved.
    if (!Save(data)) return false;
    if (!PreferenceSystem::Store().DeleteKey(ReplacedKey))
        Log::Error("Save File: the kept game stays kept after it was brought back");
    return true;
}

void EditorMaster::DeleteFile(const std::filesystem::path& path) {
    std::error_code ec;
    // Removing a file that does not exist sets no error, so an absent save is deleted without a
    // log line.
    std::filesystem::remove(path, ec);
    if (ec) Log::Error("Delete File {}: {}", path.string(), ec.message());
}

void EditorMaster::DeleteSave() {
    DeleteFile(pathFile1_);
    DeleteFile(pathFile2_);
    PreferenceSystem::IsDelete = true;
}

// Tries the numbers 1 to 100 until both files can be copied under the same one. The first number
// adds no suffix; with n = 2 the names end in "-2" before the extension.
platform::SetAsideResult EditorMaster::SetAsideDamaged(std::string_view dateTag) {
    constexpr int MostCopiesADay = 100;
    const std::filesystem::path folder = pathFile1_.parent_path();
    const auto copyOf = [&](const std::filesystem::path& file, int n) {
        std::string name = file.stem().string() + "-damaged-" + std::string(dateTag);
        if (n > 1) name += "-" + std::to_string(n);
        return folder / (name + file.extension().string());
    };
    for (int n = 1; n <= MostCopiesADay; ++n) {
        std::vector<std::filesystem::path> made;
        bool taken = false;
        std::string error;
        for (const std::filesystem::path& file : {pathFile1_, pathFile2_}) {
            std::error_code ec;
            // The status is that of the entry itself, not of a link's target. A missing file is
            // skipped; if both are missing, the call succeeds with an empty list of copies.
            if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) continue;
            const platform::FileWrite written = platform::CopyToNewFile(file, copyOf(file, n));
            if (written.Ok()) {
                made.push_back(copyOf(file, n));
                continue;
            }
            // Only a taken name makes the next number worth trying; any other failure ends the
            // whole attempt below.
            taken = written.status == platform::FileWrite::Status::NameTaken;
            error = written.error;
            break;
        }
        // The originals go only at this point, when each file that was found has its copy.
        if (error.empty()) {
            std::string copies;
            for (const std::filesystem::path& copy : made)
                copies += (copies.empty() ? "" : "\n") + copy.string();
            Log::Info("Save File: the damaged saved game was copied aside to {}", copies);
            DeleteFile(pathFile1_);
            DeleteFile(pathFile2_);
            return {true, copies};
        }
        // Takes back the copies of this round, so that a half-made pair is never left under a
        // number.
        for (const std::filesystem::path& part : made) ::unlink(part.c_str());
        if (!taken) {
            Log::Error("Save File: the damaged saved game could not be copied aside: {}", error);
            return {false, error};
        }
    }
    return {false,
            "there are too many copies of the saved game already today in " + folder.string()};
}

std::vector<std::string> EditorMaster::Locations() const {
    return {pathFile1_.string(), pathFile2_.string()};
}

}  // namespace dino
