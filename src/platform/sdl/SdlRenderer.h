#pragma once
// The accelerated renderer of a window: pictures are SDL textures drawn by
// SDL_Renderer on the graphics card. Without one the window draws with
// SoftwareRenderer instead (see WindowScreen).
#include <memory>
#include <string>
#include <vector>

#include "platform/IRenderer.h"
#include "platform/sdl/SdlMedia.h"
#include "platform/sdl/SdlWindow.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace dino::platform::sdl {

class SdlRenderer : public IRenderer {
public:
    // Null, with the window left to the caller, when the window gets no renderer, or
    // when its only renderer rasterises on the processor and software is not accepted.
    static std::unique_ptr<SdlRenderer> Create(std::unique_ptr<SdlWindow>& window,
                                               bool acceptSoftware);
    ~SdlRenderer() override;

    Vec2 OutputSize() const override;
    SvgRasterizer Rasterizer() const override;
    TextureId CreateTexture(const Pixels& pixels) override;
    void DestroyTexture(TextureId id) override;
    TextureId LoadImageFile(const std::string& path) override;
    Vec2 TextureSize(TextureId id) const override;
    void RegisterFont(const std::string& key, const std::string& path, int face) override;
    bool HasFont(const std::string& key) const override;
    unsigned FontsRegistered() const override { return fonts_.registered(); }
    void BeginFrame(Color clear) override;
    void DrawTexture(TextureId id, const Rect& src, const Rect& dst, float angle, Vec2 pivot,
                     Color tint, bool flipX) override;
    void FillRect(const Rect& dst, Color color) override;
    void SetClip(const Rect* clip) override;
    void DrawText(const TextDraw& text) override;
    Vec2 MeasureText(std::string_view font, float pixelSize, std::string_view text) override;
    void EndFrame() override;
    bool SaveScreenshot(const std::string& path) override;

    bool TakePictureLost() override { return window_->TakePictureLost(); }
    SdlWindow& window() { return *window_; }

private:
    SdlRenderer() = default;
    SDL_Texture* MakeTexture(const Pixels& pixels);

    std::unique_ptr<SdlWindow> window_;
    SDL_Renderer* renderer_ = nullptr;
    std::vector<SDL_Texture*> textures_{nullptr};
    FontBook fonts_;
    TextCache<SDL_Texture*> texts_;
    int64_t frame_ = 0;
};

}  // namespace dino::platform::sdl
