/*
 * Turns SVG text into a world-sized sprite with its own texture. The file loader reads the bytes
 * and hands them to MakeSvgSprite, which takes the size from ReadViewBox, picks a pixel size and
 * lets the renderer rasterise. A failing step ends the chain with an empty optional, so a returned
 * sprite has a loaded texture.
 */
#include "platform/SvgSprite.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Log.h"

namespace dino::platform {

std::optional<ViewBox> ReadViewBox(std::string_view svg) {
    const auto tag = svg.find("<svg");
    if (tag == std::string_view::npos) return std::nullopt;
    const auto close = svg.find('>', tag);
    const std::string_view head = svg.substr(tag, close == std::string_view::npos ? svg.size() - tag : close - tag);
    const auto at = head.find("viewBox=");
    // "viewBox=" is 8 characters, so the quote sits at at + 8 and the values begin at at + 9; this
    // test keeps both positions inside head.
    if (at == std::string_view::npos || at + 9 >= head.size()) return std::nullopt;
    const char quote = head[at + 8];
    const auto end = head.find(quote, at + 9);
    if ((quote != '"' && quote != '\'') || end == std::string_view::npos) return std::nullopt;
    std::string values(head.substr(at + 9, end - at - 9));
    std::replace(values.begin(), values.end(), ',', ' ');
    std::istringstream in(values);
    float x, y, w, h;
    if (!(in >> x >> y >> w >> h)) return std::nullopt;
    // The origin x and y must parse but are dropped; only a finite, positive width and height of
    // at most 100000 count.
    if (!std::isfinite(w) || !std::isfinite(h) || w <= 0 || h <= 0 || w > 100000 || h > 100000) return std::nullopt;
    return ViewBox{w, h};
}

float SvgPixelScale(Vec2 screen) { return screen.y / 1920.0f; }

std::optional<Sprite> MakeSvgSprite(IRenderer& renderer, std::string name, std::string_view svg, Vec2 pivot,
                                    float pixelScale) {
    const auto box = ReadViewBox(svg);
    if (!box) {
        Log::Error("Sprite {} has no valid viewBox", name);
        return std::nullopt;
    }
    // A 200 unit wide box at scale 0.5 asks for 100 pixels; the clamp keeps a tiny scale from
    // rounding to zero.
    const int w = std::clamp(static_cast<int>(std::lround(box->width * pixelScale)), 1, 4096);
    const int h = std::clamp(static_cast<int>(std::lround(box->height * pixelScale)), 1, 4096);
    const TextureId tex = renderer.LoadSvg(svg, w, h);
    if (tex == NoTexture) {
        Log::Error("Sprite {} could not be rasterised", name);
        return std::nullopt;
    }
    const Vec2 real = renderer.TextureSize(tex);
    Sprite s;
    s.name = std::move(name);
    s.texture = tex;
    s.source = {0, 0, real.x, real.y};
    s.pivot = pivot;
    // The world size comes from the viewBox and not from the texture, so pixelScale changes
    // sharpness only: 200 units are 2 world units at any resolution.
    s.size = {box->width / 100.0f, box->height / 100.0f};
    return s;
}

std::optional<Sprite> LoadSvgSpriteFile(IRenderer& renderer, const std::string& path, Vec2 pivot, float pixelScale) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Cannot read sprite file {}", path);
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return MakeSvgSprite(renderer, std::filesystem::path(path).stem().string(), text.str(), pivot, pixelScale);
}

}  // namespace dino::platform
