#pragma once
// The floating money of a lap: the amount rises over the goal, fades and goes back to
// the pool. It reads as money just earned ("+", gold on dark red), apart from
// the white totals of the main screen.
#include <string>
#include <string_view>

#include "core/BigNumber.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/WorldText.h"

namespace dino {

class PoolSystem;

class MoneyEarn : public platform::Behaviour {
public:
    MoneyEarn() { text_.reserve(platform::WorldText::KeptChars); }
    static constexpr float TweenTime = 0.5f;
    static constexpr float FadeTime = 0.5f;
    static constexpr float RiseHeight = 2.0f;
    // The whole rise keeps this far inside the edges of what the camera shows (world units).
    static constexpr float EdgeMargin = 0.2f;
    static constexpr float FontSize = 6.0f;
    static constexpr std::string_view Plus = "+";
    static constexpr platform::Color TextColor = platform::Color::Bytes(255, 214, 51);
    static constexpr platform::Color OutlineColor = platform::Color::Bytes(140, 30, 10, 235);

    // Set by the object template.
    platform::Transform* TransformRoot = nullptr;
    platform::WorldText* TextMoney = nullptr;

    // pool: where it came from and goes back to once it has faded.
    void Show(PoolSystem& pool, platform::Vec3 pos, const BigNumber& money);
    // Where a text of size (world units) asked for at pos starts its rise, so that it stays
    // inside the field from fieldMin to fieldMax (its lower left and upper right corners)
    // all the way up: moved in from an edge it would cross, centred on a field too narrow.
    static platform::Vec3 ShowPosition(platform::Vec3 pos, platform::Vec2 size,
                                       platform::Vec2 fieldMin, platform::Vec2 fieldMax);

private:
    std::string text_;
    PoolSystem* pool_ = nullptr;
    void Fade();
};

}  // namespace dino
