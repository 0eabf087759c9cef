/*
 * Shows one lap's amount as a pooled label. Show resets the label and starts the rise, the end of
 * the rise starts Fade, and the end of the fade returns the object to the pool, about one second
 * in all.
 */
#include "track/MoneyEarn.h"

#include <fmt/format.h>

#include "assets/PoolSystem.h"
#include "core/Common.h"
#include "platform/GameObject.h"
#include "platform/Tween.h"
#include "platform/WorldText.h"

namespace dino {

using platform::TweenSystem;
using platform::Vec3;

Vec3 MoneyEarn::ShowPosition(Vec3 pos, const BigNumber& money) {
    // The limits switch at 1000 and 10000: 999 uses -4.1, 1000 uses -3.95. An amount of 2500 at x
    // -4.4 is therefore moved to -3.95, while one at x 2 stays put.
    const float limit = money < 1000 ? Limit100 : money < 10000 ? Limit1000 : Limit10000;
    if (pos.x < limit) return {limit, pos.y, 0};
    return pos;
}

void MoneyEarn::Show(Vec3 pos, const BigNumber& money) {
    TweenSystem& tweens = TweenSystem::Get();
    // Stops a fade left from an earlier use, which would otherwise dim the new amount or recover
    // the object too soon.
    tweens.Kill(gameObject());
    TransformRoot->SetPosition(ShowPosition(pos, money));
    // Built in a kept buffer: a lap shows one of these every few frames.
    text_.assign(Plus);
    text_ += platform::WorldText::SpriteTag;
    text_ += Common::BigNumberString(money);
    TextMoney->SetText(text_);
    TextMoney->SetFontSize(FontSize);
    TextMoney->SetOutline(OutlineColor);
    // Also restores the alpha, which the last Fade brought down to 0.
    TextMoney->SetColor(TextColor);
    // The target is relative to the position set above, so the placement must come first.
    tweens.MoveY(*TransformRoot, TransformRoot->position().y + RiseHeight, TweenTime)
        .OnComplete([this] { Fade(); });
}

void MoneyEarn::Fade() {
    platform::WorldText* label = TextMoney;
    TweenSystem::Get()
        .To(gameObject(), label->color().a, 0, FadeTime,
            [label](float a) { label->SetColor(Common::SetColorAlpha(TextColor, a)); })
        .OnComplete([this] { PoolSystem::Instance().Recover(&gameObject()); });
}

}  // namespace dino
