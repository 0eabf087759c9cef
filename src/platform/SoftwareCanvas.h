#pragma once
// Draws pictures into a frame of 32-bit ARGB pixels on the CPU: the headless game's
// screen. Pictures are kept premultiplied, so that blending is one multiply per channel,
// and sampled nearest-pixel, scaled, mirrored or turned. Frames come out the same byte
// for byte on every run. An opaque picture is copied, not blended, and each row's clear
// ends are skipped. A picture drawn upright and smaller at one size again and again gets
// a copy made at that size (the same pixels the scaling would pick), drawn without
// scaling. A picture not drawn for a while is packed (runs of equal pixels) and unpacked
// when it is next drawn, and its copy at a size is dropped: the memory follows what is
// shown.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/IRenderer.h"
#include "platform/Math.h"
#include "platform/Sprite.h"

namespace dino::platform {

class SoftwareCanvas {
public:
    SoftwareCanvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    // Rows of width pixels, top row first; every pixel is opaque.
    const uint32_t* pixels() const { return frame_.data(); }
    uint32_t PixelAt(int x, int y) const { return frame_[static_cast<size_t>(y * width_ + x)]; }

    // NoTexture for a picture that did not rasterise. Ids of removed pictures are reused.
    // A picture that is not packable keeps its room while unused (a text line's, whose
    // room the next line takes).
    TextureId Add(const Pixels& picture, bool packable = true);
    // Puts another picture under a kept id, in the old one's room when it is big enough
    // (a text picture that keeps changing); false for an unknown id or a bad picture.
    bool Replace(TextureId id, const Pixels& picture);
    // Frees the picture's memory.
    void Remove(TextureId id);
    Vec2 Size(TextureId id) const;
    // A rectangle of the picture (its pixels) where every pixel is opaque: drawn upright,
    // it hides what lies under that part. Empty when there is none.
    Rect OpaqueArea(TextureId id) const;
    // Packs the pictures not drawn for `unused` ticks up to `now` (a clock of the caller's,
    // that never goes back), and drops their copies at a size; returns how many it packed
    // or dropped.
    size_t PackUnused(int64_t now, int64_t unused);
    // Bytes held by pictures, unpacked and packed, and their copies at a size.
    size_t PictureBytes() const;

    // Drawing stays inside clip (pixels) until the next call; null: the whole frame.
    void SetClip(const Rect* clip);

    void Clear(Color color);
    void Fill(const Rect& dst, Color color);
    // dst in pixels (top-left origin); the picture turns by angle degrees, counter-clockwise
    // on screen, about pivot (pixels from dst's corner); tint multiplies colour and alpha.
    void Draw(TextureId id, const Rect& src, const Rect& dst, float angle, Vec2 pivot, Color tint,
              bool flipX);

private:
    // How an upright picture is drawn: its source rectangle and the pixels it covers.
    struct Variant {
        int sx = 0, sy = 0, sw = 0, sh = 0, w = 0, h = 0;
        bool flipX = false;
        bool operator==(const Variant&) const = default;
    };
    struct Picture {
        int width = 0, height = 0;
        Rect opaqueArea;
        std::vector<uint32_t> premultiplied;  // empty while packed
        // Each row's first and past-last pixel that is not clear, and its longest run of
        // opaque pixels.
        std::vector<int> rowFirst, rowLast, opaqueFirst, opaqueLast;
        std::vector<uint32_t> packed;  // (count, pixel) pairs while not drawn for a while
        int64_t lastDrawn = 0;
        bool dense = false;  // packing would not make it smaller
        bool packable = true;
        // The copy at the size it is drawn at, once drawn so for a few times in a row.
        std::unique_ptr<Picture> prepared;
        Variant preparedFor, lastVariant;
        int sameVariant = 0;
        int copies = 0;  // copies made at a size
    };
    void DrawUpright(const Picture& p, const Rect& src, const Rect& dst, uint32_t tint, bool flipX);
    void DrawTurned(const Picture& p, const Rect& src, const Rect& dst, float angle, Vec2 pivot,
                    uint32_t tint, bool flipX);
    const Picture* Find(TextureId id) const;
    Picture* Drawable(TextureId id);
    static void Copy(const Pixels& picture, Picture& into);
    static void Analyse(Picture& p);
    // The picture's copy for this way of drawing it, made now if it has been drawn so
    // often enough; null when it is drawn from the picture itself.
    const Picture* PreparedFor(Picture& p, const Variant& v);
    static void FindOpaqueArea(Picture& p);
    static bool PackRuns(Picture& p);
    static void UnpackRuns(Picture& p);

    // A picture drawn the same way this many times in a row gets its copy at that size.
    static constexpr int PreparedAfter = 8;
    // A picture gets this many copies at a size at most.
    static constexpr int MaxCopies = 4;
    // Smaller pictures stay cheap enough to scale.
    static constexpr int64_t MinPreparedPixels = 16384;

    int width_, height_;
    int clipX0_ = 0, clipY0_ = 0, clipX1_, clipY1_;
    std::vector<uint32_t> frame_;
    std::vector<Picture> pictures_;  // index = id - 1
    std::vector<TextureId> free_;
    std::vector<int> columns_;  // source column of each destination column, kept between draws
    int64_t tick_ = 0;          // the last `now` of PackUnused
    bool clockRead_ = false;
};

}  // namespace dino::platform
