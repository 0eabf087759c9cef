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

class MoneyEarn : public platform::Behaviour {
public:
    MoneyEarn() { text_.reserve(platform::WorldText::KeptChars); }
    static constexpr float TweenTime = 0.5f;
    static constexpr float FadeTime = 0.5f;
    static constexpr float RiseHeight = 2.0f;
    // Amounts are kept inside the left screen edge, the wider ones further in; the "+"
    // makes every amount wider than its digits.
    static constexpr float Limit100 = -4.1f;
    static constexpr float Limit1000 = -3.95f;
    static constexpr float Limit10000 = -3.6f;
    static constexpr float FontSize = 6.0f;
    static constexpr std::string_view Plus = "+";
    static constexpr platform::Color TextColor = platform::Color::Bytes(255, 214, 51);
    static constexpr platform::Color OutlineColor = platform::Color::Bytes(140, 30, 10, 235);

    // Set by the object template.
    platform::Transform* TransformRoot = nullptr;
    platform::WorldText* TextMoney = nullptr;

    void Show(platform::Vec3 pos, const BigNumber& money);
    // Where Show puts an amount shown at pos.
    static platform::Vec3 ShowPosition(platform::Vec3 pos, const BigNumber& money);

private:
    std::string text_;
    void Fade();
};

}  // namespace dino
