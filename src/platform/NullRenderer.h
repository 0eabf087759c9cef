/*
 * Stands in for a screen by keeping only the bookkeeping: texture sizes by id, registered font
 * keys and a count of draw calls. Textures get their size when created and lose it when destroyed,
 * so tests can check for pictures left behind. Frames and screenshots do nothing.
 */
#pragma once
// Draws nothing: for tests and the fast autoplay. Sizes stay plausible so that
// layout code sees the same numbers as with a real screen.
#include <unordered_map>

#include "platform/IRenderer.h"

namespace dino::platform {

class NullRenderer : public IRenderer {
public:
    explicit NullRenderer(Vec2 size = {1080, 1920}) : size_(size) {}
    Vec2 OutputSize() const override { return size_; }
    SvgRasterizer Rasterizer() const override {
        // Reports success at the requested size with no picture made, so CreateTexture accepts the
        // result and records that size.
        return [](std::string_view, int w, int h) { return Pixels{w, h, {}, true}; };
    }
    TextureId CreateTexture(const Pixels& p) override {
        return p.ok ? Add(p.width, p.height) : NoTexture;
    }
    // The path is not looked at: any name yields a 64 by 64 texture.
    TextureId LoadImageFile(const std::string&) override { return Add(64, 64); }
    void DestroyTexture(TextureId id) override { sizes_.erase(id); }
    // Pictures made and not destroyed.
    size_t textures() const { return sizes_.size(); }
    Vec2 TextureSize(TextureId id) const override {
        auto it = sizes_.find(id);
        // An unknown or destroyed id measures 0 by 0.
        return it == sizes_.end() ? Vec2{} : it->second;
    }
    void RegisterFont(const std::string& key, const std::string&, int) override {
        fonts_[key] = true;
    }
    bool HasFont(const std::string& key) const override { return fonts_.count(key) > 0; }
    void BeginFrame(Color) override {}
    void DrawTexture(TextureId, const Rect&, const Rect&, float, Vec2, Color, bool) override {
        ++draws_;
    }
    void FillRect(const Rect&, Color) override { ++draws_; }
    void DrawText(const TextDraw&) override { ++draws_; }
    Vec2 MeasureText(std::string_view, float px, std::string_view text) override {
        // Each byte counts as half the font size: "Play" at 20 px is 40 wide and 20 high. A
        // multi-byte UTF-8 character therefore measures wider.
        return {static_cast<float>(text.size()) * px * 0.5f, px};
    }
    void EndFrame() override {}
    bool SaveScreenshot(const std::string&) override { return false; }
    // A running total; BeginFrame does not reset it.
    int draws() const { return draws_; }

private:
    TextureId Add(int w, int h) {
        sizes_[next_] = Vec2{static_cast<float>(w), static_cast<float>(h)};
        // Ids only go up, so a destroyed texture's id is not handed out again.
        return next_++;
    }
    Vec2 size_;
    TextureId next_ = 1;
    std::unordered_map<TextureId, Vec2> sizes_;
    std::unordered_map<std::string, bool> fonts_;
    int draws_ = 0;
};

}  // namespace dino::platform
