/*
 * Records a frame's draw calls as commands, compares them with the frame last shown and redraws
 * only the parts of the screen that differ. Begin sets the target and empties the list, the
 * drawing calls append to it, and Draw finds the changed regions, replays the list into each and
 * swaps the two frames. A target that does not keep its pixels, or a change over much of the
 * screen, gets one whole replay instead. Both paths skip the commands that lie under an opaque
 * cover.
 */
#include "platform/DrawList.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/TextMetrics.h"

namespace dino::platform {
namespace {

// Regions closer than this are drawn as one: a pass over the list costs more than a few pixels.
constexpr float MergeGap = 16;
// How far ahead in the last frame's list a command's counterpart is looked for.
constexpr size_t LookAhead = 16;
// Past this share of the screen, the whole frame is drawn once.
constexpr float WholeShare = 0.6f;

Rect Union(const Rect& a, const Rect& b) {
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Rectangles that do not meet give a width or height of 0, not a negative one, so callers can test
// the size or the area.
Rect Intersection(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool Near(const Rect& a, const Rect& b) {
    return a.x <= b.x + b.w + MergeGap && b.x <= a.x + a.w + MergeGap &&
           a.y <= b.y + b.h + MergeGap && b.y <= a.y + a.h + MergeGap;
}

float Area(const Rect& r) {
    return r.w * r.h;
}

// Whole pixels around r, with a pixel to spare for rounding.
Rect Outward(const Rect& r) {
    // For example, x 10.3 with width 5.2 becomes x 9 with width 8, which covers 9 to 17.
    const float x0 = std::floor(r.x) - 1, y0 = std::floor(r.y) - 1;
    return {x0, y0, std::ceil(r.x + r.w) + 1 - x0, std::ceil(r.y + r.h) + 1 - y0};
}

}  // namespace

// Must come before any recording: DrawText already asks the target for bounds. The pointer is
// kept, so the target has to outlive the Draw that follows.
void DrawList::Begin(IRenderer& target) {
    target_ = &target;
    frame_.Clear();
    frame_.clear = Color::Black();
}

// Gives an offset rather than a pointer or view, because a later append may move the characters.
size_t DrawList::Keep(std::string_view s) {
    const size_t at = frame_.chars.size();
    frame_.chars.append(s);
    return at;
}

void DrawList::DrawTexture(TextureId id, const Rect& src, const Rect& dst, float angle, Vec2 pivot,
                           Color tint, bool flipX) {
    Command c;
    c.kind = Command::Kind::Texture;
    c.texture = id;
    c.src = src;
    c.dst = dst;
    c.angle = angle;
    c.pivot = pivot;
    c.color = tint;
    c.flipX = flipX;
    frame_.commands.push_back(c);
}

void DrawList::FillRect(const Rect& dst, Color color) {
    Command c;
    c.kind = Command::Kind::Fill;
    c.dst = dst;
    c.color = color;
    frame_.commands.push_back(c);
}

void DrawList::SetClip(const Rect* clip) {
    Command c;
    c.kind = clip ? Command::Kind::Clip : Command::Kind::NoClip;
    if (clip) c.dst = *clip;
    frame_.commands.push_back(c);
}

void DrawList::DrawText(const TextDraw& t) {
    Command c;
    c.kind = Command::Kind::Text;
    c.font = Keep(t.font);
    c.fontSize = t.font.size();
    c.text = Keep(t.text);
    c.textSize = t.text.size();
    c.pixelSize = t.pixelSize;
    c.dst = t.box;
    c.align = t.align;
    c.color = t.color;
    c.outline = t.outline;
    // Measured while recording, so that Bounds can later place this text, even from the previous
    // frame, without asking the renderer again.
    c.textBounds = target_->TextBounds(t);
    frame_.commands.push_back(c);
}

// Texts are compared by their characters, not their offsets: a longer text earlier in the frame
// shifts the offsets of those after it. Fills and clips are settled by kind, rectangle and colour
// alone.
bool DrawList::Same(const Frame& a, const Command& x, const Frame& b, const Command& y) {
    if (x.kind != y.kind || !(x.dst == y.dst) || !(x.color == y.color)) return false;
    switch (x.kind) {
        case Command::Kind::Texture:
            return x.texture == y.texture && x.src == y.src && x.angle == y.angle &&
                   x.pivot == y.pivot && x.flipX == y.flipX;
        case Command::Kind::Text:
            return x.pixelSize == y.pixelSize && x.align == y.align && x.outline == y.outline &&
                   a.Chars(x.font, x.fontSize) == b.Chars(y.font, y.fontSize) &&
                   a.Chars(x.text, x.textSize) == b.Chars(y.text, y.textSize);
        default:
            return true;
    }
}

// The area that a changed command may have touched. It may be too large but not too small, or
// stale pixels would stay on the screen. A removed clip counts as the whole screen, since what
// follows it can draw anywhere.
Rect DrawList::Bounds(const Frame& f, const Command& c) const {
    const Vec2 screen = target_->OutputSize();
    switch (c.kind) {
        case Command::Kind::NoClip:
            return {0, 0, screen.x, screen.y};
        case Command::Kind::Text: {
            // An empty text returns an empty rectangle without Outward, which would widen it to
            // two pixels and cause a needless redraw.
            if (c.textBounds)
                return c.textBounds->w > 0 && c.textBounds->h > 0 ? Outward(*c.textBounds) : Rect{};
            // Lines stand out of their box as far as they are long (a box may even have
            // no width), so the text may touch its whole band of the screen; line pictures
            // stand out of their line's height by a little, the outline by its thickness.
            const int px = TextPixels(c.pixelSize);
            const std::string_view text = f.Chars(c.text, c.textSize);
            const float lines =
                1.0f + static_cast<float>(std::count(text.begin(), text.end(), '\n'));
            const float block = LineHeight(px) * lines;
            // The block is centred on the box and may stand out at both ends. A box at y 100, 40
            // high, with a block of 100 gives top 70 and bottom 170.
            const float top = std::min(c.dst.y, c.dst.y + (c.dst.h - block) / 2);
            const float bottom = std::max(c.dst.y + c.dst.h, top + block);
            const float spare = static_cast<float>(px) / 2 + static_cast<float>(OutlinePixels(px));
            return Outward({0, top - spare, screen.x, bottom - top + 2 * spare});
        }
        case Command::Kind::Texture:
            if (std::fmod(c.angle, 360.0f) != 0.0f) {
                // The corners turned about the pivot.
                const float r = -c.angle * 3.14159265358979f / 180.0f;
                // The angle is negated because y points down: at 90 degrees a corner 10 to the
                // right of the pivot lands 10 above it. The box grows from the pivot, so a pivot
                // outside the picture only makes the area larger.
                const float cs = std::cos(r), sn = std::sin(r);
                const Vec2 p{c.dst.x + c.pivot.x, c.dst.y + c.pivot.y};
                float x0 = p.x, y0 = p.y, x1 = p.x, y1 = p.y;
                for (const Vec2 corner : {Vec2{c.dst.x, c.dst.y}, Vec2{c.dst.x + c.dst.w, c.dst.y},
                                          Vec2{c.dst.x, c.dst.y + c.dst.h},
                                          Vec2{c.dst.x + c.dst.w, c.dst.y + c.dst.h}}) {
                    const float dx = corner.x - p.x, dy = corner.y - p.y;
                    const float x = p.x + dx * cs - dy * sn, y = p.y + dx * sn + dy * cs;
                    x0 = std::min(x0, x);
                    y0 = std::min(y0, y);
                    x1 = std::max(x1, x);
                    y1 = std::max(y1, y);
                }
                return Outward({x0, y0, x1 - x0, y1 - y0});
            }
            return Outward(c.dst);
        default:
            return Outward(c.dst);
    }
}

// Adds a changed area to regions_, cut to the screen. Stored regions stay more than MergeGap apart
// in x or y, so none overlap and their areas can be summed. Spans 0 to 10 and 20 to 30 on the same
// rows become one from 0 to 30.
void DrawList::Damage(const Rect& area) {
    const Vec2 screen = target_->OutputSize();
    Rect r = Intersection(area, {0, 0, screen.x, screen.y});
    if (r.w <= 0 || r.h <= 0) return;
    // Swallow every region the new one touches, again while it grows.
    for (size_t i = 0; i < regionCount_;) {
        if (Near(regions_[i], r)) {
            r = Union(r, regions_[i]);
            // The last region fills the gap, as order does not matter. The search restarts because
            // the grown rectangle may now reach regions it had passed.
            regions_[i] = regions_[--regionCount_];
            i = 0;
        } else {
            ++i;
        }
    }
    if (regionCount_ < MaxRegions) {
        regions_[regionCount_++] = r;
        return;
    }
    // Full: into the region it grows least.
    size_t best = 0;
    float growth = 0;
    for (size_t i = 0; i < regionCount_; ++i) {
        const float g = Area(Union(regions_[i], r)) - Area(regions_[i]);
        if (i == 0 || g < growth) {
            best = i;
            growth = g;
        }
    }
    const Rect merged = Union(regions_[best], r);
    // Taking the chosen region out leaves a free place, so the call below finds room and does not
    // come back here. It is needed because the merged rectangle may now be near other regions.
    regions_[best] = regions_[--regionCount_];
    Damage(merged);
}

bool DrawList::FindRegions() {
    regionCount_ = 0;
    const std::vector<Command>& now = frame_.commands;
    const std::vector<Command>& was = shown_.commands;
    const Vec2 screen = target_->OutputSize();
    // A new background shows wherever nothing covers it, so comparing commands would not be
    // enough.
    if (!(frame_.clear == shown_.clear)) {
        Damage({0, 0, screen.x, screen.y});
        return true;
    }
    // What is the same at both ends; the commands between them changed.
    const size_t n = now.size(), o = was.size();
    size_t head = 0;
    while (head < n && head < o && Same(frame_, now[head], shown_, was[head])) ++head;
    size_t tail = 0;
    // The tail stops at the head, so that no command is counted at both ends when the lists differ
    // in length.
    while (tail < n - head && tail < o - head &&
           Same(frame_, now[n - 1 - tail], shown_, was[o - 1 - tail]))
        ++tail;
    // Between them, the commands are matched in order, a few places ahead at most: a
    // command added or gone shifts the rest, which stay unchanged (a runner moved, a
    // puff of dust appeared, the rest stayed). What matches nothing changed.
    size_t j = head;
    const size_t nowEnd = n - tail, wasEnd = o - tail;
    for (size_t i = head; i < nowEnd; ++i) {
        // j is the first old command not yet matched and k searches on from it. Matches only move
        // forward, so matched commands keep their drawing order and a swap of two overlapping
        // pictures is noticed.
        size_t k = j;
        while (k < wasEnd && k - j < LookAhead && !Same(frame_, now[i], shown_, was[k])) ++k;
        if (k < wasEnd && k - j < LookAhead) {
            // Old commands skipped on the way to the match are gone from the new frame, and the
            // places they covered must be redrawn. With old A B C and new A C, B's area is damaged
            // and C is left alone.
            for (; j < k; ++j) Damage(Bounds(shown_, was[j]));
            ++j;
        } else {
            Damage(Bounds(frame_, now[i]));
        }
    }
    // Old commands left over matched nothing, so their places are redrawn too.
    for (; j < wasEnd; ++j) Damage(Bounds(shown_, was[j]));
    return regionCount_ > 0;
}

// Returns false when nothing visible changed. The frames are then not swapped, and shown_ still
// describes what is on the screen.
bool DrawList::Draw(bool whole) {
    const Vec2 screen = target_->OutputSize();
    const Rect all{0, 0, screen.x, screen.y};
    if (!anyShown_) whole = true;
    if (!whole && !FindRegions()) return false;
    bool partial = !whole && target_->KeepsFrame();
    if (partial) {
        float area = 0;
        for (size_t i = 0; i < regionCount_; ++i) area += Area(regions_[i]);
        // On a 1080x1920 screen the limit is 1244160 pixels. Beyond it, replaying the list for
        // each region would save too little.
        partial = area <= WholeShare * Area(all);
    }
    if (partial) {
        // One BeginRegions and one EndFrame enclose all the regions, so the frame is shown once. A
        // whole replay makes its own BeginFrame and EndFrame.
        target_->BeginRegions(frame_.clear, regions());
        for (size_t i = 0; i < regionCount_; ++i) Replay(&regions_[i]);
        target_->EndFrame();
    } else {
        regions_[0] = all;
        regionCount_ = 1;
        Replay(nullptr);
    }
    // The frame just drawn becomes the one to compare with, and the older one is emptied by the
    // next Begin.
    std::swap(frame_, shown_);
    anyShown_ = true;
    return true;
}

// The part of the destination that the texture surely covers, or an empty rectangle. Rotation is
// not considered, so the caller has to rule it out.
Rect DrawList::OpaquePart(const Command& c) const {
    const Rect o = Intersection(target_->TextureOpaqueArea(c.texture), c.src);
    if (o.w <= 0 || o.h <= 0) return {};
    // Through the scaling, a pixel short on each side for the rounding of nearest pixels.
    const float kx = c.dst.w / c.src.w, ky = c.dst.h / c.src.h;
    // A flip mirrors the opaque part within the source. With a source 100 wide and an opaque part
    // from 10 to 60, left is 10, or 40 when flipped; at double scale r starts 21 or 81 pixels in
    // and is 98 wide.
    const float left = c.flipX ? c.src.x + c.src.w - (o.x + o.w) : o.x - c.src.x;
    const Rect r{c.dst.x + left * kx + 1, c.dst.y + (o.y - c.src.y) * ky + 1, o.w * kx - 2,
                 o.h * ky - 2};
    return r.w > 0 && r.h > 0 ? r : Rect{};
}

// Finds the last command that covers the region with opaque pixels; what comes before it cannot be
// seen. Covers under a clip are not accepted, so a replay may start there without the earlier clip
// commands.
std::optional<size_t> DrawList::FirstVisible(const Rect& region) const {
    // The pixels the region's clip keeps, and those a command's rectangle covers, rounded
    // as the software canvas rounds them.
    const long rx0 = std::lround(region.x), rx1 = std::lround(region.x + region.w);
    const long ry0 = std::lround(region.y), ry1 = std::lround(region.y + region.h);
    const auto covers = [&](const Rect& r) {
        const long x0 = std::lround(r.x), x1 = std::lround(r.x + r.w);
        const long y0 = std::lround(r.y), y1 = std::lround(r.y + r.h);
        // The first two tests refuse an empty rectangle, such as OpaquePart gives when nothing is
        // opaque.
        return x0 < x1 && y0 < y1 && x0 <= rx0 && x1 >= rx1 && y0 <= ry0 && y1 >= ry1;
    };
    std::optional<size_t> first;
    bool clipped = false;
    const std::vector<Command>& commands = frame_.commands;
    for (size_t i = 0; i < commands.size(); ++i) {
        const Command& c = commands[i];
        switch (c.kind) {
            case Command::Kind::Clip:
                clipped = true;
                break;
            case Command::Kind::NoClip:
                clipped = false;
                break;
            case Command::Kind::Texture:
                // A tint with alpha below 255 would let the pixels beneath show through.
                if (!clipped && c.color.A8() == 255 && std::fmod(c.angle, 360.0f) == 0.0f &&
                    c.src.w >= 1 && c.src.h >= 1 && covers(OpaquePart(c)))
                    first = i;
                break;
            case Command::Kind::Fill:
                if (!clipped && c.color.A8() == 255 && covers(c.dst)) first = i;
                break;
            case Command::Kind::Text:
                break;
        }
    }
    return first;
}

// Draws the recorded frame once, into one region or, when region is null, onto the whole screen.
void DrawList::Replay(const Rect* region) {
    IRenderer& out = *target_;
    const Vec2 screen = target_->OutputSize();
    // What an opaque picture hides is not drawn.
    const std::optional<size_t> hidden =
        FirstVisible(region ? *region : Rect{0, 0, screen.x, screen.y});
    const size_t first = hidden.value_or(0);
    if (region) {
        out.SetClip(region);
        // Stands in for BeginFrame's clear within the region. Alpha is 1 so that the old pixels do
        // not show through, and a full cover makes the fill unnecessary.
        if (!hidden) out.FillRect(*region, {frame_.clear.r, frame_.clear.g, frame_.clear.b, 1});
    } else {
        out.BeginFrame(frame_.clear);
    }
    for (size_t i = first; i < frame_.commands.size(); ++i) {
        const Command& c = frame_.commands[i];
        switch (c.kind) {
            case Command::Kind::Texture:
                // Only drawing is skipped. Clip commands outside the region still run, because
                // they decide where later commands may draw.
                if (region && Area(Intersection(Bounds(frame_, c), *region)) <= 0) break;
                out.DrawTexture(c.texture, c.src, c.dst, c.angle, c.pivot, c.color, c.flipX);
                break;
            case Command::Kind::Fill:
                out.FillRect(c.dst, c.color);
                break;
            case Command::Kind::Clip:
                if (region) {
                    // A recorded clip may only narrow the region: pixels outside it are kept from
                    // the last frame and must not be painted twice.
                    const Rect both = Intersection(c.dst, *region);
                    out.SetClip(&both);
                } else {
                    out.SetClip(&c.dst);
                }
                break;
            case Command::Kind::NoClip:
                // Back to the region's own clip, or to none when the whole screen is drawn.
                out.SetClip(region);
                break;
            case Command::Kind::Text:
                if (region && Area(Intersection(Bounds(frame_, c), *region)) <= 0) break;
                out.DrawText({frame_.Chars(c.font, c.fontSize), c.pixelSize,
                              frame_.Chars(c.text, c.textSize), c.dst, c.align, c.color,
                              c.outline});
                break;
        }
    }
    if (!region) out.EndFrame();
}

}  // namespace dino::platform
