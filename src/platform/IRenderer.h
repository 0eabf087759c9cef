#pragma once
// What the engine draws with. The SDL backend draws into a window or, headless,
// into a software surface; the null backend draws nothing.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/Sprite.h"

namespace dino::platform {

enum class TextAlign;

struct TextDraw {
    std::string_view font;  // registered font key
    float pixelSize;
    std::string_view text;  // UTF-8, '\n' breaks lines
    Rect box;               // screen pixels, top-left origin
    TextAlign align;
    Color color;
    Color outline;  // alpha 0: none
};

// A rasterised picture in memory, 32-bit ARGB rows.
struct Pixels {
    int width = 0, height = 0;
    std::vector<uint32_t> argb;
    bool ok = false;
};

class IRenderer {
public:
    virtual ~IRenderer() = default;

    virtual Vec2 OutputSize() const = 0;

    // Rasterises an SVG document at the given pixel size.
    TextureId LoadSvg(std::string_view svgText, int width, int height) {
        return CreateTexture(RasterizeSvg(svgText, width, height));
    }
    // The two halves of LoadSvg: the rasterising is safe on any thread (atlases
    // spread it over cores); making the texture happens on the main thread.
    Pixels RasterizeSvg(std::string_view svgText, int width, int height) const {
        return Rasterizer()(svgText, width, height);
    }
    // Rasterising keeps no renderer state, so a worker may hold this function after
    // the renderer is gone (a load cut short by quitting).
    using SvgRasterizer = Pixels (*)(std::string_view svgText, int width, int height);
    virtual SvgRasterizer Rasterizer() const = 0;
    virtual TextureId CreateTexture(const Pixels& pixels) = 0;
    virtual TextureId LoadImageFile(const std::string& path) = 0;
    virtual Vec2 TextureSize(TextureId id) const = 0;
    // A rectangle of the picture (its pixels) where every pixel is known to be opaque;
    // empty when none is known.
    virtual Rect TextureOpaqueArea(TextureId) const { return {}; }
    // Gives a picture's memory back; its id may come back from a later CreateTexture.
    // Pictures made for one object (a break screen, a scene's own sprites) go with it.
    // A renderer that keeps its pictures for the whole run leaves this empty.
    virtual void DestroyTexture(TextureId) {}
    // face: which font of a collection file (.ttc) to use.
    virtual void RegisterFont(const std::string& key, const std::string& path, int face) = 0;
    virtual bool HasFont(const std::string& key) const = 0;
    // Counts the fonts registered so far: a text measured before its font came is
    // measured again once this has changed.
    virtual unsigned FontsRegistered() const { return 0; }

    virtual void BeginFrame(Color clear) = 0;
    // dst in screen pixels (top-left origin); the picture turns by angle degrees
    // (counter-clockwise on screen) about pivot, given in pixels from dst's corner.
    virtual void DrawTexture(TextureId id, const Rect& src, const Rect& dst, float angle,
                             Vec2 pivot, Color tint, bool flipX) = 0;
    virtual void FillRect(const Rect& dst, Color color) = 0;
    // Later drawing stays inside clip (screen pixels); null lifts the limit.
    virtual void SetClip(const Rect* /*clip*/) {}
    virtual void DrawText(const TextDraw& text) = 0;
    // The screen pixels a text will cover (its lines made ready for drawing); none when
    // the renderer cannot tell before drawing it.
    virtual std::optional<Rect> TextBounds(const TextDraw& /*text*/) { return std::nullopt; }
    virtual Vec2 MeasureText(std::string_view font, float pixelSize, std::string_view text) = 0;
    virtual void EndFrame() = 0;
    // A renderer whose frame stays as drawn until it is drawn over (the software canvas)
    // may be given only the regions of the screen that changed: the frame begins with
    // BeginRegions instead of BeginFrame, and the drawing of each region is clipped to it.
    virtual bool KeepsFrame() const { return false; }
    virtual void BeginRegions(Color clear, std::span<const Rect> /*regions*/) { BeginFrame(clear); }
    // True once after the screen lost its picture (a window uncovered or resized): the
    // next frame is drawn even if it draws the same as the last.
    virtual bool TakePictureLost() { return false; }

    // Writes the last drawn frame as PNG.
    virtual bool SaveScreenshot(const std::string& path) = 0;
};

}  // namespace dino::platform
