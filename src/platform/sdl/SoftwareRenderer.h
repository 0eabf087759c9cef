#pragma once
// The headless renderer: the screen is a SoftwareCanvas in memory, pictures come from
// SDL_image and SDL_ttf, and screenshots are PNG files of the canvas. It needs no
// display and draws the same frame byte for byte on every run.
#include <memory>
#include <string>
#include <vector>

#include "platform/IRenderer.h"
#include "platform/SoftwareCanvas.h"
#include "platform/sdl/SdlMedia.h"

namespace dino::platform::sdl {

class SoftwareRenderer : public IRenderer {
public:
    static std::unique_ptr<SoftwareRenderer> Create(int width, int height);
    ~SoftwareRenderer() override = default;

    Vec2 OutputSize() const override;
    SvgRasterizer Rasterizer() const override;
    TextureId CreateTexture(const Pixels& pixels) override { return canvas_.Add(pixels); }
    TextureId LoadImageFile(const std::string& path) override;
    Vec2 TextureSize(TextureId id) const override { return canvas_.Size(id); }
    void DestroyTexture(TextureId id) override { canvas_.Remove(id); }
    void RegisterFont(const std::string& key, const std::string& path, int face) override;
    bool HasFont(const std::string& key) const override;
    unsigned FontsRegistered() const override { return fonts_.registered(); }
    void BeginFrame(Color clear) override;
    void DrawTexture(TextureId id, const Rect& src, const Rect& dst, float angle, Vec2 pivot,
                     Color tint, bool flipX) override;
    void FillRect(const Rect& dst, Color color) override { canvas_.Fill(dst, color); }
    void SetClip(const Rect* clip) override { canvas_.SetClip(clip); }
    void DrawText(const TextDraw& text) override;
    Vec2 MeasureText(std::string_view font, float pixelSize, std::string_view text) override;
    void EndFrame() override;
    bool SaveScreenshot(const std::string& path) override;

    const SoftwareCanvas& canvas() const { return canvas_; }

private:
    SoftwareRenderer(int width, int height) : canvas_(width, height) {}

    SoftwareCanvas canvas_;
    FontBook fonts_;
    TextCache<TextureId> texts_;
    std::vector<TextureId> spareTexts_;  // pictures of forgotten texts, kept for new ones
    int64_t frame_ = 0;
};

}  // namespace dino::platform::sdl
