#pragma once
// fonts/fonts.json: each font key of the game with the installed font files that may
// serve it, best first. Fonts are looked up on the system, never shipped. A candidate is
// a path, or {"file": path, "face": n} for one face of a font collection (.ttc).
#include <string>
#include <string_view>
#include <vector>

namespace dino {

class FontList {
public:
    struct File {
        std::string path;  // absolute
        int face = 0;
        bool operator==(const File&) const = default;
    };
    struct Font {
        std::string key;
        std::vector<File> candidates;
    };

    // {"<key>": ["/usr/share/fonts/...", {"file": "...", "face": 2}, ...], ...}. Entries that
    // are not a plain key with a list of absolute paths are skipped with a log line.
    static FontList Parse(std::string_view text, std::string_view file);

    const std::vector<Font>& fonts() const { return fonts_; }
    // The first candidate that is an existing file; an empty path when none is.
    static File Resolve(const Font& font);

private:
    std::vector<Font> fonts_;
};

}  // namespace dino
