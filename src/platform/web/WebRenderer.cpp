#include "platform/web/WebRenderer.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/RasterName.h"
#include "platform/web/PngFiles.h"

namespace dino::platform::web {

namespace {

// The rasteriser is a plain function (workers may hold it), so its folder is the
// process's: there is one canvas.
std::string& RasterFolder() {
    static std::string folder;
    return folder;
}

Pixels RasterizeAhead(std::string_view svg, int width, int height) {
    const std::string path = RasterFolder() + "/" + RasterFileName(svg, width, height);
    Pixels pixels = LoadPng(path);
    if (pixels.ok && (pixels.width != width || pixels.height != height)) {
        Log::Error("Picture {} is {}x{}, not the {}x{} its name says", path, pixels.width,
                   pixels.height, width, height);
        pixels = {};
    }
    return pixels;
}

// The bodies are JavaScript, whose operators clang-format would split.
// clang-format off
// The page's canvas gets the field's size; its place on the page is the page's (CSS).
EM_JS(void, dino_canvas_size, (int w, int h), {
    Module.canvas.width = w;
    Module.canvas.height = h;
    Module.dinoContext = Module.canvas.getContext('2d', {alpha : false});
});

// Shows a rectangle of the frame (RGBA rows of w pixels at rgba). The image wraps the
// WebAssembly memory directly and is made again only when that memory grew.
EM_JS(void, dino_canvas_show, (const uint8_t* rgba, int w, int h, int x, int y, int dw, int dh), {
    if (!Module.dinoImage || Module.dinoImageBuffer !== HEAPU8.buffer ||
                                                         Module.dinoImagePointer !== rgba) {
        Module.dinoImage =
            new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, w * h * 4), w, h);
        Module.dinoImageBuffer = HEAPU8.buffer;
        Module.dinoImagePointer = rgba;
    }
    Module.dinoContext.putImageData(Module.dinoImage, 0, 0, x, y, dw, dh);
});
// clang-format on

}  // namespace

WebRenderer::WebRenderer(int width, int height, std::string rasterFolder)
    : CanvasRenderer(width, height),
      rgba_(static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
    RasterFolder() = std::move(rasterFolder);
    dino_canvas_size(width, height);
}

IRenderer::SvgRasterizer WebRenderer::Rasterizer() const {
    return &RasterizeAhead;
}

TextureId WebRenderer::LoadImageFile(const std::string& path) {
    return canvas_.Add(LoadPng(path));
}

void WebRenderer::RegisterFont(const std::string& key, const std::string& path, int) {
    fonts_.Register(key, path);
}

const Pixels& WebRenderer::RenderLine(std::string_view font, int px, std::string_view line,
                                      int outline) {
    return fonts_.RenderLine(font, px, line, outline);
}

Vec2 WebRenderer::MeasureText(std::string_view font, float pixelSize, std::string_view text) {
    return fonts_.Measure(font, pixelSize, text);
}

void WebRenderer::Present() {
    const int w = canvas_.width(), h = canvas_.height();
    if (wholeFrame()) {
        Show(0, 0, w, h);
        return;
    }
    for (const Rect& r : regions())
        Show(std::clamp(static_cast<int>(std::floor(r.x)), 0, w),
             std::clamp(static_cast<int>(std::floor(r.y)), 0, h),
             std::clamp(static_cast<int>(std::ceil(r.x + r.w)), 0, w),
             std::clamp(static_cast<int>(std::ceil(r.y + r.h)), 0, h));
}

void WebRenderer::Show(int x0, int y0, int x1, int y1) {
    if (x1 <= x0 || y1 <= y0) return;
    const int w = canvas_.width();
    const uint32_t* argb = canvas_.pixels();
    for (int y = y0; y < y1; ++y) {
        const size_t row = static_cast<size_t>(y) * static_cast<size_t>(w);
        for (int x = x0; x < x1; ++x) {
            const uint32_t c = argb[row + static_cast<size_t>(x)];
            uint8_t* p = &rgba_[(row + static_cast<size_t>(x)) * 4];
            p[0] = static_cast<uint8_t>(c >> 16);
            p[1] = static_cast<uint8_t>(c >> 8);
            p[2] = static_cast<uint8_t>(c);
            p[3] = 255;
        }
    }
    dino_canvas_show(rgba_.data(), w, canvas_.height(), x0, y0, x1 - x0, y1 - y0);
}

bool WebRenderer::SaveScreenshot(const std::string& path) {
    return SavePng(path, canvas_.pixels(), canvas_.width(), canvas_.height());
}

}  // namespace dino::platform::web
