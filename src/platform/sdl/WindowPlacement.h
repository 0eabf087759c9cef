#pragma once
// The window's size and whether it was fullscreen, kept between runs in a small
// file of the data folder. A file that is missing or does not read gives nothing,
// and the window opens at the size of the play field.
#include <filesystem>
#include <optional>

namespace dino::platform::sdl {

struct WindowPlacement {
    int width = 0, height = 0;
    bool fullscreen = false;

    static std::optional<WindowPlacement> Load(const std::filesystem::path& file);
    // Written beside and renamed over the old file, so a crash leaves one whole file.
    bool Save(const std::filesystem::path& file) const;
};

}  // namespace dino::platform::sdl
