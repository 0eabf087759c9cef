#include "platform/sdl/SoftwareRenderer.h"

namespace dino::platform::sdl {

std::unique_ptr<SoftwareRenderer> SoftwareRenderer::Create(int width, int height) {
    InitSdlMedia();
    return std::unique_ptr<SoftwareRenderer>(new SoftwareRenderer(width, height));
}

Vec2 SoftwareRenderer::OutputSize() const {
    return {static_cast<float>(canvas_.width()), static_cast<float>(canvas_.height())};
}

IRenderer::SvgRasterizer SoftwareRenderer::Rasterizer() const {
    return &sdl::RasterizeSvg;
}

TextureId SoftwareRenderer::LoadImageFile(const std::string& path) {
    return canvas_.Add(LoadImagePixels(path));
}

void SoftwareRenderer::RegisterFont(const std::string& key, const std::string& path, int face) {
    fonts_.Register(key, path, face);
}

bool SoftwareRenderer::HasFont(const std::string& key) const {
    return fonts_.Has(key);
}

void SoftwareRenderer::BeginFrame(Color clear) {
    ++frame_;
    canvas_.SetClip(nullptr);
    canvas_.Clear(clear);
}

void SoftwareRenderer::DrawTexture(TextureId id, const Rect& src, const Rect& dst, float angle,
                                   Vec2 pivot, Color tint, bool flipX) {
    canvas_.Draw(id, src, dst, angle, pivot, tint, flipX);
}

void SoftwareRenderer::DrawText(const TextDraw& d) {
    using Entry = TextCache<TextureId>::Entry;
    LayOutText(
        d,
        [&](int px, std::string_view line, int outline) -> const Entry* {
            if (const Entry* e = texts_.Find(d.font, px, line, outline, frame_)) return e;
            const Pixels& picture = fonts_.RenderLine(d.font, px, line, outline);
            if (!picture.ok) return nullptr;
            // A forgotten text's picture takes the new line in its room.
            TextureId id = NoTexture;
            if (!spareTexts_.empty() && canvas_.Replace(spareTexts_.back(), picture)) {
                id = spareTexts_.back();
                spareTexts_.pop_back();
            } else {
                id = canvas_.Add(picture);
            }
            if (id == NoTexture) return nullptr;
            return texts_.Insert({id, picture.width, picture.height, frame_});
        },
        [&](const Entry& e, const Rect& r, Color col) {
            canvas_.Draw(e.handle, {0, 0, static_cast<float>(e.w), static_cast<float>(e.h)}, r, 0,
                         {}, col, false);
        });
}

Vec2 SoftwareRenderer::MeasureText(std::string_view font, float pixelSize, std::string_view text) {
    return fonts_.Measure(font, pixelSize, text);
}

void SoftwareRenderer::EndFrame() {
    // Texts not drawn for a few seconds give their pictures to the next new lines. The
    // spares beyond what a few seconds of new lines take are freed.
    texts_.Evict(frame_, [this](TextureId id) { spareTexts_.push_back(id); });
    if (frame_ % 120 == 0) {
        while (spareTexts_.size() > texts_.size()) {
            canvas_.Remove(spareTexts_.back());
            spareTexts_.pop_back();
        }
    }
}

bool SoftwareRenderer::SaveScreenshot(const std::string& path) {
    return SavePng(path, canvas_.pixels(), canvas_.width(), canvas_.height(), canvas_.width() * 4);
}

}  // namespace dino::platform::sdl
