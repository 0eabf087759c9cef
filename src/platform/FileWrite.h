#pragma once
// The one way the game writes a file: never through a link or a file someone planted.
// A new file is made exclusively (O_EXCL, no link followed) under a name no one else
// uses, filled, flushed to the disk and then renamed over the target, so a crash
// leaves the old file or the new one, never half of one.
#include <filesystem>
#include <string>
#include <string_view>

namespace dino::platform {

struct FileWrite {
    enum class Status {
        Written,
        NameTaken,  // CreateNewFile and CopyToNewFile: something is there already
        Failed,
    };
    Status status = Status::Failed;
    // Why nothing was written, for the log and messages.
    std::string error;

    bool Ok() const { return status == Status::Written; }
};

// Whether a write waits for the disk. Only a file that is checked when read and may be
// lost (a cache) skips it: after a crash it may be whole, empty or cut.
enum class Flush { ToDisk, Later };

// Replaces path with bytes (a link at path is replaced, not followed). On failure path
// is as it was and no temporary file is left.
FileWrite ReplaceFile(const std::filesystem::path& path, std::string_view bytes,
                      Flush flush = Flush::ToDisk);

// Makes path new with bytes; never replaces or follows what is at path.
FileWrite CreateNewFile(const std::filesystem::path& path, std::string_view bytes);

// Adds bytes at the end of the regular file at path, made when missing: for logs that
// only grow. A link or anything but a regular file at path is refused.
FileWrite AppendToFile(const std::filesystem::path& path, std::string_view bytes);

// Copies the regular file from (not followed when a link) to a new file at to, in
// pieces: the copy may be large. On failure no part of the copy is left.
FileWrite CopyToNewFile(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace dino::platform
