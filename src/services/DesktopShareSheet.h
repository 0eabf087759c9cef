#pragma once
// The desktop's stand-in for a phone's share sheet: the shared picture stays in the
// user data folder, its path goes to the log and the clipboard, and a toast tells
// the player where it is.
#include <filesystem>

namespace dino {

class DesktopShareSheet {
public:
    static void Share(const std::filesystem::path& file);
};

}  // namespace dino
