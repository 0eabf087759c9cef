#pragma once
// A folder of SVG sprites, rasterised once when the atlas loads, at the resolution the
// screen needs: 100 viewBox units are one world unit, 100 px at 1920 px screen height.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/Asset.h"
#include "platform/Sprite.h"

namespace dino {
namespace platform {
class IRenderer;
}

struct SvgHeader;

class SpriteAtlas : public Asset {
public:
    static constexpr float ReferenceHeight = 1920.0f;
    static constexpr float UnitsPerWorldUnit = 100.0f;
    static constexpr int MaxTextureSide = 4096;

    SpriteAtlas(std::string name, std::vector<platform::Sprite> sprites);

    // Every "*.svg" of the folder, by file name. A sprite whose SVG cannot be read or
    // has no usable viewBox is left out with a log line; the rest still load.
    static std::unique_ptr<SpriteAtlas> LoadFolder(std::string name, const std::string& folder,
                                                   platform::IRenderer& renderer);

    // One sprite from its SVG text, outside any atlas (the loading screen's own pictures);
    // the pixels of `file` come from the start-up's workers when they made them already.
    static std::optional<platform::Sprite> MakeSprite(std::string name, std::string_view svg,
                                                      platform::IRenderer& renderer,
                                                      platform::Vec2 defaultPivot,
                                                      const std::filesystem::path& file);

    // Null when the atlas has no sprite of that name.
    const platform::Sprite* GetSprite(std::string_view spriteName) const;
    const std::vector<platform::Sprite>& sprites() const { return sprites_; }

    // Pixel side of a texture for a canvas side in viewBox units, on a screen of that
    // height: 1..MaxTextureSide.
    static int RasterSide(float viewBoxSide, float screenHeight);
    // Where a sprite of this atlas stands when its SVG names no pivot: creatures on
    // their feet, boxes on their bottom, everything else on its centre.
    static platform::Vec2 DefaultPivot(std::string_view atlasName);

private:
    static platform::Sprite Assemble(std::string name, const SvgHeader& header, int w, int h,
                                     platform::TextureId texture, platform::Vec2 defaultPivot);
    std::vector<platform::Sprite> sprites_;  // sorted by name
};

}  // namespace dino
