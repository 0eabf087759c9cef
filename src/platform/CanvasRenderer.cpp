/*
 * Forwards drawing to the kept canvas and notes what each frame redraws, for Present. A frame
 * starts with BeginFrame or BeginRegions, takes its draw calls and ends with EndFrame, which shows
 * it, then ages the text pictures and packs unused ones. Text lookups and the ageing share one
 * frame_ count.
 */
#include "platform/CanvasRenderer.h"

#include <algorithm>
#include <chrono>

namespace dino::platform {

Vec2 CanvasRenderer::OutputSize() const {
    return {static_cast<float>(canvas_.width()), static_cast<float>(canvas_.height())};
}

void CanvasRenderer::BeginFrame(Color clear) {
    ++frame_;
    wholeFrame_ = true;
    canvas_.SetClip(nullptr);
    canvas_.Clear(clear);
}

// Clears nothing: the old pixels stay outside the regions, and the caller paints each region's
// background itself, as DrawList::Replay does.
void CanvasRenderer::BeginRegions(Color, std::span<const Rect> regions) {
    ++frame_;
    // More regions than it keeps: the whole canvas is shown.
    wholeFrame_ = regions.size() > regions_.size();
    // regions_ and regionCount_ still hold an earlier frame's values here, so they count only
    // while wholeFrame_ is false.
    if (wholeFrame_) return;
    regionCount_ = regions.size();
    std::copy(regions.begin(), regions.end(), regions_.begin());
}

void CanvasRenderer::DrawTexture(TextureId id, const Rect& src, const Rect& dst, float angle,
                                 Vec2 pivot, Color tint, bool flipX) {
    canvas_.Draw(id, src, dst, angle, pivot, tint, flipX);
}

void CanvasRenderer::DrawText(const TextDraw& d) {
    texts_.Draw(canvas_, d, frame_,
                [&](int px, std::string_view line, int outline) -> const Pixels& {
                    return RenderLine(d.font, px, line, outline);
                });
}

std::optional<Rect> CanvasRenderer::TextBounds(const TextDraw& d) {
    return texts_.Bounds(canvas_, d, frame_,
                         [&](int px, std::string_view line, int outline) -> const Pixels& {
                             return RenderLine(d.font, px, line, outline);
                         });
}

void CanvasRenderer::EndFrame() {
    Present();
    texts_.EndFrame(canvas_, frame_);
    // Real time, not frames: a still screen draws a frame now and then only.
    const int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now().time_since_epoch())
                            .count();
    if (canvas_.PackUnused(now, UnusedMilliseconds) > 0) ReleaseFreedMemory();
}

}  // namespace dino::platform
