/*
 * Draws the field into a canvas in memory and, when there is a window, copies it onto the window's
 * surface. Present wraps the canvas pixels in an SDL surface without copying them and then takes
 * one of two paths: changed regions alone when the field is shown at its own size, or else the
 * whole picture, scaled if needed, with black bars. Without a window the same drawing works, and
 * the canvas can still be saved.
 */
#include "platform/sdl/SoftwareRenderer.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>

#include "platform/Log.h"

namespace dino::platform::sdl {

// No window opens SDL's media here, so this does it itself; CreateWindowed receives a window whose
// Open has done so.
std::unique_ptr<SoftwareRenderer> SoftwareRenderer::Create(int width, int height) {
    InitSdlMedia();
    return std::unique_ptr<SoftwareRenderer>(new SoftwareRenderer(width, height));
}

std::unique_ptr<SoftwareRenderer> SoftwareRenderer::CreateWindowed(
    std::unique_ptr<SdlWindow> window) {
    std::unique_ptr<SoftwareRenderer> r(
        new SoftwareRenderer(window->fieldWidth(), window->fieldHeight()));
    // Present scales the field itself, so SDL knows nothing of the fit and mouse positions need
    // PointerToField's conversion.
    window->SetMapsPointer(true);
    // The window's own pixels, never a texture of some renderer (OpenGL on the processor).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    r->window_ = std::move(window);
    return r;
}

SoftwareRenderer::~SoftwareRenderer() {
    // Frees the wrapper alone; the pixels remain the canvas's.
    if (frameSurface_) SDL_FreeSurface(frameSurface_);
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

const Pixels& SoftwareRenderer::RenderLine(std::string_view font, int px, std::string_view line,
                                           int outline) {
    return fonts_.RenderLine(font, px, line, outline);
}

Vec2 SoftwareRenderer::MeasureText(std::string_view font, float pixelSize, std::string_view text) {
    return fonts_.Measure(font, pixelSize, text);
}

void SoftwareRenderer::Present() {
    if (!window_) return;
    SDL_Surface* screen = SDL_GetWindowSurface(window_->handle());
    const Rect field = window_->FieldInWindow();
    if (!screen || field.w < 1 || field.h < 1) return;  // minimised, or no surface yet
    const Uint32 kind = screen->format->format;
    // The canvas is opaque ARGB: the same bytes as a window surface without alpha.
    const bool sameBytes = kind == SDL_PIXELFORMAT_RGB888 || kind == SDL_PIXELFORMAT_ARGB8888;
    // With equal bytes the wrapper takes the window's own format, so blits are plain copies and
    // the linear stretch, which needs matching formats, can be used. For other formats SDL
    // converts from ARGB.
    const Uint32 wanted = sameBytes ? kind : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
    if (!frameSurface_ || frameSurface_->format->format != wanted) {
        if (frameSurface_) SDL_FreeSurface(frameSurface_);
        // The surface points straight at the canvas, so new drawing shows through it without an
        // update. It is kept between frames and rebuilt only when the wanted format changes, as
        // after a move to another kind of screen.
        frameSurface_ = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(canvas_.pixels()),
                                                           canvas_.width(), canvas_.height(), 32,
                                                           canvas_.width() * 4, wanted);
        if (!frameSurface_) {
            Log::Error("Cannot show the frame in the window: {}", SDL_GetError());
            return;
        }
    }
    SDL_Rect dst{static_cast<int>(std::lround(field.x)), static_cast<int>(std::lround(field.y)),
                 static_cast<int>(std::lround(field.w)), static_cast<int>(std::lround(field.h))};
    // Regions are in canvas pixels and match the window one to one only at this size. The bars are
    // left as the last whole frame drew them.
    if (!wholeFrame() && dst.w == canvas_.width() && dst.h == canvas_.height()) {
        PresentRegions(screen, dst.x, dst.y);
        return;
    }
    // The bars beside or above the field.
    if (dst.x > 0 || dst.y > 0 || dst.w < screen->w || dst.h < screen->h)
        SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
    // At equal size a plain blit keeps the pixels exact. Otherwise the smooth stretch is tried,
    // and SDL_BlitScaled takes over when the formats differ or the stretch fails.
    if (dst.w == canvas_.width() && dst.h == canvas_.height())
        SDL_BlitSurface(frameSurface_, nullptr, screen, &dst);
    else if (!sameBytes || SDL_SoftStretchLinear(frameSurface_, nullptr, screen, &dst) != 0)
        SDL_BlitScaled(frameSurface_, nullptr, screen, &dst);
    SDL_UpdateWindowSurface(window_->handle());
}

// Copies and sends only what changed; x and y are the field's corner in the window. The array has
// room for DrawList::MaxRegions, which regions() must not exceed.
void SoftwareRenderer::PresentRegions(SDL_Surface* screen, int x, int y) {
    std::array<SDL_Rect, DrawList::MaxRegions> sent{};
    int count = 0;
    for (const Rect& r : regions()) {
        // Edges round outwards so that partly covered pixels are included: x = 10.4 with w = 5.2
        // gives 10 to 16. A region left of the canvas, x = -5 with w = 3, is clamped to 0 on both
        // sides and skipped.
        const int x0 = std::clamp(static_cast<int>(std::floor(r.x)), 0, canvas_.width());
        const int y0 = std::clamp(static_cast<int>(std::floor(r.y)), 0, canvas_.height());
        const int x1 = std::clamp(static_cast<int>(std::ceil(r.x + r.w)), x0, canvas_.width());
        const int y1 = std::clamp(static_cast<int>(std::ceil(r.y + r.h)), y0, canvas_.height());
        if (x1 <= x0 || y1 <= y0) continue;
        SDL_Rect from{x0, y0, x1 - x0, y1 - y0};
        SDL_Rect to{x + x0, y + y0, x1 - x0, y1 - y0};
        SDL_BlitSurface(frameSurface_, &from, screen, &to);
        // Written out again rather than taken from to, because SDL_BlitSurface stores the clipped
        // rectangle there.
        sent[static_cast<size_t>(count++)] = {x + x0, y + y0, x1 - x0, y1 - y0};
    }
    if (count > 0) SDL_UpdateWindowSurfaceRects(window_->handle(), sent.data(), count);
}

void SoftwareRenderer::ReleaseFreedMemory() {
    // The start-up's rasterising threads leave their heaps holding the pictures' first copies.
    malloc_trim(0);
}

bool SoftwareRenderer::SaveScreenshot(const std::string& path) {
    // Saves the field at its own size, without the window's scaling or bars.
    return SavePng(path, canvas_.pixels(), canvas_.width(), canvas_.height(), canvas_.width() * 4);
}

}  // namespace dino::platform::sdl
