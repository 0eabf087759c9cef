#pragma once
// A fading ribbon behind a moving object: the positions of the last `time` seconds,
// drawn as stretched sprite segments that narrow from the start width to the end
// width and fade out along the way. A fixed ring of points: no allocation.
#include <array>

#include "platform/Component.h"
#include "platform/Registry.h"
#include "platform/SortingLayer.h"
#include "platform/Sprite.h"
#include "platform/Transform.h"

namespace dino::platform {

class IRenderer;

class TrailRenderer : public Behaviour, public Registered<TrailRenderer> {
public:
    static constexpr int Capacity = 64;

    void SetSprite(const Sprite* sprite) { sprite_ = sprite; }
    void SetTime(float seconds) { time_ = seconds; }
    float time() const { return time_; }
    void SetWidth(float start, float end) {
        startWidth_ = start;
        endWidth_ = end;
    }
    void SetColors(Color start, Color end) {
        startColor_ = start;
        endColor_ = end;
    }
    // A new point is kept once the object has moved this far from the last one.
    void SetMinVertexDistance(float d) { minDistance_ = d; }
    SortingLayer sortingLayer() const { return layer_; }
    void SetSortingLayer(SortingLayer layer) { layer_ = layer; }
    int sortingOrder() const { return order_; }
    void SetSortingOrder(int order) { order_ = order; }

    void Clear() { count_ = 0; }
    int pointCount() const { return count_; }

    // Engine only: ages the points, drops the expired ones, adds the object's position.
    void Sample(float delta);
    void Draw(IRenderer& renderer, const Transform::Affine& worldToScreen) const;
    void OnDisable() override { Clear(); }

private:
    struct Point {
        Vec2 position;
        float age;
    };
    const Point& At(int i) const {  // 0 is the oldest
        return points_[static_cast<size_t>((head_ + i) % Capacity)];
    }

    std::array<Point, Capacity> points_{};
    int head_ = 0, count_ = 0;
    const Sprite* sprite_ = nullptr;
    float time_ = 0.4f;
    float startWidth_ = 0.3f, endWidth_ = 0;
    float minDistance_ = 0.1f;
    Color startColor_ = Color::White(), endColor_ = Color::White();
    SortingLayer layer_ = SortingLayer::Runner;
    int order_ = -1;
};

}  // namespace dino::platform
