#pragma once
// The game's own renderer: the screen is a SoftwareCanvas in memory, pictures come
// from SDL_image and SDL_ttf, and screenshots are PNG files of the canvas. Headless it
// needs no display and draws the same frame byte for byte on every run; given a
// window it shows each drawn frame in the window's surface, which costs far less
// than OpenGL rasterised on the processor.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/CanvasTexts.h"
#include "platform/DrawList.h"
#include "platform/IRenderer.h"
#include "platform/SoftwareCanvas.h"
#include "platform/sdl/SdlMedia.h"
#include "platform/sdl/SdlWindow.h"

struct SDL_Surface;
struct SDL_Rect;

namespace dino::platform::sdl {

class SoftwareRenderer : public IRenderer {
public:
    static std::unique_ptr<SoftwareRenderer> Create(int width, int height);
    // Draws at the window's field size and shows the frames in it.
    static std::unique_ptr<SoftwareRenderer> CreateWindowed(std::unique_ptr<SdlWindow> window);
    ~SoftwareRenderer() override;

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
    bool TakePictureLost() override { return window_ && window_->TakePictureLost(); }

    const SoftwareCanvas& canvas() const { return canvas_; }
    SdlWindow* window() { return window_.get(); }

private:
    SoftwareRenderer(int width, int height) : canvas_(width, height) {}
    void Present();
    void PresentRegions(SDL_Surface* screen, int x, int y);

    SoftwareCanvas canvas_;
    FontBook fonts_;
    CanvasTexts texts_;
    int64_t frame_ = 0;
    std::unique_ptr<SdlWindow> window_;
    SDL_Surface* frameSurface_ = nullptr;  // the canvas's pixels as the window surface's kind
    // What this frame redrew, for the window: nothing else needs sending.
    std::array<Rect, DrawList::MaxRegions> regions_{};
    size_t regionCount_ = 0;
    bool wholeFrame_ = true;
};

}  // namespace dino::platform::sdl
