#pragma once
// A frame's drawing written down before it reaches the screen. The render system
// draws into the list; when the list equals the last frame's, the picture on the
// screen is already right and nothing is drawn or presented. A renderer that keeps
// its frame is given only the regions where the two lists differ. Pictures and
// fonts are asked of the real renderer. The list keeps its room between frames.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/IRenderer.h"

namespace dino::platform {

class DrawList : public IRenderer {
public:
    static constexpr size_t MaxRegions = 32;

    // Starts a frame whose pictures and fonts are the target's.
    void Begin(IRenderer& target);
    // Draws what changed since the last frame drawn (all of it when `whole`, or when
    // the target does not keep its frame); false when nothing did.
    bool Draw(bool whole);
    // The regions the last Draw redrew; one covering the screen for a whole frame.
    std::span<const Rect> regions() const { return {regions_.data(), regionCount_}; }

    Vec2 OutputSize() const override { return target_->OutputSize(); }
    SvgRasterizer Rasterizer() const override { return target_->Rasterizer(); }
    TextureId CreateTexture(const Pixels& pixels) override {
        return target_->CreateTexture(pixels);
    }
    void DestroyTexture(TextureId id) override { target_->DestroyTexture(id); }
    TextureId LoadImageFile(const std::string& path) override {
        return target_->LoadImageFile(path);
    }
    Vec2 TextureSize(TextureId id) const override { return target_->TextureSize(id); }
    Rect TextureOpaqueArea(TextureId id) const override { return target_->TextureOpaqueArea(id); }
    void RegisterFont(const std::string& key, const std::string& path, int face) override {
        target_->RegisterFont(key, path, face);
    }
    bool HasFont(const std::string& key) const override { return target_->HasFont(key); }
    unsigned FontsRegistered() const override { return target_->FontsRegistered(); }
    Vec2 MeasureText(std::string_view font, float pixelSize, std::string_view text) override {
        return target_->MeasureText(font, pixelSize, text);
    }
    bool SaveScreenshot(const std::string& path) override { return target_->SaveScreenshot(path); }
    std::optional<Rect> TextBounds(const TextDraw& text) override {
        return target_->TextBounds(text);
    }

    void BeginFrame(Color clear) override { frame_.clear = clear; }
    void DrawTexture(TextureId id, const Rect& src, const Rect& dst, float angle, Vec2 pivot,
                     Color tint, bool flipX) override;
    void FillRect(const Rect& dst, Color color) override;
    void SetClip(const Rect* clip) override;
    void DrawText(const TextDraw& text) override;
    void EndFrame() override {}

private:
    struct Command {
        enum class Kind : unsigned char { Texture, Fill, Clip, NoClip, Text };
        Kind kind = Kind::Fill;
        bool flipX = false;
        TextAlign align{};
        TextureId texture = NoTexture;
        Rect src, dst;
        float angle = 0, pixelSize = 0;
        Vec2 pivot;
        Color color, outline;
        // Text and font key: ranges of the frame's characters.
        size_t font = 0, fontSize = 0, text = 0, textSize = 0;
        // Where a text's lines go, when the target can tell.
        std::optional<Rect> textBounds;
    };
    struct Frame {
        Color clear;
        std::vector<Command> commands;
        std::string chars;
        std::string_view Chars(size_t at, size_t size) const { return {chars.data() + at, size}; }
        void Clear() {
            commands.clear();
            chars.clear();
        }
    };
    static bool Same(const Frame& a, const Command& x, const Frame& b, const Command& y);
    // The pixels a command may touch.
    Rect Bounds(const Frame& f, const Command& c) const;
    // Adds a changed area to the regions, merging regions that touch.
    void Damage(const Rect& area);
    // Finds where this frame differs from the one shown; false when nowhere.
    bool FindRegions();
    void Replay(const Rect* region);
    // The last command that hides the whole region under it, none being clipped there;
    // none when the region is cleared first.
    std::optional<size_t> FirstVisible(const Rect& region) const;
    // The part of an upright picture's rectangle that is surely opaque on the screen.
    Rect OpaquePart(const Command& c) const;
    size_t Keep(std::string_view s);

    IRenderer* target_ = nullptr;
    Frame frame_, shown_;
    bool anyShown_ = false;
    std::array<Rect, MaxRegions> regions_{};
    size_t regionCount_ = 0;
};

}  // namespace dino::platform
