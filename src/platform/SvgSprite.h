#pragma once
// Turns an SVG document into a sprite: its viewBox gives the size (100 viewBox
// units = 1 world unit), and it is rasterised for the pixels the screen needs.
#include <optional>
#include <string>
#include <string_view>

#include "platform/IRenderer.h"
#include "platform/Sprite.h"

namespace dino::platform {

struct ViewBox {
    float width, height;
};

// The width and height of the root element's viewBox, when it has a valid one.
std::optional<ViewBox> ReadViewBox(std::string_view svg);

// Screen pixels per viewBox unit: 1 at the 1080x1920 reference.
float SvgPixelScale(Vec2 screen);

// Rasterises the document; logs and returns nothing when it cannot.
std::optional<Sprite> MakeSvgSprite(IRenderer& renderer, std::string name, std::string_view svg, Vec2 pivot,
                                    float pixelScale);

// Reads a file and makes its sprite.
std::optional<Sprite> LoadSvgSpriteFile(IRenderer& renderer, const std::string& path, Vec2 pivot, float pixelScale);

}  // namespace dino::platform
