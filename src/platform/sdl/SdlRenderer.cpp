#include "platform/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

#include "platform/Canvas.h"
#include "platform/Log.h"

namespace dino::platform::sdl {
namespace {

uint64_t Hash(std::string_view s, uint64_t h = 1469598103934665603ull) {
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    return h;
}

void InitLibraries() {
    static bool done = false;
    if (done) return;
    done = true;
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        Log::Error("SDL video: {}", SDL_GetError());
    IMG_Init(IMG_INIT_PNG);
    if (TTF_WasInit() == 0 && TTF_Init() != 0) Log::Error("SDL_ttf: {}", TTF_GetError());
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::CreateWindowed(int w, int h, const char* title) {
    InitLibraries();
    std::unique_ptr<SdlRenderer> r(new SdlRenderer());
    r->window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                  SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!r->window_) {
        Log::Error("Cannot open a window: {}", SDL_GetError());
        return nullptr;
    }
    r->renderer_ = SDL_CreateRenderer(r->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r->renderer_) r->renderer_ = SDL_CreateRenderer(r->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!r->renderer_) {
        Log::Error("Cannot create a renderer: {}", SDL_GetError());
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(r->renderer_, SDL_BLENDMODE_BLEND);
    return r;
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateHeadless(int w, int h) {
    InitLibraries();
    std::unique_ptr<SdlRenderer> r(new SdlRenderer());
    r->target_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!r->target_) {
        Log::Error("Cannot create a surface: {}", SDL_GetError());
        return nullptr;
    }
    r->renderer_ = SDL_CreateSoftwareRenderer(r->target_);
    if (!r->renderer_) {
        Log::Error("Cannot create a software renderer: {}", SDL_GetError());
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(r->renderer_, SDL_BLENDMODE_BLEND);
    return r;
}

SdlRenderer::~SdlRenderer() {
    for (auto& [k, t] : texts_) SDL_DestroyTexture(t.texture);
    for (SDL_Texture* t : textures_)
        if (t) SDL_DestroyTexture(t);
    for (auto& [k, f] : fonts_) TTF_CloseFont(f);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (target_) SDL_FreeSurface(target_);
    if (window_) SDL_DestroyWindow(window_);
}

Vec2 SdlRenderer::OutputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

TextureId SdlRenderer::AddTexture(SDL_Texture* t) {
    if (!t) return NoTexture;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    textures_.push_back(t);
    return static_cast<TextureId>(textures_.size() - 1);
}

Pixels SdlRenderer::RasterizeSvg(std::string_view svg, int w, int h) const {
    Pixels out;
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!s) {
        Log::Error("Cannot rasterise SVG: {}", IMG_GetError());
        return out;
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (!argb) return out;
    out.width = argb->w;
    out.height = argb->h;
    out.argb.resize(static_cast<size_t>(argb->w) * static_cast<size_t>(argb->h));
    for (int y = 0; y < argb->h; ++y)
        std::memcpy(&out.argb[static_cast<size_t>(y) * static_cast<size_t>(argb->w)],
                    static_cast<const uint8_t*>(argb->pixels) + static_cast<ptrdiff_t>(y) * argb->pitch,
                    static_cast<size_t>(argb->w) * 4);
    SDL_FreeSurface(argb);
    out.ok = true;
    return out;
}

TextureId SdlRenderer::CreateTexture(const Pixels& p) {
    if (!p.ok || p.width <= 0 || p.height <= 0) return NoTexture;
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, p.width, p.height);
    if (!t) {
        Log::Error("Cannot create a texture: {}", SDL_GetError());
        return NoTexture;
    }
    SDL_UpdateTexture(t, nullptr, p.argb.data(), p.width * 4);
    return AddTexture(t);
}

TextureId SdlRenderer::LoadImageFile(const std::string& path) {
    SDL_Texture* t = IMG_LoadTexture(renderer_, path.c_str());
    if (!t) Log::Error("Cannot load image {}: {}", path, IMG_GetError());
    return AddTexture(t);
}

Vec2 SdlRenderer::TextureSize(TextureId id) const {
    if (id == NoTexture || id >= textures_.size() || !textures_[id]) return {};
    int w = 0, h = 0;
    SDL_QueryTexture(textures_[id], nullptr, nullptr, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlRenderer::RegisterFont(const std::string& key, const std::string& path) { fontPaths_[key] = path; }

bool SdlRenderer::HasFont(const std::string& key) const { return fontPaths_.count(key) > 0; }

void SdlRenderer::BeginFrame(Color c) {
    ++frame_;
    SDL_SetRenderDrawColor(renderer_, c.R8(), c.G8(), c.B8(), 255);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::DrawTexture(TextureId id, const Rect& src, const Rect& dst, float angle, Vec2 pivot,
                              Color tint, bool flipX) {
    if (id == NoTexture || id >= textures_.size() || !textures_[id]) return;
    SDL_Texture* t = textures_[id];
    SDL_SetTextureColorMod(t, tint.R8(), tint.G8(), tint.B8());
    SDL_SetTextureAlphaMod(t, tint.A8());
    const SDL_Rect s{static_cast<int>(src.x), static_cast<int>(src.y), static_cast<int>(src.w),
                     static_cast<int>(src.h)};
    const SDL_FRect d{dst.x, dst.y, dst.w, dst.h};
    // Unturned, unflipped pictures take the plain copy, which the software renderer
    // does much faster than the general one.
    if (angle == 0 && !flipX) {
        SDL_RenderCopyF(renderer_, t, &s, &d);
        return;
    }
    const SDL_FPoint p{pivot.x, pivot.y};
    SDL_RenderCopyExF(renderer_, t, &s, &d, -angle, &p, flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void SdlRenderer::FillRect(const Rect& dst, Color c) {
    SDL_SetRenderDrawColor(renderer_, c.R8(), c.G8(), c.B8(), c.A8());
    const SDL_FRect d{dst.x, dst.y, dst.w, dst.h};
    SDL_RenderFillRectF(renderer_, &d);
}

TTF_Font* SdlRenderer::Font(std::string_view key, int px, int outline) {
    const uint64_t h = Hash(key) ^ (static_cast<uint64_t>(px) << 32) ^ (static_cast<uint64_t>(outline) << 48);
    if (auto it = fonts_.find(h); it != fonts_.end()) return it->second;
    auto path = fontPaths_.find(std::string(key));
    if (path == fontPaths_.end()) path = fontPaths_.find("Default");
    // A key asked for before its font is registered is looked up again next time:
    // caching the miss would leave that text blank for the whole run.
    if (path == fontPaths_.end()) return nullptr;
    TTF_Font* f = TTF_OpenFont(path->second.c_str(), px);
    if (!f) Log::Error("Cannot open font {}: {}", path->second, TTF_GetError());
    else if (outline > 0) TTF_SetFontOutline(f, outline);
    fonts_[h] = f;
    return f;
}

const SdlRenderer::CachedText* SdlRenderer::TextLine(std::string_view font, int px, std::string_view line,
                                                      int outline) {
    const uint64_t h = Hash(line, Hash(font) ^ (static_cast<uint64_t>(px) * 31 + static_cast<uint64_t>(outline)));
    if (auto it = texts_.find(h); it != texts_.end()) {
        it->second.lastFrame = frame_;
        return &it->second;
    }
    TTF_Font* f = Font(font, px, outline);
    if (!f) return nullptr;
    std::string text(line);
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    CachedText c{t, s->w, s->h, frame_};
    SDL_FreeSurface(s);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return &(texts_[h] = c);
}

void SdlRenderer::DrawText(const TextDraw& d) {
    const int px = std::max(1, static_cast<int>(std::lround(d.pixelSize)));
    const int outline = d.outline.a > 0 ? std::max(1, px / 12) : 0;
    // Lines are laid out top to bottom, centred vertically in the box.
    int lines = 1;
    for (char c : d.text) lines += c == '\n';
    const float lineH = px * 1.2f;
    float y = d.box.y + (d.box.h - lineH * lines) / 2;
    size_t start = 0;
    while (start <= d.text.size()) {
        size_t end = d.text.find('\n', start);
        if (end == std::string_view::npos) end = d.text.size();
        std::string_view line = d.text.substr(start, end - start);
        if (!line.empty()) {
            for (int pass = outline > 0 ? 0 : 1; pass < 2; ++pass) {
                const CachedText* c = TextLine(d.font, px, line, pass == 0 ? outline : 0);
                if (!c) break;
                const float off = pass == 0 ? static_cast<float>(outline) : 0.0f;
                const float w = static_cast<float>(c->w), h = static_cast<float>(c->h);
                float x = d.box.x;
                if (d.align == TextAlign::Center) x = d.box.x + (d.box.w - w) / 2 + off;
                else if (d.align == TextAlign::Right) x = d.box.x + d.box.w - w + off;
                const Color col = pass == 0 ? d.outline : d.color;
                SDL_SetTextureColorMod(c->texture, col.R8(), col.G8(), col.B8());
                SDL_SetTextureAlphaMod(c->texture, col.A8());
                const SDL_FRect r{x - off, y + (lineH - h) / 2, w, h};
                SDL_RenderCopyF(renderer_, c->texture, nullptr, &r);
            }
        }
        y += lineH;
        start = end + 1;
    }
}

Vec2 SdlRenderer::MeasureText(std::string_view font, float pixelSize, std::string_view text) {
    const int px = std::max(1, static_cast<int>(std::lround(pixelSize)));
    TTF_Font* f = Font(font, px, 0);
    if (!f) return {static_cast<float>(text.size()) * pixelSize * 0.5f, pixelSize};
    int w = 0, h = 0;
    std::string s(text);
    TTF_SizeUTF8(f, s.c_str(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlRenderer::EndFrame() {
    if (window_) SDL_RenderPresent(renderer_);
    // Texts not drawn for a few seconds give their textures back.
    if (frame_ % 120 == 0) {
        evict_.clear();
        for (auto& [k, t] : texts_)
            if (frame_ - t.lastFrame > 300) evict_.push_back(k);
        for (uint64_t k : evict_) {
            SDL_DestroyTexture(texts_[k].texture);
            texts_.erase(k);
        }
    }
}

bool SdlRenderer::SaveScreenshot(const std::string& path) {
    if (target_) return IMG_SavePNG(target_, path.c_str()) == 0;
    const Vec2 size = OutputSize();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y), 32,
                                                    SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0 &&
              IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace dino::platform::sdl
