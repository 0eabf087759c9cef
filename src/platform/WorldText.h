#pragma once
// A text that stands at a point of the world: a canvas of its own draws it over the
// world, kept above its anchor every frame. One "<sprite=0>" tag in the text shows the
// icon it was built with in its place. Sizes are world sizes: 10 is one world unit.
// Texts are copied into kept buffers, so a steady frame that sets one allocates nothing.
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/Sprite.h"

namespace dino::platform {

class Image;
class RectTransform;
class Text;

class WorldText : public Behaviour {
public:
    static constexpr std::string_view SpriteTag = "<sprite=0>";
    static constexpr int SortingOrder = -100;  // under every screen canvas
    // Room every text keeps: the longest money text with its tag, and some to spare.
    static constexpr size_t KeptChars = 48;

    // Makes the canvas and its parts on this object; icon is what a tag shows, none for a
    // plain label.
    void Build(const Sprite* icon, std::string font);

    // The transform whose world position the text stands on; this object's by default.
    void SetAnchor(Transform* anchor) { anchor_ = anchor; }
    void SetText(std::string_view text);
    const std::string& text() const { return text_; }
    void SetFontSize(float size);
    float fontSize() const { return fontSize_; }
    // The widest the text may be, in world units (0: any width): a longer text is drawn
    // smaller, so that it stays inside what it stands on.
    void SetMaxWidth(float worldUnits);
    // The size the text is drawn at, in screen pixels, once laid out.
    float drawnPixels() const { return drawnPixels_; }
    // The width and height the text takes in the world, laid out now if it has changed;
    // zero without a camera.
    Vec2 WorldSize();
    Color color() const { return color_; }
    // The colour's alpha also fades the outline.
    void SetColor(Color color);
    Color outline() const { return outline_; }
    void SetOutline(Color outline);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Follow();
    void Layout(float pixelsPerUnit);

    Transform* anchor_ = nullptr;
    RectTransform* box_ = nullptr;
    Text* before_ = nullptr;
    Image* icon_ = nullptr;
    Text* after_ = nullptr;
    std::string text_;
    float fontSize_ = 5;
    float maxWidth_ = 0;
    float drawnPixels_ = 0;
    Color color_ = Color::White();
    Color outline_ = Color::Bytes(70, 45, 20, 220);
    float laidOutPpu_ = -1;
    unsigned laidOutFonts_ = 0;
    Disposable following_;
};

}  // namespace dino::platform
