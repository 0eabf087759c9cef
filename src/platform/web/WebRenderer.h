#pragma once
// The browser's renderer: the game's SoftwareCanvas, shown on the page's <canvas> by
// putImageData, only the rectangles that changed. SVG pictures were rasterised when the
// page was built, at the sizes of the canvas's height bucket (their files are named
// by RasterFileName); PNG files are decoded by stb_image and text is the browser's.
#include <string>
#include <vector>

#include "platform/CanvasRenderer.h"
#include "platform/web/WebFonts.h"

namespace dino::platform::web {

class WebRenderer final : public CanvasRenderer {
public:
    // A canvas of width x height pixels; the pictures of its height are in rasterFolder.
    WebRenderer(int width, int height, std::string rasterFolder);

    SvgRasterizer Rasterizer() const override;
    TextureId LoadImageFile(const std::string& path) override;
    void RegisterFont(const std::string& key, const std::string& path, int face) override;
    bool HasFont(const std::string& key) const override { return fonts_.Has(key); }
    unsigned FontsRegistered() const override { return fonts_.registered(); }
    Vec2 MeasureText(std::string_view font, float pixelSize, std::string_view text) override;
    bool SaveScreenshot(const std::string& path) override;

private:
    const Pixels& RenderLine(std::string_view font, int pixelSize, std::string_view line,
                             int outline) override;
    void Present() override;
    // Copies a rectangle of the canvas into the page's byte order (RGBA) and shows it.
    void Show(int x0, int y0, int x1, int y1);

    WebFonts fonts_;
    std::vector<uint8_t> rgba_;  // the canvas in the page's byte order
};

}  // namespace dino::platform::web
