#pragma once
// The browser's renderer: the game's SoftwareCanvas, shown on the page's <canvas> by
// putImageData, only the rectangles that changed. SVG pictures were rasterised when the
// page was built, at the sizes of the canvas's height bucket (their files are named
// by RasterFileName); PNG files are decoded by stb_image and text is the browser's.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/CanvasTexts.h"
#include "platform/DrawList.h"
#include "platform/IRenderer.h"
#include "platform/SoftwareCanvas.h"
#include "platform/web/WebFonts.h"

namespace dino::platform::web {

class WebRenderer final : public IRenderer {
public:
    // A canvas of width x height pixels; the pictures of its height are in rasterFolder.
    WebRenderer(int width, int height, std::string rasterFolder);

    Vec2 OutputSize() const override;
    SvgRasterizer Rasterizer() const override;
    TextureId CreateTexture(const Pixels& pixels) override { return canvas_.Add(pixels); }
    TextureId LoadImageFile(const std::string& path) override;
    Vec2 TextureSize(TextureId id) const override { return canvas_.Size(id); }
    void DestroyTexture(TextureId id) override { canvas_.Remove(id); }
    void RegisterFont(const std::string& key, const std::string& path, int face) override;
    bool HasFont(const std::string& key) const override { return fonts_.Has(key); }
    unsigned FontsRegistered() const override { return fonts_.registered(); }
    void BeginFrame(Color clear) override;
    bool KeepsFrame() const override { return true; }
    void BeginRegions(Color clear, std::span<const Rect> regions) override;
    void DrawTexture(TextureId id, const Rect& src, const Rect& dst, float angle, Vec2 pivot,
                     Color tint, bool flipX) override;
    void FillRect(const Rect& dst, Color color) override { canvas_.Fill(dst, color); }
    void SetClip(const Rect* clip) override { canvas_.SetClip(clip); }
    void DrawText(const TextDraw& text) override;
    Vec2 MeasureText(std::string_view font, float pixelSize, std::string_view text) override;
    void EndFrame() override;
    bool SaveScreenshot(const std::string& path) override;

private:
    // Copies a rectangle of the canvas into the page's byte order (RGBA) and shows it.
    void Show(int x0, int y0, int x1, int y1);

    SoftwareCanvas canvas_;
    WebFonts fonts_;
    CanvasTexts texts_;
    int64_t frame_ = 0;
    std::vector<uint8_t> rgba_;  // the canvas in the page's byte order
    std::array<Rect, DrawList::MaxRegions> regions_{};
    size_t regionCount_ = 0;
    bool wholeFrame_ = true;
};

}  // namespace dino::platform::web
