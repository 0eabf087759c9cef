#pragma once
// Where the game's data folder is. The folder given on the command line wins;
// otherwise the first of: next to the binary, the installed data folder
// (<prefix>/share/dinolaps, found from the binary first so a moved prefix works),
// the source tree of a development build. A folder counts when it holds the
// tables. An installed folder is refused rather than half-loaded when it is stamped
// with another version (its VERSION file) or lacks a file its MANIFEST lists.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace dino {

struct AssetFolder {
    std::filesystem::path root;  // empty when no folder can be used
    std::string problem;         // why not, with every place looked; empty when root is set

    // The folder the player chose (--assets), or the first candidate that holds data.
    static AssetFolder Find(const std::filesystem::path& chosen,
                            const std::filesystem::path& executable, std::string_view version);
    static AssetFolder Choose(const std::vector<std::filesystem::path>& candidates,
                              std::string_view version);
    // The places looked in, in order, for the binary at this path.
    static std::vector<std::filesystem::path> Candidates(const std::filesystem::path& executable);
    // The running binary, through /proc; argv[0] where /proc is not there.
    static std::filesystem::path RunningExecutable(const char* argv0);
};

}  // namespace dino
