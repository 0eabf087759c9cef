/*
 * Picks the data folder and decides whether it can be used, returning either a root or a text that
 * says why not. Find takes a chosen folder alone, or passes the Candidates to Choose, which stops
 * at the first one holding tables. Both end in Use, which checks the version stamp and then the
 * manifest. A folder refused there ends the search; later candidates are not tried.
 */
#include "assets/AssetFolder.h"

#include <fmt/format.h>

#include <algorithm>
#include <system_error>

#include "assets/ReadFile.h"
#include "platform/Log.h"

namespace dino {

namespace fs = std::filesystem;

namespace {

bool HoldsData(const fs::path& folder) {
    // The error code overload keeps a missing or unreadable path from throwing; it counts as
    // holding no data.
    std::error_code ec;
    return fs::is_directory(folder / "tables", ec);
}

// Editors on some systems start a text with a byte-order mark.
std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view Mark = "\xEF\xBB\xBF";
    // Left in place, the mark would become part of the version or of the manifest's first name,
    // and neither would match.
    if (text.starts_with(Mark)) text.remove_prefix(Mark.size());
    return text;
}

// The version the folder was installed for, or "" for an unstamped development copy.
std::string StampedVersion(const fs::path& folder) {
    constexpr size_t MaxVersionBytes = 256;
    const platform::FileRead read =
        platform::ReadSmallFile(folder / "VERSION", MaxVersionBytes, platform::Links::Follow);
    if (!read.Ok()) return {};
    const std::string_view text = WithoutByteOrderMark(read.text);
    // Only the first line counts: "1.2\r\n" gives "1.2". Without a line end, substr takes the
    // whole text.
    return std::string(text.substr(0, text.find_first_of("\r\n")));
}

// The files an installed folder lists in its MANIFEST that are not there; none for a
// development copy, which has no list.
std::vector<std::string> MissingFiles(const fs::path& folder) {
    std::string read;
    std::vector<std::string> missing;
    if (!ReadFile(folder / "MANIFEST", read)) return missing;
    const std::string_view text = WithoutByteOrderMark(read);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // A last line without a newline runs to the end of the text; start then lands past the
        // size and ends the loop.
        if (end == std::string::npos) end = text.size();
        std::string name(text.substr(start, end - start));
        if (name.ends_with('\r')) name.pop_back();
        start = end + 1;
        std::error_code ec;
        if (!name.empty() && !fs::is_regular_file(folder / name, ec)) missing.push_back(name);
    }
    return missing;
}

AssetFolder Use(const fs::path& folder, std::string_view version) {
    const std::string stamped = StampedVersion(folder);
    // Checked before the manifest, so a folder of another version is reported as that and not as
    // lacking files.
    if (!stamped.empty() && stamped != version)
        return {{},
                fmt::format("The game data in\n{}\nis for version {}; this is version {}.",
                            folder.string(), stamped, version)};
    if (const auto missing = MissingFiles(folder); !missing.empty())
        return {{},
                fmt::format("The game data in\n{}\nlacks {} of its files, like\n{}",
                            folder.string(), missing.size(), missing.front())};
    platform::Log::Info("Game data from {}", folder.string());
    return {folder, {}};
}

}  // namespace

AssetFolder AssetFolder::Find(const fs::path& chosen, const fs::path& executable,
                              std::string_view version) {
    if (chosen.empty()) return Choose(Candidates(executable), version);
    std::error_code ec;
    // Made absolute so that the root still holds if the working directory changes later.
    const fs::path folder = fs::absolute(chosen, ec);
    if (ec || !HoldsData(folder)) return {{}, fmt::format("No game data in\n{}", chosen.string())};
    return Use(folder, version);
}

AssetFolder AssetFolder::Choose(const std::vector<fs::path>& candidates, std::string_view version) {
    for (const fs::path& folder : candidates)
        if (HoldsData(folder)) return Use(folder, version);
    std::string looked = "No game data found. Looked in:";
    for (const fs::path& folder : candidates) looked += "\n" + folder.string();
    return {{}, looked};
}

std::vector<fs::path> AssetFolder::Candidates(const fs::path& executable) {
    std::vector<fs::path> candidates;
    // A binary installed in its own prefix finds that folder twice.
    auto add = [&](fs::path folder) {
        // Paths are compared by spelling, so the share path below is normalised:
        // /usr/bin/../share/dinolaps becomes /usr/share/dinolaps and can equal the install folder.
        if (std::find(candidates.begin(), candidates.end(), folder) == candidates.end())
            candidates.push_back(std::move(folder));
    };
    const fs::path dir = executable.parent_path();
    add(dir / "assets");
    add((dir / ".." / "share" / "dinolaps").lexically_normal());
#ifdef DINO_INSTALL_DATADIR
    add(DINO_INSTALL_DATADIR);
#endif
#ifdef DINO_DEV_ASSETS
    add(DINO_DEV_ASSETS);
#endif
    return candidates;
}

fs::path AssetFolder::RunningExecutable(const char* argv0) {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // With neither /proc nor argv0 the result is empty, and Candidates then starts with "assets"
    // relative to the working directory.
    if (ec && argv0) exe = fs::absolute(argv0, ec);
    return exe;
}

}  // namespace dino
