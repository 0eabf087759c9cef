#pragma once
// The game's own renderer: the screen is a SoftwareCanvas in memory, pictures come
// from SDL_image and SDL_ttf, and screenshots are PNG files of the canvas. Headless it
// needs no display and draws the same frame byte for byte on every run; given a
// window it shows each drawn frame in the window's surface, which costs far less
// than OpenGL rasterised on the processor.
#include <memory>
#include <string>

#include "platform/CanvasRenderer.h"
#include "platform/sdl/SdlMedia.h"
#include "platform/sdl/SdlWindow.h"

struct SDL_Surface;
struct SDL_Rect;

namespace dino::platform::sdl {

class SoftwareRenderer : public CanvasRenderer {
public:
    static std::unique_ptr<SoftwareRenderer> Create(int width, int height);
    // Draws at the window's field size and shows the frames in it.
    static std::unique_ptr<SoftwareRenderer> CreateWindowed(std::unique_ptr<SdlWindow> window);
    ~SoftwareRenderer() override;

    SvgRasterizer Rasterizer() const override;
    TextureId LoadImageFile(const std::string& path) override;
    void RegisterFont(const std::string& key, const std::string& path, int face) override;
    bool HasFont(const std::string& key) const override;
    unsigned FontsRegistered() const override { return fonts_.registered(); }
    Vec2 MeasureText(std::string_view font, float pixelSize, std::string_view text) override;
    bool SaveScreenshot(const std::string& path) override;
    bool TakePictureLost() override { return window_ && window_->TakePictureLost(); }

    SdlWindow* window() { return window_.get(); }

private:
    SoftwareRenderer(int width, int height) : CanvasRenderer(width, height) {}
    const Pixels& RenderLine(std::string_view font, int pixelSize, std::string_view line,
                             int outline) override;
    void Present() override;
    void ReleaseFreedMemory() override;
    void PresentRegions(SDL_Surface* screen, int x, int y);

    FontBook fonts_;
    std::unique_ptr<SdlWindow> window_;
    SDL_Surface* frameSurface_ = nullptr;  // the canvas's pixels as the window surface's kind
};

}  // namespace dino::platform::sdl
