/*
 * Answers where the player's data lives, working the default out at the first Get and keeping it
 * until Set or Reset.
 */
#include "save/DataFolder.h"

#include <cstdlib>
#include <optional>
#include <system_error>

namespace dino {

namespace {

// A static inside the function is built on first use, so other static initialisers can call it.
std::optional<std::filesystem::path>& Chosen() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

std::filesystem::path DesktopDefault() {
    // Only absolute XDG paths count, as the base-directory rules say.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return std::filesystem::path(xdg) / "dinolaps";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/')
        return std::filesystem::path(home) / ".local" / "share" / "dinolaps";
    std::error_code ec;
    // If the current folder cannot be read, the path is empty and the result is the relative
    // "dinolaps-data".
    return std::filesystem::current_path(ec) / "dinolaps-data";
}

}  // namespace

std::filesystem::path DataFolder::Get() {
    if (!Chosen()) Chosen() = DesktopDefault();
    return *Chosen();
}

void DataFolder::Set(std::filesystem::path folder) {
    Chosen() = std::move(folder);
}

void DataFolder::Reset() {
    Chosen().reset();
}

}  // namespace dino
