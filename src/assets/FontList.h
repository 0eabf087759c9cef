#pragma once
// fonts/fonts.json: each font key of the game with the installed font files that may
// serve it, best first. Fonts are looked up on the system, never shipped.
#include <string>
#include <string_view>
#include <vector>

namespace dino {

class FontList {
public:
    struct Font {
        std::string key;
        std::vector<std::string> candidates;  // absolute paths
    };

    // {"<key>": ["/usr/share/fonts/...", ...], ...}. Entries that are not a plain key
    // with a list of absolute paths are skipped with a log line naming them.
    static FontList Parse(std::string_view text, std::string_view file);

    const std::vector<Font>& fonts() const { return fonts_; }
    // The first candidate that is an existing file, or "".
    static std::string Resolve(const Font& font);

private:
    std::vector<Font> fonts_;
};

}  // namespace dino
