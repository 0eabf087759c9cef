#pragma once
// A renderer that draws on a SoftwareCanvas: the desktop's headless and windowed screen
// and the browser's. It keeps the frame, so it is given only the regions that changed;
// the text lines are pictures on the canvas. Each platform gives the fonts, the pictures
// from files and where a drawn frame is shown.
#include <array>
#include <span>
#include <string_view>

#include "platform/CanvasTexts.h"
#include "platform/DrawList.h"
#include "platform/IRenderer.h"
#include "platform/SoftwareCanvas.h"

namespace dino::platform {

class CanvasRenderer : public IRenderer {
public:
    Vec2 OutputSize() const override;
    TextureId CreateTexture(const Pixels& pixels) override { return canvas_.Add(pixels); }
    Rect TextureOpaqueArea(TextureId id) const override { return canvas_.OpaqueArea(id); }
    Vec2 TextureSize(TextureId id) const override { return canvas_.Size(id); }
    void DestroyTexture(TextureId id) override { canvas_.Remove(id); }
    void BeginFrame(Color clear) override;
    bool KeepsFrame() const override { return true; }
    void BeginRegions(Color clear, std::span<const Rect> regions) override;
    void DrawTexture(TextureId id, const Rect& src, const Rect& dst, float angle, Vec2 pivot,
                     Color tint, bool flipX) override;
    void FillRect(const Rect& dst, Color color) override { canvas_.Fill(dst, color); }
    void SetClip(const Rect* clip) override { canvas_.SetClip(clip); }
    void DrawText(const TextDraw& text) override;
    std::optional<Rect> TextBounds(const TextDraw& text) override;
    void EndFrame() override;

    const SoftwareCanvas& canvas() const { return canvas_; }

protected:
    CanvasRenderer(int width, int height) : canvas_(width, height) {}

    // One line of white text, or its outline's shape when outline > 0; !ok when it cannot
    // be drawn. The picture may live until the next call.
    virtual const Pixels& RenderLine(std::string_view font, int pixelSize, std::string_view line,
                                     int outline) = 0;
    // Shows the frame just drawn: the whole canvas, or only the regions that were redrawn.
    virtual void Present() {}
    // After pictures were packed: gives the heap's freed room back to the system.
    virtual void ReleaseFreedMemory() {}
    bool wholeFrame() const { return wholeFrame_; }
    std::span<const Rect> regions() const { return {regions_.data(), regionCount_}; }

    SoftwareCanvas canvas_;

private:
    // A picture not drawn for this long is packed.
    static constexpr int64_t UnusedMilliseconds = 10000;

    CanvasTexts texts_;
    int64_t frame_ = 0;
    // What this frame redrew: nothing else needs showing.
    std::array<Rect, DrawList::MaxRegions> regions_{};
    size_t regionCount_ = 0;
    bool wholeFrame_ = true;
};

}  // namespace dino::platform
