#pragma once
// Text drawn by the browser's own canvas text: the game's fonts (subset to the
// characters its tables use) are handed to the page as FontFaces, and each line is
// drawn white (with its outline stroked around it) into a small canvas whose alpha
// comes back as the line's picture. The browser shapes every script, kerning and CJK
// included, at native speed, and the page carries no font rasteriser of its own.
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/IRenderer.h"

namespace dino::platform::web {

class WebFonts {
public:
    // Reads the font file and gives it to the page; the face of a collection is not
    // chosen here (the subset files hold one face each).
    void Register(const std::string& key, const std::string& path);
    bool Has(const std::string& key) const { return families_.contains(key); }
    // Goes up as fonts finish loading in the page: texts measured before are measured again.
    unsigned registered() const;
    Vec2 Measure(std::string_view key, float pixelSize, std::string_view text);
    // One line of white text, or its outline's shape when outline > 0. Kept until the
    // next call, in a buffer that keeps its room.
    const Pixels& RenderLine(std::string_view key, int pixelSize, std::string_view line,
                             int outline);

private:
    // The page's family for a key; unknown keys use "Default"'s; null when neither.
    const std::string* Family(std::string_view key) const;

    std::unordered_map<std::string, std::string> families_;
    std::string text_;  // NUL-terminated copy for the page, kept between calls
    Pixels line_;
};

}  // namespace dino::platform::web
