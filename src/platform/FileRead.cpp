/*
 * Reads a whole small file into a string after checking on the open descriptor that it is a
 * regular file within the size bound. The outcome comes back as a status: Refuse and Fail also log
 * the reason, while a missing file returns quietly. The size is checked again during the read,
 * since the file may grow after the stat.
 */
#include "platform/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/Log.h"

namespace dino::platform {

namespace {

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor twice.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

FileRead Refuse(const std::filesystem::path& path, std::string problem) {
    // Logged before the text is moved into the result.
    Log::Error("Refused to read {}: {}", path.string(), problem);
    return {FileRead::Status::Refused, {}, std::move(problem)};
}

FileRead Fail(const std::filesystem::path& path, const char* what, int error) {
    std::string problem = fmt::format("{}: {}", what, std::strerror(error));
    Log::Error("Cannot read {}: {}", path.string(), problem);
    return {FileRead::Status::Failed, {}, std::move(problem)};
}

}  // namespace

FileRead ReadSmallFile(const std::filesystem::path& path, size_t maxBytes, Links links) {
    int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    if (links == Links::Refuse) flags |= O_NOFOLLOW;
    const Descriptor fd(::open(path.c_str(), flags));
    if (fd.get() < 0) {
        // Saved at once, because later calls may overwrite errno.
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) return {FileRead::Status::Missing, {}, "missing"};
        // When links are followed, ELOOP means too many of them in a row, which is an ordinary
        // failure.
        if (error == ELOOP && links == Links::Refuse)
            return Refuse(path, "it is a symbolic link, which is not followed here");
        return Fail(path, "open", error);
    }
    struct stat st {};
    // Asks the open descriptor, not the path, so the file checked is the file read even if the
    // name changes hands.
    if (::fstat(fd.get(), &st) != 0) return Fail(path, "stat", errno);
    if (!S_ISREG(st.st_mode)) return Refuse(path, fmt::format("it is {}", KindOf(st.st_mode)));
    if (static_cast<unsigned long long>(st.st_size) > maxBytes)
        return Refuse(path, fmt::format("it is {} bytes, more than the {} it can have", st.st_size,
                                        maxBytes));
    FileRead read{FileRead::Status::Read, {}, {}};
    // One byte past the bound tells a file that grew since the stat.
    read.text.resize(static_cast<size_t>(st.st_size) + 1);
    size_t have = 0;
    while (true) {
        // The buffer must have room before each read, since a read of zero bytes would look like
        // the end of the file. With a bound of 1000 and 100 bytes at the stat, a growing file gets
        // buffers of 101, 266, 596 and 1001 bytes, and is refused once the last one fills.
        if (have == read.text.size()) {
            if (have > maxBytes)
                return Refuse(path, fmt::format("it grew past the {} bytes it can have", maxBytes));
            read.text.resize(std::min(maxBytes + 1, have * 2 + 64));
        }
        const ssize_t n = ::read(fd.get(), read.text.data() + have, read.text.size() - have);
        if (n < 0) {
            if (errno == EINTR) continue;
            return Fail(path, "read", errno);
        }
        if (n == 0) break;
        have += static_cast<size_t>(n);
    }
    if (have > maxBytes)
        return Refuse(path, fmt::format("it grew past the {} bytes it can have", maxBytes));
    read.text.resize(have);
    return read;
}

}  // namespace dino::platform
