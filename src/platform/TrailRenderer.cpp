/*
 * Records where an object has been and draws the path as overlapping dots. Sample maintains the
 * ring, oldest point first, and Draw walks it in the same order, adding a last segment to the
 * object's present position. Ages drive both expiry and the blend of width and colour.
 */
#include "platform/TrailRenderer.h"

#include <cmath>

#include "platform/IRenderer.h"

namespace dino::platform {
namespace {}  // namespace

void TrailRenderer::Sample(float delta) {
    for (int i = 0; i < count_; ++i)
        points_[static_cast<size_t>((head_ + i) % Capacity)].age += delta;
    // Points are stored in order of age, so dropping from the front until one is young enough
    // removes all the expired ones.
    while (count_ > 0 && At(0).age > time_) {
        head_ = (head_ + 1) % Capacity;
        --count_;
    }
    const Vec3 p = transform().position();
    const Vec2 here{p.x, p.y};
    if (count_ > 0) {
        const Vec2 d = here - At(count_ - 1).position;
        // Compares squares to avoid a root; a point too near the newest one is not stored.
        if (d.x * d.x + d.y * d.y < minDistance_ * minDistance_) return;
    }
    if (count_ == Capacity) {  // full: the oldest point gives way
        head_ = (head_ + 1) % Capacity;
        --count_;
    }
    points_[static_cast<size_t>((head_ + count_) % Capacity)] = {here, 0};
    ++count_;
}

void TrailRenderer::Draw(IRenderer& renderer, const Transform::Affine& m) const {
    if (sprite_ == nullptr || sprite_->texture == NoTexture || count_ == 0 || time_ <= 0) return;
    // The length of the mapped x unit vector, that is, screen pixels per world unit, whatever the
    // rotation.
    const float ppu = std::sqrt(m.a * m.a + m.c * m.c);
    const Vec3 head = transform().position();
    for (int i = 0; i < count_; ++i) {
        const Point& from = At(i);
        const Vec2 to = i + 1 < count_ ? At(i + 1).position : Vec2{head.x, head.y};
        // The middle age of the segment; the live end at the object counts as age 0.
        const float age = i + 1 < count_ ? (from.age + At(i + 1).age) / 2 : from.age / 2;
        const float u = std::fmin(1.0f, age / time_);  // 0 at the object, 1 at the tail
        const Vec3 a = m.Apply({from.position.x, from.position.y, 0});
        const Vec3 b = m.Apply({to.x, to.y, 0});
        const float dx = b.x - a.x, dy = b.y - a.y;
        const float length = std::sqrt(dx * dx + dy * dy);
        const float width = Lerp(startWidth_, endWidth_, u) * ppu;
        if (length < 0.5f || width < 0.5f) continue;
        Color c{Lerp(startColor_.r, endColor_.r, u), Lerp(startColor_.g, endColor_.g, u),
                Lerp(startColor_.b, endColor_.b, u), Lerp(startColor_.a, endColor_.a, u) * (1 - u)};
        // Round dots, unturned, at most half a width apart: the software renderer
        // draws unturned pictures many times faster than turned ones.
        const int dots = 1 + static_cast<int>(length / (width * 0.5f));
        for (int k = 0; k < dots; ++k) {
            // A segment 30 long and 10 wide gets 1 + 6 = 7 dots, each centred in its own seventh,
            // about 4.3 pixels apart.
            const float t = (static_cast<float>(k) + 0.5f) / static_cast<float>(dots);
            const Rect dst{a.x + dx * t - width / 2, a.y + dy * t - width / 2, width, width};
            renderer.DrawTexture(sprite_->texture, sprite_->source, dst, 0, {width / 2, width / 2},
                                 c, false);
        }
    }
}

}  // namespace dino::platform
