/*
 * Turns ARGB pictures into premultiplied pixels and composites them, clipped, into one opaque
 * frame. Add and Replace pass through Copy, which also has Analyse measure each row's clear ends
 * and longest opaque run; the drawing loops rely on those tables and they must match the pixels.
 * Draw picks one of three ways: DrawTurned for a real angle, DrawUpright on a ready-scaled copy
 * from PreparedFor, or DrawUpright on the picture itself. Time moves only in PackUnused, whose
 * tick_ stamps whatever is drawn and decides what is idle. columns_ is scratch space shared by
 * PreparedFor and DrawUpright, so each refills it before use.
 */
#include "platform/SoftwareCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace dino::platform {

namespace {

// Multiplying by this tint changes nothing, so the drawing loops compare against it to skip Tint.
constexpr uint32_t OpaqueWhite = 0xFFFFFFFFu;

// x * f / 255, rounded, for x and f in 0..255.
inline uint32_t Mul255(uint32_t x, uint32_t f) {
    // The 128 rounds to nearest, and adding t >> 8 turns a division by 256 into one by 255. For x
    // = f = 255, t is 65153, t >> 8 is 254, and 65407 >> 8 gives 255, so full times full stays
    // full.
    const uint32_t t = x * f + 128;
    return (t + (t >> 8)) >> 8;
}

// Every channel of c times f / 256, two channels per multiply.
inline uint32_t ScaleChannels(uint32_t c, uint32_t f) {
    // Red and blue sit 16 bits apart, so each product has room for 8 more bits without reaching
    // its neighbour. That holds for f up to 256, where the result is c itself.
    const uint32_t rb = ((c & 0x00FF00FFu) * f >> 8) & 0x00FF00FFu;
    // Alpha and green are moved down before the multiply, which leaves their results already in
    // place: no shift back is needed, only the mask that drops the fractions.
    const uint32_t ag = ((c >> 8) & 0x00FF00FFu) * f & 0xFF00FF00u;
    return rb | ag;
}

// Source over an opaque destination, the source premultiplied.
inline void Blend(uint32_t& d, uint32_t s) {
    const uint32_t a = s >> 24;
    if (a == 255) {
        d = s;
    } else if (a != 0) {
        const uint32_t keep = 255 - a;
        // keep + (keep >> 7) stretches 0..255 to 0..256 to suit ScaleChannels. The sum can't carry
        // between channels as long as no source colour exceeds its alpha: with alpha 127, keep is
        // 128, the factor 129, and a destination of 255 gives 128, so 128 + 127 = 255. A source
        // that is not premultiplied would spill into the next channel.
        d = (s + ScaleChannels(d, keep + (keep >> 7))) | 0xFF000000u;
    }
}

// A pixel with zero alpha becomes exactly 0 whatever its colour was. Analyse and the drawing loops
// depend on this, since they test for a clear pixel by comparing the whole word with 0.
inline uint32_t Premultiply(uint32_t argb) {
    const uint32_t a = argb >> 24;
    if (a == 255) return argb;
    if (a == 0) return 0;
    return a << 24 | Mul255((argb >> 16) & 255, a) << 16 | Mul255((argb >> 8) & 255, a) << 8 |
           Mul255(argb & 255, a);
}

// A premultiplied pixel times a tint (colour and alpha, not premultiplied).
inline uint32_t Tint(uint32_t s, uint32_t tint) {
    // The tint's alpha scales the colours as well as the alpha, which keeps the result
    // premultiplied for Blend. Opaque white under the tint 0x80FF0000 becomes 0x80800000.
    const uint32_t ta = tint >> 24;
    return Mul255(s >> 24, ta) << 24 |
           Mul255(Mul255((s >> 16) & 255, (tint >> 16) & 255), ta) << 16 |
           Mul255(Mul255((s >> 8) & 255, (tint >> 8) & 255), ta) << 8 |
           Mul255(Mul255(s & 255, tint & 255), ta);
}

// Gives the same layout as a picture's argb words, alpha in the top byte, not yet premultiplied.
inline uint32_t Pack(Color c) {
    return static_cast<uint32_t>(c.A8()) << 24 | static_cast<uint32_t>(c.R8()) << 16 |
           static_cast<uint32_t>(c.G8()) << 8 | c.B8();
}

// Empty when last is not greater than first.
struct Span {
    int first, last;  // [first, last) in pixels
};

// Rounds both edges rather than the start and the length, so rectangles that touch share an edge
// without gap or overlap. Start 10.4 with length 5.2 gives [10, 16), and a neighbour starting at
// 15.6 begins at 16. The width in pixels can therefore change by one as a rectangle moves.
Span Pixelled(float start, float length) {
    return {static_cast<int>(std::lround(start)), static_cast<int>(std::lround(start + length))};
}

}  // namespace

// A size below 1 becomes 1, so the frame has at least one pixel. The clip starts as the whole
// frame and the frame as opaque black. The initialisers read width_ and height_, which must stay
// declared before the members built from them.
SoftwareCanvas::SoftwareCanvas(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      clipX1_(width_),
      clipY1_(height_),
      frame_(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0xFF000000u) {
    // DrawUpright never needs more than one entry per visible column, so this spares it
    // allocations; PreparedFor can ask for more when a scaled copy is wider than the frame.
    columns_.reserve(static_cast<size_t>(width_));
}

namespace {
// Extra pixels beyond width times height are accepted and ignored by Copy; too few make the
// picture unusable, because Copy reads exactly that many.
bool Usable(const Pixels& picture) {
    return picture.ok && picture.width > 0 && picture.height > 0 &&
           picture.argb.size() >=
               static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height);
}
}  // namespace

// An id is the slot's index plus one, which keeps 0 for NoTexture. A freed slot is taken before
// the list grows. Growing can move every Picture, so a pointer from Find or Drawable must not be
// held across this call.
TextureId SoftwareCanvas::Add(const Pixels& picture, bool packable) {
    if (!Usable(picture)) return NoTexture;
    TextureId id;
    if (!free_.empty()) {
        id = free_.back();
        free_.pop_back();
    } else {
        pictures_.emplace_back();
        id = static_cast<TextureId>(pictures_.size());
        free_.reserve(pictures_.capacity());  // removing then never allocates
    }
    Picture& p = pictures_[id - 1];
    Copy(picture, p);
    p.packable = packable;
    // Being added counts as being drawn, so a new picture gets the full idle time before it may be
    // packed.
    p.lastDrawn = tick_;
    return id;
}

// A failed call leaves the old picture untouched. The packable flag given to Add stays as it was.
bool SoftwareCanvas::Replace(TextureId id, const Pixels& picture) {
    if (Find(id) == nullptr || !Usable(picture)) return false;
    Copy(picture, pictures_[id - 1]);
    pictures_[id - 1].lastDrawn = tick_;
    return true;
}

// Resets everything derived from the old pixels: the packed runs, the dense verdict, the scaled
// copy and its counters. The caller must have checked the picture with Usable.
void SoftwareCanvas::Copy(const Pixels& picture, Picture& p) {
    p.width = picture.width;
    p.height = picture.height;
    p.packed = {};
    p.dense = false;
    p.premultiplied.resize(static_cast<size_t>(p.width) * static_cast<size_t>(p.height));
    std::transform(picture.argb.begin(),
                   picture.argb.begin() + static_cast<std::ptrdiff_t>(p.premultiplied.size()),
                   p.premultiplied.begin(), Premultiply);
    p.prepared.reset();
    p.sameVariant = p.copies = 0;
    Analyse(p);
}

// Fills the row tables from the premultiplied pixels, with ranges that exclude their last column.
// A row with alphas 0, 0, 255, 255, 128, 255, 0 gets the visible range [2, 6) and the opaque run
// [2, 4). A wholly clear row ends with first equal to last, which DrawUpright skips.
void SoftwareCanvas::Analyse(Picture& p) {
    const size_t rows = static_cast<size_t>(p.height);
    p.rowFirst.resize(rows);
    p.rowLast.resize(rows);
    p.opaqueFirst.resize(rows);
    p.opaqueLast.resize(rows);
    for (size_t y = 0; y < rows; ++y) {
        const uint32_t* row = &p.premultiplied[y * static_cast<size_t>(p.width)];
        int first = 0, last = p.width;
        while (first < last && row[first] == 0) ++first;
        while (last > first && row[last - 1] == 0) --last;
        p.rowFirst[y] = first;
        p.rowLast[y] = last;
        int bestFirst = 0, bestLast = 0;
        for (int x = first; x < last;) {
            if (row[x] >> 24 != 255) {
                ++x;
                continue;
            }
            const int from = x;
            while (x < last && row[x] >> 24 == 255) ++x;
            // Strictly longer, so the leftmost of equal runs is kept.
            if (x - from > bestLast - bestFirst) bestFirst = from, bestLast = x;
        }
        p.opaqueFirst[y] = bestFirst;
        p.opaqueLast[y] = bestLast;
    }
    FindOpaqueArea(p);
}

void SoftwareCanvas::FindOpaqueArea(Picture& p) {
    // From the row with the longest opaque run, rows are added above or below, whichever
    // keeps more of the run, while every row's run holds the rectangle's columns; the
    // largest rectangle met is kept. A ring's hole is never inside it.
    p.opaqueArea = {};
    if (p.height == 0) return;
    size_t centre = 0;
    for (size_t y = 1; y < p.opaqueFirst.size(); ++y)
        if (p.opaqueLast[y] - p.opaqueFirst[y] > p.opaqueLast[centre] - p.opaqueFirst[centre])
            centre = y;
    // With no opaque pixel at all this range is empty, the loop never runs and the area stays
    // empty.
    int x0 = p.opaqueFirst[centre], x1 = p.opaqueLast[centre];
    int y0 = static_cast<int>(centre), y1 = y0 + 1;
    int64_t best = 0;
    while (x1 > x0) {
        const int64_t area = static_cast<int64_t>(x1 - x0) * (y1 - y0);
        // Adding a row can shrink the rectangle, so the best one so far is remembered. Runs [2,
        // 8), [0, 10), [4, 6) start from the middle row with area 10, grow upwards to 6 x 2 = 12,
        // then fall to 2 x 3 = 6; the 12 is kept.
        if (area > best) {
            best = area;
            p.opaqueArea = {static_cast<float>(x0), static_cast<float>(y0),
                            static_cast<float>(x1 - x0), static_cast<float>(y1 - y0)};
        }
        // Columns left if row y joined the rectangle. Rows outside the picture give -1, and rows
        // whose run misses the columns give 0 or less, so neither is chosen.
        const auto width = [&](int y) {
            if (y < 0 || y >= p.height) return -1;
            return std::min(x1, p.opaqueLast[static_cast<size_t>(y)]) -
                   std::max(x0, p.opaqueFirst[static_cast<size_t>(y)]);
        };
        const int up = width(y0 - 1), down = width(y1);
        if (up <= 0 && down <= 0) break;
        const int y = up >= down ? --y0 : y1++;
        x0 = std::max(x0, p.opaqueFirst[static_cast<size_t>(y)]);
        x1 = std::min(x1, p.opaqueLast[static_cast<size_t>(y)]);
    }
}

// Counts the runs first, since each costs two words, and returns false without changing the
// picture when that would not be smaller. A picture of 100 pixels in 3 runs takes 6 words. Runs
// carry on across row ends. On success the empty premultiplied vector is what marks the picture as
// packed; its row tables stay valid.
bool SoftwareCanvas::PackRuns(Picture& p) {
    const uint32_t* px = p.premultiplied.data();
    const size_t n = p.premultiplied.size();
    size_t runs = 0;
    for (size_t i = 0; i < n; ++runs) {
        const size_t from = i;
        while (i < n && px[i] == px[from]) ++i;
    }
    // A picture of fine detail gains nothing: it stays as it is.
    if (2 * runs >= n) return false;
    p.packed.resize(2 * runs);
    uint32_t* out = p.packed.data();
    for (size_t i = 0; i < n;) {
        const size_t from = i;
        while (i < n && px[i] == px[from] && i - from < UINT32_MAX) ++i;
        *out++ = static_cast<uint32_t>(i - from);
        *out++ = px[from];
    }
    p.premultiplied = {};
    return true;
}

// Call only on a packed picture. The counts add up to width times height, so the fills cover the
// resized buffer exactly.
void SoftwareCanvas::UnpackRuns(Picture& p) {
    p.premultiplied.resize(static_cast<size_t>(p.width) * static_cast<size_t>(p.height));
    uint32_t* out = p.premultiplied.data();
    for (size_t i = 0; i + 1 < p.packed.size(); i += 2)
        out = std::fill_n(out, p.packed[i], p.packed[i + 1]);
    p.packed = {};
}

size_t SoftwareCanvas::PackUnused(int64_t now, int64_t unused) {
    // Pictures made before the clock's first reading count from then.
    if (!clockRead_)
        for (Picture& p : pictures_) p.lastDrawn = now;
    clockRead_ = true;
    // Time can only stand still or advance here, even if a caller passes an earlier value.
    tick_ = std::max(tick_, now);
    size_t packed = 0;
    for (Picture& p : pictures_) {
        // The copy and its picture age separately: drawing the copy does not refresh the picture,
        // which can be packed while its copy is still on screen. A picture that loses both in one
        // call counts twice.
        if (p.prepared && tick_ - p.prepared->lastDrawn > unused) {
            p.prepared.reset();
            ++packed;
        }
        if (p.packable && !p.dense && !p.premultiplied.empty() && tick_ - p.lastDrawn > unused) {
            // A picture that failed to pack is marked dense, so its pixels are not scanned again
            // on each call until Copy replaces them.
            p.dense = !PackRuns(p);
            packed += p.dense ? 0 : 1;
        }
    }
    return packed;
}

// Counts pixel and run words only; the row tables and the frame are left out.
size_t SoftwareCanvas::PictureBytes() const {
    size_t bytes = 0;
    for (const Picture& p : pictures_) {
        bytes += (p.premultiplied.size() + p.packed.size()) * sizeof(uint32_t);
        if (p.prepared) bytes += p.prepared->premultiplied.size() * sizeof(uint32_t);
    }
    return bytes;
}

// The reset slot has width 0, which Find treats as unknown, so removing an id twice can't put it
// on the free list twice. A later Add may hand the same id to another picture.
void SoftwareCanvas::Remove(TextureId id) {
    if (Find(id) == nullptr) return;
    pictures_[id - 1] = {};
    free_.push_back(id);
}

const SoftwareCanvas::Picture* SoftwareCanvas::Find(TextureId id) const {
    if (id == NoTexture || id > pictures_.size()) return nullptr;
    const Picture& p = pictures_[id - 1];
    return p.width > 0 ? &p : nullptr;
}

// The way to reach a picture's own pixels for drawing: it unpacks them if needed and restarts the
// idle time. Copy never stores an empty picture, so empty pixels mean packed ones.
SoftwareCanvas::Picture* SoftwareCanvas::Drawable(TextureId id) {
    if (Find(id) == nullptr) return nullptr;
    Picture& p = pictures_[id - 1];
    if (p.premultiplied.empty()) UnpackRuns(p);
    p.lastDrawn = tick_;
    return &p;
}

Rect SoftwareCanvas::OpaqueArea(TextureId id) const {
    const Picture* p = Find(id);
    return p ? p->opaqueArea : Rect{};
}

Vec2 SoftwareCanvas::Size(TextureId id) const {
    const Picture* p = Find(id);
    return p ? Vec2{static_cast<float>(p->width), static_cast<float>(p->height)} : Vec2{};
}

// The upper edges are clamped from the lower ones, so a clip outside the frame becomes empty
// rather than reversed: 120..150 on a frame 100 wide gives [100, 100).
void SoftwareCanvas::SetClip(const Rect* clip) {
    if (clip == nullptr) {
        clipX0_ = clipY0_ = 0;
        clipX1_ = width_;
        clipY1_ = height_;
        return;
    }
    const Span xs = Pixelled(clip->x, clip->w), ys = Pixelled(clip->y, clip->h);
    clipX0_ = std::clamp(xs.first, 0, width_);
    clipX1_ = std::clamp(xs.last, clipX0_, width_);
    clipY0_ = std::clamp(ys.first, 0, height_);
    clipY1_ = std::clamp(ys.last, clipY0_, height_);
}

// Covers the whole frame whatever the clip, and forces full alpha because Blend assumes an opaque
// destination.
void SoftwareCanvas::Clear(Color color) {
    std::fill(frame_.begin(), frame_.end(), Pack(color) | 0xFF000000u);
}

// The colour is premultiplied once for all pixels, and a fully transparent one returns early.
void SoftwareCanvas::Fill(const Rect& dst, Color color) {
    const uint32_t s = Premultiply(Pack(color));
    if (s >> 24 == 0) return;
    const Span xs = Pixelled(dst.x, dst.w), ys = Pixelled(dst.y, dst.h);
    const int x0 = std::max(xs.first, clipX0_), x1 = std::min(xs.last, clipX1_);
    const int y0 = std::max(ys.first, clipY0_), y1 = std::min(ys.last, clipY1_);
    for (int y = y0; y < y1; ++y) {
        uint32_t* row = &frame_[static_cast<size_t>(y * width_)];
        for (int x = x0; x < x1; ++x) Blend(row[x], s);
    }
}

void SoftwareCanvas::Draw(TextureId id, const Rect& src, const Rect& dst, float angle, Vec2 pivot,
                          Color tint, bool flipX) {
    if (Find(id) == nullptr || dst.w <= 0 || dst.h <= 0) return;
    // Looks at the packed or unpacked picture without Drawable, so a draw that is rejected or
    // served by the scaled copy does not unpack it.
    const Picture* p = &pictures_[id - 1];
    // The source rectangle, whole pixels inside the picture.
    const int sx0 = std::clamp(static_cast<int>(src.x), 0, p->width);
    const int sy0 = std::clamp(static_cast<int>(src.y), 0, p->height);
    const int sx1 = std::clamp(static_cast<int>(std::lround(src.x + src.w)), sx0, p->width);
    const int sy1 = std::clamp(static_cast<int>(std::lround(src.y + src.h)), sy0, p->height);
    if (sx1 <= sx0 || sy1 <= sy0) return;
    const Rect whole{static_cast<float>(sx0), static_cast<float>(sy0),
                     static_cast<float>(sx1 - sx0), static_cast<float>(sy1 - sy0)};
    const uint32_t t = Pack(tint);
    if (t >> 24 == 0) return;
    // Whole turns such as 720 or -360 count as upright and keep the faster path.
    if (std::fmod(angle, 360.0f) != 0.0f) {
        DrawTurned(*Drawable(id), whole, dst, angle, pivot, t, flipX);
        return;
    }
    const Span xs = Pixelled(dst.x, dst.w), ys = Pixelled(dst.y, dst.h);
    // Uses the rounded size, so a moving sprite can change variant without being resized: width
    // 10.2 covers 11 pixels from 0.4 but 10 from 0.6.
    const Variant v{sx0, sy0, sx1 - sx0, sy1 - sy0, xs.last - xs.first, ys.last - ys.first, flipX};
    if (v.w <= 0 || v.h <= 0) return;
    if (const Picture* q = PreparedFor(pictures_[id - 1], v)) {
        // The copy is already cropped, scaled and mirrored, hence the source from 0, 0 and no
        // flip. Its size equals the rounded destination, so DrawUpright takes its same-size path.
        DrawUpright(*q, {0, 0, static_cast<float>(v.w), static_cast<float>(v.h)}, dst, t, false);
        return;
    }
    DrawUpright(*Drawable(id), whole, dst, t, flipX);
}

const SoftwareCanvas::Picture* SoftwareCanvas::PreparedFor(Picture& p, const Variant& v) {
    if (p.prepared && p.preparedFor == v) {
        p.prepared->lastDrawn = tick_;
        return p.prepared.get();
    }
    // Counts draws in a row with one variant; a different one starts again at 1, so alternating
    // between two sizes never earns a copy.
    p.sameVariant = v == p.lastVariant ? p.sameVariant + 1 : 1;
    p.lastVariant = v;
    // A picture whose size keeps changing (a sprite growing in, a runner) is scaled as it
    // is drawn: new copies would cost more than they save.
    if (p.copies >= MaxCopies) return nullptr;
    // Worth a copy: a picture of some size drawn smaller, so a few times in a row (a
    // moving sprite's size changes by a pixel now and then). The copy and the packed
    // picture then take less room than the picture did.
    const int64_t area = static_cast<int64_t>(v.w) * v.h;
    // The copy may have at most three quarters of the source's pixels. From 200 x 200, a size of
    // 150 x 150 passes (90000 against 120000) while 180 x 180 does not (129600).
    const int64_t source = static_cast<int64_t>(v.sw) * v.sh;
    if (p.sameVariant < PreparedAfter || source < MinPreparedPixels || 4 * area > 3 * source)
        return nullptr;
    // Unpacked without touching lastDrawn: making the copy is not a draw of the picture, so it can
    // be packed again soon after.
    if (p.premultiplied.empty()) UnpackRuns(p);
    // The last copy's room takes the new one (a sprite growing in for a while).
    std::unique_ptr<Picture> q = p.prepared ? std::move(p.prepared) : std::make_unique<Picture>();
    // The row tables still describe the reused copy's old pixels until Analyse runs below.
    q->width = v.w;
    q->height = v.h;
    q->premultiplied.resize(static_cast<size_t>(area));
    // Each pixel takes the source pixel under its centre, as DrawUpright picks it.
    columns_.resize(static_cast<size_t>(v.w));
    for (int x = 0; x < v.w; ++x) {
        const int u = std::min(
            v.sw - 1, static_cast<int>((static_cast<int64_t>(2 * x + 1) * v.sw) / (2 * v.w)));
        // Four pixels from a source 10 wide take columns 1, 3, 6 and 8; mirrored, 8, 6, 3 and 1.
        columns_[static_cast<size_t>(x)] = v.sx + (v.flipX ? v.sw - 1 - u : u);
    }
    for (int y = 0; y < v.h; ++y) {
        const int sv = std::min(
            v.sh - 1, static_cast<int>((static_cast<int64_t>(2 * y + 1) * v.sh) / (2 * v.h)));
        const uint32_t* from = &p.premultiplied[static_cast<size_t>((v.sy + sv) * p.width)];
        uint32_t* to = &q->premultiplied[static_cast<size_t>(y) * static_cast<size_t>(v.w)];
        for (int x = 0; x < v.w; ++x) to[x] = from[columns_[static_cast<size_t>(x)]];
    }
    Analyse(*q);
    // Dropping a copy does not lower this count; only new pixels through Copy reset it.
    ++p.copies;
    q->lastDrawn = tick_;
    p.prepared = std::move(q);
    p.preparedFor = v;
    return p.prepared.get();
}

// Needs an unpacked picture and a source of whole pixels inside it. Works out the source column of
// each visible column once, then for each row uses the row tables to skip clear ends and copy the
// opaque run.
void SoftwareCanvas::DrawUpright(const Picture& p, const Rect& src, const Rect& dst, uint32_t tint,
                                 bool flipX) {
    const Span xs = Pixelled(dst.x, dst.w), ys = Pixelled(dst.y, dst.h);
    const int w = xs.last - xs.first, h = ys.last - ys.first;
    if (w <= 0 || h <= 0) return;
    const int x0 = std::max(xs.first, clipX0_), x1 = std::min(xs.last, clipX1_);
    const int y0 = std::max(ys.first, clipY0_), y1 = std::min(ys.last, clipY1_);
    if (x0 >= x1 || y0 >= y1) return;
    const int sx = static_cast<int>(src.x), sy = static_cast<int>(src.y);
    const int sw = static_cast<int>(src.w), sh = static_cast<int>(src.h);
    // Each destination pixel takes the source pixel under its centre.
    columns_.resize(static_cast<size_t>(x1 - x0));
    for (int x = x0; x < x1; ++x) {
        // Measured from the unclipped left edge, so clipping hides part of the picture without
        // shifting or rescaling the rest.
        const int u = std::min(
            sw - 1,
            static_cast<int>((static_cast<int64_t>(2 * (x - xs.first) + 1) * sw) / (2 * w)));
        columns_[static_cast<size_t>(x - x0)] = sx + (flipX ? sw - 1 - u : u);
    }
    const int* column = columns_.data();
    const bool plain = tint == OpaqueWhite;
    // Drawn at its own size: each row is the picture's row from one offset.
    const bool sameSize = sw == w && sh == h && !flipX;
    const int n = x1 - x0;
    for (int y = y0; y < y1; ++y) {
        const int v = std::min(
            sh - 1,
            static_cast<int>((static_cast<int64_t>(2 * (y - ys.first) + 1) * sh) / (2 * h)));
        const size_t line = static_cast<size_t>(sy + v);
        const uint32_t* from = &p.premultiplied[line * static_cast<size_t>(p.width)];
        uint32_t* row = &frame_[static_cast<size_t>(y * width_) + static_cast<size_t>(x0)];
        const int first = p.rowFirst[line], last = p.rowLast[line];
        if (first >= last) continue;
        // The destination columns [i0, i1) whose source pixels are not clear, and [o0, o1)
        // among them whose source pixels are opaque: copied, not blended.
        int i0 = 0, i1 = n, o0 = 0, o1 = 0;
        if (sameSize) {
            // A picture whose left edge lies at -5, clipped at 0, has offset 5; a row that starts
            // to show at source column 8 then starts at i = 3.
            const int offset = sx + (x0 - xs.first);  // the source column of i = 0
            from += offset;
            i0 = std::clamp(first - offset, 0, n);
            i1 = std::clamp(last - offset, i0, n);
            o0 = std::clamp(p.opaqueFirst[line] - offset, i0, i1);
            o1 = std::clamp(p.opaqueLast[line] - offset, o0, i1);
            // A tint must be applied to every pixel, so the straight copy is emptied and the last
            // loop takes over its columns.
            if (!plain) o1 = o0;
            for (int i = i0; i < o0; ++i) Blend(row[i], plain ? from[i] : Tint(from[i], tint));
            std::copy(from + o0, from + o1, row + o0);
            for (int i = o1; i < i1; ++i)
                if (from[i] != 0) Blend(row[i], plain ? from[i] : Tint(from[i], tint));
            continue;
        }
        // Mirrored columns fall from left to right, which the binary search can't handle, so they
        // keep the full range and no opaque run. For columns 1, 3, 6, 8 and a visible range [3,
        // 7), the search gives i0 = 1 and i1 = 3.
        if (!flipX) {
            // The columns only grow from left to right.
            const auto at = [&](int c) {
                return static_cast<int>(std::lower_bound(column, column + n, c) - column);
            };
            i0 = at(first);
            i1 = at(last);
            o0 = o1 = i0;
            if (plain && p.opaqueFirst[line] < p.opaqueLast[line]) {
                o0 = std::clamp(at(p.opaqueFirst[line]), i0, i1);
                o1 = std::clamp(at(p.opaqueLast[line]), o0, i1);
            }
        }
        if (plain) {
            for (int i = i0; i < o0; ++i) Blend(row[i], from[column[i]]);
            for (int i = o0; i < o1; ++i) row[i] = from[column[i]];
            for (int i = o1; i < i1; ++i) Blend(row[i], from[column[i]]);
        } else {
            for (int i = i0; i < i1; ++i) {
                const uint32_t s = from[column[i]];
                if (s != 0) Blend(row[i], Tint(s, tint));
            }
        }
    }
}

// Finds the box around the turned rectangle, then maps each pixel centre in it back to the source,
// so no destination pixel is missed or drawn twice. Draw has already made sure that dst has a
// positive size, which the divisions need.
void SoftwareCanvas::DrawTurned(const Picture& p, const Rect& src, const Rect& dst, float angle,
                                Vec2 pivot, uint32_t tint, bool flipX) {
    const float radians = angle * 3.14159265358979f / 180.0f;
    const float c = std::cos(radians), s = std::sin(radians);
    const float px = dst.x + pivot.x, py = dst.y + pivot.y;
    // On a y-down screen, counter-clockwise by the angle: (dx, dy) -> (dx c + dy s, -dx s + dy c).
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const Vec2 corner : {Vec2{dst.x, dst.y}, Vec2{dst.x + dst.w, dst.y},
                              Vec2{dst.x, dst.y + dst.h}, Vec2{dst.x + dst.w, dst.y + dst.h}}) {
        const float dx = corner.x - px, dy = corner.y - py;
        const float x = px + dx * c + dy * s, y = py - dx * s + dy * c;
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
    const int x0 = std::max(clipX0_, static_cast<int>(std::floor(minX)));
    const int x1 = std::min(clipX1_, static_cast<int>(std::ceil(maxX)));
    const int y0 = std::max(clipY0_, static_cast<int>(std::floor(minY)));
    const int y1 = std::min(clipY1_, static_cast<int>(std::ceil(maxY)));
    const float toU = src.w / dst.w, toV = src.h / dst.h;
    const int sx = static_cast<int>(src.x), sy = static_cast<int>(src.y);
    const int sw = static_cast<int>(src.w), sh = static_cast<int>(src.h);
    for (int y = y0; y < y1; ++y) {
        uint32_t* row = &frame_[static_cast<size_t>(y * width_)];
        const float ry = static_cast<float>(y) + 0.5f - py;
        for (int x = x0; x < x1; ++x) {
            const float rx = static_cast<float>(x) + 0.5f - px;
            // Back into the unturned rectangle.
            const float qx = px + rx * c - ry * s - dst.x, qy = py + rx * s + ry * c - dst.y;
            // The box is larger than the turned rectangle; its corners are skipped here, which
            // also keeps the source indices from going negative.
            if (qx < 0 || qy < 0 || qx >= dst.w || qy >= dst.h) continue;
            // Rounding in the float product could reach sw even though qx is below dst.w, so the
            // index is held to the last column.
            const int u = std::min(sw - 1, static_cast<int>(qx * toU));
            const int v = std::min(sh - 1, static_cast<int>(qy * toV));
            const uint32_t texel = p.premultiplied[static_cast<size_t>((sy + v) * p.width + sx +
                                                                       (flipX ? sw - 1 - u : u))];
            if (texel != 0) Blend(row[x], tint == OpaqueWhite ? texel : Tint(texel, tint));
        }
    }
}

}  // namespace dino::platform
