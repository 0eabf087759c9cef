#include "track/MoneyEarn.h"

#include <fmt/format.h>

#include "assets/PoolSystem.h"
#include "core/Common.h"
#include "platform/GameObject.h"
#include "platform/Tween.h"
#include "platform/WorldText.h"

namespace dino {

using platform::Color;
using platform::TweenSystem;
using platform::Vec3;

Vec3 MoneyEarn::ShowPosition(Vec3 pos, const BigNumber& money) {
    if (money >= 1000 && money < 10000 && pos.x < Limit1000) return {Limit1000, pos.y, 0};
    if (money >= 10000 && pos.x < Limit10000) return {Limit10000, pos.y, 0};
    return pos;
}

void MoneyEarn::Show(Vec3 pos, const BigNumber& money) {
    TweenSystem& tweens = TweenSystem::Get();
    tweens.Kill(gameObject());
    TransformRoot->SetPosition(ShowPosition(pos, money));
    // Built in a kept buffer: a lap shows one of these every few frames.
    text_.assign(platform::WorldText::SpriteTag);
    text_ += Common::BigNumberString(money);
    TextMoney->SetText(text_);
    TextMoney->SetFontSize(FontSize);
    TextMoney->SetColor(Color::White());
    tweens.MoveY(*TransformRoot, TransformRoot->position().y + RiseHeight, TweenTime)
        .OnComplete([this] { Fade(); });
}

void MoneyEarn::Fade() {
    platform::WorldText* label = TextMoney;
    TweenSystem::Get()
        .To(gameObject(), label->color().a, 0, FadeTime,
            [label](float a) { label->SetColor(Common::SetColorAlpha(Color::White(), a)); })
        .OnComplete([this] { PoolSystem::Instance().Recover(&gameObject()); });
}

}  // namespace dino
