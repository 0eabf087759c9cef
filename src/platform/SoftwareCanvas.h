#pragma once
// Draws pictures into a frame of 32-bit ARGB pixels on the CPU: the headless game's
// screen. Pictures are kept premultiplied, so that blending is one multiply per channel,
// and sampled nearest-pixel, scaled, mirrored or turned. Frames come out the same byte
// for byte on every run.
#include <cstdint>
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
    TextureId Add(const Pixels& picture);
    // Puts another picture under a kept id, in the old one's room when it is big enough
    // (a text picture that keeps changing); false for an unknown id or a bad picture.
    bool Replace(TextureId id, const Pixels& picture);
    // Frees the picture's memory.
    void Remove(TextureId id);
    Vec2 Size(TextureId id) const;

    // Drawing stays inside clip (pixels) until the next call; null: the whole frame.
    void SetClip(const Rect* clip);

    void Clear(Color color);
    void Fill(const Rect& dst, Color color);
    // dst in pixels (top-left origin); the picture turns by angle degrees, counter-clockwise
    // on screen, about pivot (pixels from dst's corner); tint multiplies colour and alpha.
    void Draw(TextureId id, const Rect& src, const Rect& dst, float angle, Vec2 pivot, Color tint,
              bool flipX);

private:
    struct Picture {
        int width = 0, height = 0;
        std::vector<uint32_t> premultiplied;
    };
    void DrawUpright(const Picture& p, const Rect& src, const Rect& dst, uint32_t tint, bool flipX);
    void DrawTurned(const Picture& p, const Rect& src, const Rect& dst, float angle, Vec2 pivot,
                    uint32_t tint, bool flipX);
    const Picture* Find(TextureId id) const;
    static void Copy(const Pixels& picture, Picture& into);

    int width_, height_;
    int clipX0_ = 0, clipY0_ = 0, clipX1_, clipY1_;
    std::vector<uint32_t> frame_;
    std::vector<Picture> pictures_;  // index = id - 1
    std::vector<TextureId> free_;
    std::vector<int> columns_;  // source column of each destination column, kept between draws
};

}  // namespace dino::platform
