/*
 * Draws the play field through SDL_Renderer: pictures and text lines become textures that SDL
 * tints, turns and scales into the window. Drawing works in field pixels, since SDL's logical size
 * does the fitting. A frame runs from BeginFrame, which advances the frame count, through the
 * draws to EndFrame, which presents and then evicts text textures by that count. Textures are
 * destroyed before the renderer, and the renderer before the window.
 */
#include "platform/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <string_view>

#include "platform/Log.h"

namespace dino::platform::sdl {

namespace {

// Mesa's processor rasterisers, behind an OpenGL renderer that calls itself accelerated.
bool RasterisesOnProcessor(SDL_Renderer* renderer) {
    // In doubt the answer is yes: a renderer that cannot be queried counts as software. Only
    // OpenGL ones are asked further, because SDL's accelerated flag does not tell what draws
    // beneath them.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0) return true;
    if ((info.flags & SDL_RENDERER_ACCELERATED) == 0) return true;
    const std::string_view name = info.name ? info.name : "";
    if (!name.starts_with("opengl")) return false;
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned GlRenderer = 0x1F01;
    // glGetString needs a current OpenGL context, which SDL made along with the renderer. Without
    // the function or a string, gpu stays empty and the renderer passes as a graphics card.
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* raw = getString ? getString(GlRenderer) : nullptr;
    std::string gpu = raw ? reinterpret_cast<const char*>(raw) : "";
    // The names below are in lower case, so "Software Rasterizer" has to become "software
    // rasterizer" before "software" is found in it.
    std::transform(gpu.begin(), gpu.end(), gpu.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* cpu : {"llvmpipe", "softpipe", "software", "swrast"})
        if (gpu.find(cpu) != std::string::npos) return true;
    return false;
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::Create(std::unique_ptr<SdlWindow>& window,
                                                 bool acceptSoftware) {
    // The field is scaled into windows of every size: smooth, not blocky.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Renderer* renderer = SDL_CreateRenderer(
        window->handle(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer && acceptSoftware)
        renderer = SDL_CreateRenderer(window->handle(), -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        Log::Warning("No accelerated renderer: {}", SDL_GetError());
        return nullptr;
    }
    if (!acceptSoftware && RasterisesOnProcessor(renderer)) {
        // A window has one renderer at a time, so the refused one must go before the caller draws
        // into the window another way.
        SDL_DestroyRenderer(renderer);
        return nullptr;
    }
    std::unique_ptr<SdlRenderer> r(new SdlRenderer());
    r->renderer_ = renderer;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // SDL scales the field into the window and maps the mouse back onto it.
    SDL_RenderSetLogicalSize(renderer, window->fieldWidth(), window->fieldHeight());
    // With a logical size set, SDL reports the mouse in field pixels already; converting again
    // would move the positions twice.
    window->SetMapsPointer(false);
    // Moved only now that nothing can fail: at each null return above, the caller still holds the
    // window.
    r->window_ = std::move(window);
    return r;
}

SdlRenderer::~SdlRenderer() {
    // Destroying the renderer frees its textures as well, so their handles have to be used up
    // first. The window, a member, goes after this body has run.
    texts_.Clear([](SDL_Texture* t) { SDL_DestroyTexture(t); });
    for (SDL_Texture* t : textures_)
        if (t) SDL_DestroyTexture(t);
    if (renderer_) SDL_DestroyRenderer(renderer_);
}

Vec2 SdlRenderer::OutputSize() const {
    return {static_cast<float>(window_->fieldWidth()), static_cast<float>(window_->fieldHeight())};
}

IRenderer::SvgRasterizer SdlRenderer::Rasterizer() const {
    return &sdl::RasterizeSvg;
}

// Null for a picture that failed to load or has no area. The pixels are copied into the texture,
// so the caller may reuse p as soon as this returns.
SDL_Texture* SdlRenderer::MakeTexture(const Pixels& p) {
    if (!p.ok || p.width <= 0 || p.height <= 0) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_STATIC, p.width, p.height);
    if (!t) {
        Log::Error("Cannot create a texture: {}", SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(t, nullptr, p.argb.data(), p.width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

// With textures in slots 1 and 3 and slot 2 empty, the new one gets id 2. The search may start at
// begin() + 1 because the list is built with slot 0 in it. An id freed by DestroyTexture can
// therefore come back for another picture.
TextureId SdlRenderer::CreateTexture(const Pixels& p) {
    SDL_Texture* t = MakeTexture(p);
    if (!t) return NoTexture;
    // Slots of destroyed textures first (slot 0 stands for no texture).
    const auto free = std::find(textures_.begin() + 1, textures_.end(), nullptr);
    if (free != textures_.end()) {
        *free = t;
        return static_cast<TextureId>(free - textures_.begin());
    }
    textures_.push_back(t);
    return static_cast<TextureId>(textures_.size() - 1);
}

void SdlRenderer::DestroyTexture(TextureId id) {
    if (id == NoTexture || id >= textures_.size() || !textures_[id]) return;
    SDL_DestroyTexture(textures_[id]);
    textures_[id] = nullptr;
}

TextureId SdlRenderer::LoadImageFile(const std::string& path) {
    return CreateTexture(LoadImagePixels(path));
}

Vec2 SdlRenderer::TextureSize(TextureId id) const {
    if (id == NoTexture || id >= textures_.size() || !textures_[id]) return {};
    int w = 0, h = 0;
    SDL_QueryTexture(textures_[id], nullptr, nullptr, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlRenderer::RegisterFont(const std::string& key, const std::string& path, int face) {
    fonts_.Register(key, path, face);
}

bool SdlRenderer::HasFont(const std::string& key) const {
    return fonts_.Has(key);
}

void SdlRenderer::BeginFrame(Color c) {
    // Counted before any drawing, so this frame's texts are stamped with its own number.
    ++frame_;
    SDL_SetRenderDrawColor(renderer_, c.R8(), c.G8(), c.B8(), 255);
    SDL_RenderClear(renderer_);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderer::DrawTexture(TextureId id, const Rect& src, const Rect& dst, float angle,
                              Vec2 pivot, Color tint, bool flipX) {
    if (id == NoTexture || id >= textures_.size() || !textures_[id]) return;
    SDL_Texture* t = textures_[id];
    // Tint and alpha stay on the texture from draw to draw, so both are set each time, even for
    // plain white.
    SDL_SetTextureColorMod(t, tint.R8(), tint.G8(), tint.B8());
    SDL_SetTextureAlphaMod(t, tint.A8());
    // src loses its fractions while dst keeps them, so a picture can move by parts of a pixel.
    const SDL_Rect s{static_cast<int>(src.x), static_cast<int>(src.y), static_cast<int>(src.w),
                     static_cast<int>(src.h)};
    const SDL_FRect d{dst.x, dst.y, dst.w, dst.h};
    if (angle == 0 && !flipX) {
        SDL_RenderCopyF(renderer_, t, &s, &d);
        return;
    }
    const SDL_FPoint p{pivot.x, pivot.y};
    // SDL turns clockwise for positive angles; the minus sign makes positive ones turn
    // anticlockwise here. The pivot counts from dst's top left corner.
    SDL_RenderCopyExF(renderer_, t, &s, &d, -angle, &p,
                      flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void SdlRenderer::FillRect(const Rect& dst, Color c) {
    SDL_SetRenderDrawColor(renderer_, c.R8(), c.G8(), c.B8(), c.A8());
    const SDL_FRect d{dst.x, dst.y, dst.w, dst.h};
    SDL_RenderFillRectF(renderer_, &d);
}

void SdlRenderer::SetClip(const Rect* clip) {
    if (clip == nullptr) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const SDL_Rect r{static_cast<int>(std::lround(clip->x)), static_cast<int>(std::lround(clip->y)),
                     static_cast<int>(std::lround(clip->w)),
                     static_cast<int>(std::lround(clip->h))};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRenderer::DrawText(const TextDraw& d) {
    using Entry = TextCache<SDL_Texture*>::Entry;
    LayOutText(
        d,
        [&](int px, std::string_view line, int outline) -> const Entry* {
            if (const Entry* e = texts_.Find(d.font, px, line, outline, frame_)) return e;
            // The picture lies in a buffer that the next RenderLine overwrites, so it is uploaded
            // at once. A line that gets no texture is not cached and is tried again at its next
            // draw.
            const Pixels& picture = fonts_.RenderLine(d.font, px, line, outline);
            SDL_Texture* t = MakeTexture(picture);
            if (!t) return nullptr;
            // Insert is handed no key, so it has to follow the Find for the same line with no
            // other lookup between them.
            return texts_.Insert({t, picture.width, picture.height, frame_});
        },
        [&](const Entry& e, const Rect& r, Color col) {
            // The glyphs are white, so multiplying by col gives col itself, and one texture serves
            // the same text in different colours.
            SDL_SetTextureColorMod(e.handle, col.R8(), col.G8(), col.B8());
            SDL_SetTextureAlphaMod(e.handle, col.A8());
            const SDL_FRect fr{r.x, r.y, r.w, r.h};
            SDL_RenderCopyF(renderer_, e.handle, nullptr, &fr);
        });
}

Vec2 SdlRenderer::MeasureText(std::string_view font, float pixelSize, std::string_view text) {
    return fonts_.Measure(font, pixelSize, text);
}

void SdlRenderer::EndFrame() {
    SDL_RenderPresent(renderer_);
    // Texts not drawn for a few seconds give their textures back.
    texts_.Evict(frame_, [](SDL_Texture* t) { SDL_DestroyTexture(t); });
}

bool SdlRenderer::SaveScreenshot(const std::string& path) {
    // The whole window as the player sees it, bars included: reads ignore the field for a moment.
    SDL_RenderSetLogicalSize(renderer_, 0, 0);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    std::vector<uint32_t> argb(static_cast<size_t>(w) * static_cast<size_t>(h));
    const bool read =
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, argb.data(), w * 4) == 0;
    // Put back even when the read failed, or later frames would be drawn without being fitted to
    // the window.
    SDL_RenderSetLogicalSize(renderer_, window_->fieldWidth(), window_->fieldHeight());
    return read && SavePng(path, argb.data(), w, h, w * 4);
}

}  // namespace dino::platform::sdl
