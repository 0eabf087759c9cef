#pragma once
// The SDL2 renderer of a window: pictures are SDL textures drawn by SDL_Renderer
// (on the graphics card where there is one). The headless game draws with
// SoftwareRenderer instead. The game always sees its portrait play field; a
// window of another shape (resized, fullscreen) shows it scaled to fit, with bars.
#include <memory>
#include <string>
#include <vector>

#include "platform/IRenderer.h"
#include "platform/sdl/SdlMedia.h"
#include "platform/sdl/WindowPlacement.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace dino::platform::sdl {

class SdlRenderer : public IRenderer {
public:
    // A resizable window that opens at the size of the play field.
    static std::unique_ptr<SdlRenderer> CreateWindowed(int width, int height, const char* title);
    ~SdlRenderer() override;

    Vec2 OutputSize() const override;
    SvgRasterizer Rasterizer() const override;
    TextureId CreateTexture(const Pixels& pixels) override;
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

    SDL_Window* window() const { return window_; }
    // The size a window of the player's choosing had, even while it is fullscreen.
    WindowPlacement Placement() const;
    void Place(const WindowPlacement& placement);
    void ToggleFullscreen();

private:
    SdlRenderer() = default;
    SDL_Texture* MakeTexture(const Pixels& pixels);

    SDL_Window* window_ = nullptr;
    int fieldWidth_ = 0, fieldHeight_ = 0;
    int windowedWidth_ = 0, windowedHeight_ = 0;  // before going fullscreen
    SDL_Renderer* renderer_ = nullptr;
    std::vector<SDL_Texture*> textures_{nullptr};
    FontBook fonts_;
    TextCache<SDL_Texture*> texts_;
    int64_t frame_ = 0;
};

}  // namespace dino::platform::sdl
