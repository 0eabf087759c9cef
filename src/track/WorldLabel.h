#pragma once
// A text that stands at a point of the world: a canvas of its own draws it over the
// world, kept above its anchor every frame. One "<sprite=0>" tag in the text shows the
// coin icon in its place. Sizes are world sizes: 10 is one world unit.
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/Sprite.h"

namespace dino::platform {
class Image;
class RectTransform;
class Text;
}  // namespace dino::platform

namespace dino {

class WorldLabel : public platform::Behaviour {
public:
    static constexpr std::string_view SpriteTag = "<sprite=0>";
    static constexpr int SortingOrder = -100;  // under every screen canvas

    // Makes the canvas and its parts on this object.
    void Build(const platform::Sprite* icon, std::string font);

    // The transform whose world position the text stands on; this object's by default.
    void SetAnchor(platform::Transform* anchor) { anchor_ = anchor; }
    void SetText(std::string_view text);
    const std::string& text() const { return text_; }
    void SetFontSize(float size);
    float fontSize() const { return fontSize_; }
    platform::Color color() const { return color_; }
    void SetColor(platform::Color color);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Follow();
    void Layout(float pixelsPerUnit);

    platform::Transform* anchor_ = nullptr;
    platform::RectTransform* box_ = nullptr;
    platform::Text* before_ = nullptr;
    platform::Image* icon_ = nullptr;
    platform::Text* after_ = nullptr;
    std::string text_;
    float fontSize_ = 5;
    platform::Color color_ = platform::Color::White();
    float laidOutPpu_ = -1;
    platform::Disposable following_;
};

}  // namespace dino
