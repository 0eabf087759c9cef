#pragma once
// The one way the game reads a whole file: bounded, and only a regular file. A link to
// a device, a FIFO or a file of gigabytes planted in place of a small file would
// otherwise hang the start or fill the memory.
#include <cstddef>
#include <filesystem>
#include <string>

namespace dino::platform {

struct FileRead {
    enum class Status {
        Read,
        Missing,  // nothing there
        Refused,  // a link where none may be, not a regular file, or larger than allowed
        Failed,   // there, but the system would not open or read it
    };
    Status status = Status::Missing;
    std::string text;
    // Why it was not read, for the log.
    std::string problem;

    bool Ok() const { return status == Status::Read; }
};

// Files of the data folder are the game's own and never links; an install may link
// its files from elsewhere.
enum class Links { Refuse, Follow };

// Opens without waiting (a FIFO gives no data and does not block), reads a regular file
// of at most maxBytes whole. Anything else is refused with a log line naming the file;
// a missing file is not logged (it is often expected).
FileRead ReadSmallFile(const std::filesystem::path& path, size_t maxBytes,
                       Links links = Links::Refuse);

}  // namespace dino::platform
