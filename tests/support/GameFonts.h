#pragma once
// A software renderer with the game's fonts registered under their keys, as the asset
// catalogue registers them: for tests of text drawing without booting the game.
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "assets/FontList.h"
#include "platform/sdl/SoftwareRenderer.h"

namespace dino::test {

inline std::unique_ptr<platform::sdl::SoftwareRenderer> RendererWithGameFonts(int width,
                                                                              int height) {
    auto renderer = platform::sdl::SoftwareRenderer::Create(width, height);
    std::ifstream in(std::string(DINO_SOURCE_ASSETS) + "/fonts/fonts.json");
    std::stringstream text;
    text << in.rdbuf();
    const FontList list = FontList::Parse(text.str(), "fonts.json");
    for (const FontList::Font& font : list.fonts()) {
        const FontList::File file = FontList::Resolve(font);
        if (!file.path.empty()) renderer->RegisterFont(font.key, file.path, file.face);
    }
    return renderer;
}

}  // namespace dino::test
