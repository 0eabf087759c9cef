#pragma once
// Screen-space UI. A canvas draws its children in hierarchy order above the
// world; canvases draw and receive touches by sort order.
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Registry.h"
#include "platform/Sprite.h"
#include "platform/TextFit.h"

namespace dino::platform {

class GameObject;
class IRenderer;

class Canvas : public Behaviour, public Registered<Canvas> {
public:
    int sortingOrder() const { return order_; }
    void SetSortingOrder(int order) { order_ = order; }

private:
    int order_ = 0;
};

// Scales the canvas so that its reference resolution fits the screen, matching
// width (0) or height (1) or a blend.
class CanvasScaler : public Behaviour {
public:
    Vec2 referenceResolution() const { return reference_; }
    void SetReferenceResolution(Vec2 r) { reference_ = r; }
    void SetMatchWidthOrHeight(float m) { match_ = m; }
    // Screen pixels per canvas unit.
    float ScaleFactor(Vec2 screen) const;

private:
    Vec2 reference_{1080, 1920};
    float match_ = 0.5f;
};

// A root object with a canvas of its own, drawn over the lower sorting orders: laid out
// in the pixels of a 1080x1920 screen, matched by width. Overlays (the advertisement
// break, toasts, notices) build on it.
GameObject& CreateOverlayCanvas(std::string name, int sortingOrder);

// The children of its object are drawn and touched only inside its rectangle (a
// scroll list's viewport).
class RectMask : public Behaviour {};

// Fades everything below its object together: each image and text draws at its own
// alpha times the groups' above it.
class CanvasGroup : public Behaviour {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = a < 0 ? 0 : a > 1 ? 1 : a; }

private:
    float alpha_ = 1;
};

class Graphic : public Behaviour {
public:
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool raycastTarget() const { return raycast_; }
    void SetRaycastTarget(bool r) { raycast_ = r; }
    // The smallest rectangle, in canvas units and centred on the element, in which a
    // press finds it: a small picture can still be a finger-sized target.
    Vec2 minHitSize() const { return minHit_; }
    void SetMinHitSize(Vec2 size) { minHit_ = size; }

private:
    Color color_ = Color::White();
    bool raycast_ = true;
    Vec2 minHit_{0, 0};
};

class Image : public Graphic {
public:
    const Sprite* sprite() const { return sprite_; }
    void SetSprite(const Sprite* s) { sprite_ = s; }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool p) { preserveAspect_ = p; }
    // 0..1 of the width shown from the left (bars).
    float fillAmount() const { return fill_; }
    void SetFillAmount(float f) { fill_ = f < 0 ? 0 : f > 1 ? 1 : f; }

private:
    const Sprite* sprite_ = nullptr;
    bool preserveAspect_ = false;
    float fill_ = 1;
};

enum class TextAlign { Left, Center, Right };

class Text : public Graphic {
public:
    Text() { SetRaycastTarget(false); }
    const std::string& text() const { return text_; }
    // Copies into the text's own buffer, so a changing number reuses its capacity.
    void SetText(std::string_view t) {
        if (t == text_) return;
        text_.assign(t);
        ++version_;
    }
    // Room made once for a text that keeps changing, so a longer one needs no new buffer.
    void ReserveText(size_t chars) { text_.reserve(chars); }
    const std::string& font() const { return font_; }
    void SetFont(std::string_view f) {
        if (f == font_) return;
        font_.assign(f);
        ++version_;
    }
    float fontSize() const { return size_; }
    void SetFontSize(float s) { size_ = s; }
    // The least it is shrunk to, in the same units as the font size, to fit its box; a text
    // that does not fit even then is cut. 0: a share of its size (TextFit).
    void SetSmallestSize(float s) { smallest_ = s; }
    TextAlign alignment() const { return align_; }
    void SetAlignment(TextAlign a) { align_ = a; }
    Color outline() const { return outline_; }
    void SetOutline(Color c) { outline_ = c; }

    // The text as drawn into a box of boxPixels: broken into lines, shrunk or cut to fit it
    // (TextFit), scale screen pixels to a unit of its sizes. Fitted again only when the
    // text, the font, the outline, the sizes or the box have changed since the last call,
    // or a font has been registered.
    const TextFit& Fitted(IRenderer& renderer, Vec2 boxPixels, float scale);

private:
    struct FittedFor {
        Vec2 box{-1, -1};
        float pixelSize = -1;
        float smallest = -1;
        bool outlined = false;
        unsigned version = 0;
        unsigned fonts = 0;
    };
    std::string text_;
    std::string font_ = "Default";
    float size_ = 48;
    float smallest_ = 0;
    TextAlign align_ = TextAlign::Center;
    Color outline_ = Color::Clear();
    unsigned version_ = 1;  // counts changes of the text and the font
    TextFit fit_;
    FittedFor fittedFor_;
};

}  // namespace dino::platform
