#pragma once
#include <string>
// The floating money of a lap: the amount rises over the goal, fades and goes back to
// the pool.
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
    // Wide amounts are kept inside the left screen edge.
    static constexpr float Limit1000 = -4.2f;
    static constexpr float Limit10000 = -3.85f;
    static constexpr float FontSize = 6.0f;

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
