#include "assets/SpriteAtlas.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "assets/ReadFile.h"
#include "assets/SvgHeader.h"
#include "platform/IRenderer.h"
#include "platform/Log.h"

namespace dino {

using platform::Log;
using platform::Sprite;
using platform::Vec2;

SpriteAtlas::SpriteAtlas(std::string name, std::vector<Sprite> sprites)
    : Asset(std::move(name)), sprites_(std::move(sprites)) {
    std::sort(sprites_.begin(), sprites_.end(),
              [](const Sprite& a, const Sprite& b) { return a.name < b.name; });
}

const Sprite* SpriteAtlas::GetSprite(std::string_view spriteName) const {
    auto it = std::lower_bound(sprites_.begin(), sprites_.end(), spriteName,
                               [](const Sprite& s, std::string_view n) { return s.name < n; });
    return it != sprites_.end() && it->name == spriteName ? &*it : nullptr;
}

int SpriteAtlas::RasterSide(float viewBoxSide, float screenHeight) {
    float side = std::round(viewBoxSide * screenHeight / ReferenceHeight);
    if (!(side >= 1.0f)) return 1;  // also NaN
    return side > MaxTextureSide ? MaxTextureSide : static_cast<int>(side);
}

Vec2 SpriteAtlas::DefaultPivot(std::string_view atlasName) {
    if (atlasName == "DinosaurSpriteAtlas" || atlasName == "box") return {0.5f, 0.0f};
    return {0.5f, 0.5f};
}

std::unique_ptr<SpriteAtlas> SpriteAtlas::LoadFolder(std::string name, const std::string& folder,
                                                     platform::IRenderer& renderer) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> files;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".svg")
            files.push_back(it->path());
    if (ec) {
        Log::Error("Atlas {}: cannot list {}: {}", name, folder, ec.message());
        return nullptr;
    }
    std::sort(files.begin(), files.end());

    const float screenHeight = renderer.OutputSize().y;
    const Vec2 defaultPivot = DefaultPivot(name);
    std::vector<Sprite> sprites;
    sprites.reserve(files.size());
    for (const auto& file : files) {
        std::string svg;
        if (!ReadFile(file, svg)) {
            Log::Error("Atlas {}: cannot read {}", name, file.string());
            continue;
        }
        std::string error;
        auto header = SvgHeader::Parse(svg, error);
        if (!header) {
            Log::Error("Atlas {}: sprite {} skipped: {}", name, file.filename().string(), error);
            continue;
        }
        const int w = RasterSide(header->viewBoxSize.x, screenHeight);
        const int h = RasterSide(header->viewBoxSize.y, screenHeight);
        Sprite sprite;
        sprite.name = file.stem().string();
        sprite.texture = renderer.LoadSvg(svg, w, h);
        if (sprite.texture == platform::NoTexture) {
            Log::Error("Atlas {}: sprite {} could not be rasterised", name, sprite.name);
            continue;
        }
        sprite.source = {0, 0, static_cast<float>(w), static_cast<float>(h)};
        sprite.pivot = header->pivot.value_or(defaultPivot);
        sprite.size = header->viewBoxSize / UnitsPerWorldUnit;
        sprites.push_back(std::move(sprite));
    }
    return std::make_unique<SpriteAtlas>(std::move(name), std::move(sprites));
}

}  // namespace dino
