#pragma once
// The SDL2 renderer: a window, or headless a software renderer onto a surface
// (SDL_VIDEODRIVER=dummy), which gives the same picture byte for byte each run.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/IRenderer.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace dino::platform::sdl {

class SdlRenderer : public IRenderer {
public:
    static std::unique_ptr<SdlRenderer> CreateWindowed(int width, int height, const char* title);
    static std::unique_ptr<SdlRenderer> CreateHeadless(int width, int height);
    ~SdlRenderer() override;

    Vec2 OutputSize() const override;
    Pixels RasterizeSvg(std::string_view svgText, int width, int height) const override;
    TextureId CreateTexture(const Pixels& pixels) override;
    TextureId LoadImageFile(const std::string& path) override;
    Vec2 TextureSize(TextureId id) const override;
    void RegisterFont(const std::string& key, const std::string& path) override;
    bool HasFont(const std::string& key) const override;
    void BeginFrame(Color clear) override;
    void DrawTexture(TextureId id, const Rect& src, const Rect& dst, float angle, Vec2 pivot, Color tint,
                     bool flipX) override;
    void FillRect(const Rect& dst, Color color) override;
    void DrawText(const TextDraw& text) override;
    Vec2 MeasureText(std::string_view font, float pixelSize, std::string_view text) override;
    void EndFrame() override;
    bool SaveScreenshot(const std::string& path) override;

    SDL_Window* window() const { return window_; }

private:
    SdlRenderer() = default;
    TextureId AddTexture(SDL_Texture* t);
    TTF_Font* Font(std::string_view key, int pixelSize, int outline);
    struct CachedText {
        SDL_Texture* texture;
        int w, h;
        int64_t lastFrame;
    };
    const CachedText* TextLine(std::string_view font, int px, std::string_view line, int outline);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* target_ = nullptr;  // headless only
    std::vector<SDL_Texture*> textures_{nullptr};
    std::unordered_map<std::string, std::string> fontPaths_;
    std::unordered_map<uint64_t, TTF_Font*> fonts_;
    std::unordered_map<uint64_t, CachedText> texts_;
    std::vector<uint64_t> evict_;
    int64_t frame_ = 0;
};

}  // namespace dino::platform::sdl
