#include "save/EditorMaster.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/Log.h"
#include "save/PlayerDataJson.h"
#include "save/PreferenceSystem.h"

namespace dino {

using platform::Log;
using platform::PreferenceRead;

namespace {

PreferenceRead ReadFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        if (ec) return {PreferenceRead::Status::Failed, {}};
        return {PreferenceRead::Status::Missing, {}};
    }
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) return {PreferenceRead::Status::Failed, {}};
    std::ostringstream text;
    if (in.peek() != std::ifstream::traits_type::eof()) text << in.rdbuf();
    if (in.bad()) return {PreferenceRead::Status::Failed, {}};
    return {PreferenceRead::Status::Found, std::move(text).str()};
}

// Writes a sibling file, flushes it to the disk and renames it over path: a crash
// leaves either the old or the new file, never part of one.
bool WriteFileWhole(const std::filesystem::path& path, std::string_view text) {
    const std::string temporary = path.string() + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("Save File {}: {}", temporary, std::strerror(errno));
        return false;
    }
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        written += static_cast<size_t>(n);
    }
    const bool complete = written == text.size() && ::fsync(fd) == 0;
    const int savedErrno = errno;
    ::close(fd);
    if (!complete || ::rename(temporary.c_str(), path.c_str()) != 0) {
        Log::Error("Save File {}: {}", path.string(), std::strerror(complete ? errno : savedErrno));
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace

EditorMaster::EditorMaster(const std::filesystem::path& folder)
    : pathFile1_(folder / FileName1), pathFile2_(folder / FileName2) {}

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
    if (text.empty()) return false;
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    if (!WriteFileWhole(path, text)) return false;
    if (!WriteFileWhole(pathBackup, text)) return false;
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
    PreferenceSystem::SetIsLoadBackupData(!PreferenceSystem::IsLoadBackupData());
    if (!WriteFileWhole(UsePathBackup(), backup))
        Log::Error("Save File: the replaced game could not be kept as the backup");
    return true;
}

bool EditorMaster::SaveBringingBack(const PlayerData& data) {
    if (!Save(data)) return false;
    if (!PreferenceSystem::Store().DeleteKey(ReplacedKey))
        Log::Error("Save File: the kept game stays kept after it was brought back");
    return true;
}

void EditorMaster::DeleteFile(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    if (ec) Log::Error("Delete File {}: {}", path.string(), ec.message());
}

void EditorMaster::DeleteSave() {
    DeleteFile(pathFile1_);
    DeleteFile(pathFile2_);
    PreferenceSystem::IsDelete = true;
}

std::vector<std::string> EditorMaster::Locations() const {
    return {pathFile1_.string(), pathFile2_.string()};
}

}  // namespace dino
