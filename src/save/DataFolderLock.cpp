#include "save/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/Log.h"

namespace dino {

using platform::Log;

namespace {

// The lock file is never followed out of the folder, and a FIFO in its place does not
// block the open. A read-only folder still lets an existing file be locked.
int OpenLockFile(const std::filesystem::path& file) {
    constexpr int Flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | Flags, 0644);
    if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = ::open(file.c_str(), O_RDONLY | Flags);
    return fd;
}

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path file = folder / FileName;
    fd_ = OpenLockFile(file);
    if (fd_ < 0) {
        Log::Error("Cannot open {} to guard the data folder: {}; the game runs unguarded",
                   file.string(), std::strerror(errno));
        return;
    }
    struct stat st {};
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
        Log::Error("{} is not a regular file; the game runs unguarded", file.string());
        return;
    }
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno == EWOULDBLOCK) {
            state_ = State::HeldElsewhere;
            Log::Error("The data folder {} is in use by another running game", folder.string());
        } else {
            Log::Error("Cannot lock {}: {}; the game runs unguarded", file.string(),
                       std::strerror(errno));
        }
        return;
    }
    state_ = State::Held;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace dino
