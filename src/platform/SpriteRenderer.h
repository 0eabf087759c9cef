#pragma once
#include "platform/Component.h"
#include "platform/Registry.h"
#include "platform/SortingLayer.h"
#include "platform/Sprite.h"

namespace dino::platform {

class SpriteRenderer : public Behaviour, public Registered<SpriteRenderer> {
public:
    const Sprite* sprite() const { return sprite_; }
    // Keeps the bare pointer without owning it, so the sprite must outlive its use here. Null
    // means no sprite, which is also the starting state.
    void SetSprite(const Sprite* sprite) { sprite_ = sprite; }
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    SortingLayer sortingLayer() const { return layer_; }
    void SetSortingLayer(SortingLayer layer) { layer_ = layer; }
    int sortingOrder() const { return order_; }
    void SetSortingOrder(int order) { order_ = order; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    // Draw size in world units; zero means the sprite's own size.
    Vec2 size() const { return size_; }
    void SetSize(Vec2 size) { size_ = size; }

private:
    const Sprite* sprite_ = nullptr;
    Color color_ = Color::White();
    // Default is the lowest layer value, so a renderer whose layer is left unset belongs to the
    // backmost layer.
    SortingLayer layer_ = SortingLayer::Default;
    int order_ = 0;
    bool flipX_ = false;
    Vec2 size_{0, 0};
};

// Sorts all renderers below it as one unit with its own layer and order.
class SortingGroup : public Behaviour {
public:
    SortingLayer sortingLayer() const { return layer_; }
    void SetSortingLayer(SortingLayer layer) { layer_ = layer; }
    int sortingOrder() const { return order_; }
    void SetSortingOrder(int order) { order_ = order; }
    // Fades the group's sprites together (times each sprite's own alpha).
    float alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = a < 0 ? 0 : a > 1 ? 1 : a; }

private:
    SortingLayer layer_ = SortingLayer::Default;
    int order_ = 0;
    float alpha_ = 1;
};

}  // namespace dino::platform
