/*
 * Writes files so that a failure is reported and a half-written new file does not stay behind.
 * ReplaceFile, CreateNewFile and CopyToNewFile share FillNew, which creates the file exclusively,
 * fills it, flushes it if asked and removes it on an error. ReplaceFile fills a temporary file and
 * renames it over the target, so the old contents stay in place until the new ones are complete.
 * AppendToFile works on the existing file instead and does not flush it.
 */
#include "platform/FileWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "platform/Log.h"

namespace dino::platform {

namespace {

constexpr mode_t FileMode = 0644;

std::string Why(const char* what, const std::filesystem::path& path, int error) {
    return fmt::format("{} {}: {}", what, path.string(), std::strerror(error));
}

FileWrite Failed(std::string error) {
    return {FileWrite::Status::Failed, std::move(error)};
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A write may take fewer bytes than offered; the rest goes in the next round.
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// The rename or the new name reaches the disk with its folder.
void SyncFolder(const std::filesystem::path& path) {
    // A bare file name has no parent path, so its folder is the current one.
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Flushing the folder is best effort: the file is already in place, and a failure here does
    // not change the result.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

int CreateExclusive(const std::filesystem::path& path) {
    // O_EXCL makes the open fail when the name exists, even as a link, so an existing file is
    // never opened or cut short here.
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, FileMode);
}

// Fills a new file by fill(fd); on any failure the file is removed again.
template <class Fill>
FileWrite FillNew(const std::filesystem::path& path, Fill&& fill, Flush flush = Flush::ToDisk) {
    const int fd = CreateExclusive(path);
    if (fd < 0) {
        const int error = errno;
        // Told apart from other failures so that ReplaceFile can try another name. Nothing was
        // created, so nothing is removed.
        if (error == EEXIST) return {FileWrite::Status::NameTaken, Why("create", path, error)};
        return Failed(Why("create", path, error));
    }
    // The filler returns an empty string for success, otherwise the message of what went wrong.
    std::string error = fill(fd);
    if (error.empty() && flush == Flush::ToDisk && ::fsync(fd) != 0)
        error = Why("flush", path, errno);
    // The file is closed whatever happened before, and a close error is kept only when there is no
    // earlier one.
    if (::close(fd) != 0 && error.empty()) error = Why("close", path, errno);
    if (!error.empty()) {
        ::unlink(path.c_str());
        return Failed(std::move(error));
    }
    return {FileWrite::Status::Written, {}};
}

// A name beside path that this process has not used: the process id and a count. The
// exclusive create refuses one that is there anyway.
std::filesystem::path TemporaryName(const std::filesystem::path& path) {
    static std::atomic<unsigned> count{0};
    std::filesystem::path temp = path;
    // For save.json in process 1234 the first name is save.json.1234-0.tmp and the next one used
    // ends in 1234-1.tmp. The count is atomic, so threads get different names.
    temp += fmt::format(".{}-{}.tmp", ::getpid(), count.fetch_add(1));
    return temp;
}

}  // namespace

FileWrite ReplaceFile(const std::filesystem::path& path, std::string_view bytes, Flush flush) {
    constexpr int Tries = 16;
    for (int i = 0; i < Tries; ++i) {
        // The temporary file lies in the target's own folder, because a rename cannot cross file
        // systems.
        const std::filesystem::path temp = TemporaryName(path);
        FileWrite written = FillNew(
            temp,
            [&](int fd) { return WriteAll(fd, bytes) ? std::string() : Why("write", temp, errno); },
            flush);
        // A file left by an earlier process with the same id can hold the name; the next round
        // takes a new count.
        if (written.status == FileWrite::Status::NameTaken) continue;
        if (!written.Ok()) return written;
        if (::rename(temp.c_str(), path.c_str()) != 0) {
            const int error = errno;
            ::unlink(temp.c_str());
            return Failed(Why("rename over", path, error));
        }
        // The contents were flushed before the rename, so the name does not reach the disk ahead
        // of them; flushing the folder then makes the rename itself last.
        if (flush == Flush::ToDisk) SyncFolder(path);
        return written;
    }
    return Failed(fmt::format("no free temporary name beside {}", path.string()));
}

FileWrite CreateNewFile(const std::filesystem::path& path, std::string_view bytes) {
    // The name is the caller's choice, so a taken one is returned as NameTaken and not retried.
    FileWrite written = FillNew(path, [&](int fd) {
        return WriteAll(fd, bytes) ? std::string() : Why("write", path, errno);
    });
    if (written.Ok()) SyncFolder(path);
    return written;
}

FileWrite AppendToFile(const std::filesystem::path& path, std::string_view bytes) {
    // O_APPEND puts each write at the current end of the file. O_NONBLOCK keeps the open from
    // waiting on a FIFO, which the check below then turns away.
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
               FileMode);
    if (fd < 0) return Failed(Why("open", path, errno));
    struct stat st {};
    std::string error;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        error = fmt::format("{} is not a regular file", path.string());
    else if (!WriteAll(fd, bytes))
        error = Why("write", path, errno);
    ::close(fd);
    // Bytes written before the error stay in the file.
    if (!error.empty()) return Failed(std::move(error));
    return {FileWrite::Status::Written, {}};
}

FileWrite CopyToNewFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    const int source = ::open(from.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (source < 0) return Failed(Why("open", from, errno));
    struct stat st {};
    if (::fstat(source, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(source);
        return Failed(fmt::format("{} is not a regular file", from.string()));
    }
    // Copies in blocks of up to 65536 bytes, so the file's size does not matter for memory: 150000
    // bytes go as 65536, 65536 and 18928 when each read fills its block. A read of 0 ends the
    // copy.
    FileWrite written = FillNew(to, [&](int fd) {
        char buffer[64 * 1024];
        while (true) {
            const ssize_t n = ::read(source, buffer, sizeof buffer);
            if (n < 0) {
                if (errno == EINTR) continue;
                return Why("read", from, errno);
            }
            if (n == 0) return std::string();
            if (!WriteAll(fd, {buffer, static_cast<size_t>(n)})) return Why("write", to, errno);
        }
    });
    ::close(source);
    if (written.Ok()) SyncFolder(to);
    return written;
}

}  // namespace dino::platform
