#pragma once
// The folder that holds the player's data: $XDG_DATA_HOME/dinolaps, else
// ~/.local/share/dinolaps, unless the command line (--data-dir) or a test chose one.
#include <filesystem>

namespace dino {

class DataFolder {
public:
    static std::filesystem::path Get();
    static void Set(std::filesystem::path folder);
    // Back to the desktop default (tests).
    static void Reset();
};

}  // namespace dino
