/*
 * Carries one reward text through its life: Show fills and places it, a tween lifts it by
 * RiseHeight, and that tween's completion calls Fade, which takes the alpha to zero and hands the
 * object back to the pool. The pool passed to Show is kept in pool_ because it is needed again at
 * that last step. ShowPosition is plain arithmetic and needs no scene.
 */
#include "track/MoneyEarn.h"

#include <algorithm>

#include "assets/PoolSystem.h"
#include "core/Common.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Tween.h"
#include "platform/WorldText.h"

namespace dino {

using platform::TweenSystem;
using platform::Vec2;
using platform::Vec3;

Vec3 MoneyEarn::ShowPosition(Vec3 pos, Vec2 size, Vec2 fieldMin, Vec2 fieldMax) {
    // The lowest and highest centre of the text over its rise, within the margins.
    const auto within = [](float at, float low, float high) {
        // std::clamp is undefined when low is above high, so a field too small for the text takes
        // the middle instead.
        return low > high ? (low + high) / 2 : std::clamp(at, low, high);
    };
    const float x =
        within(pos.x, fieldMin.x + EdgeMargin + size.x / 2, fieldMax.x - EdgeMargin - size.x / 2);
    // The upper bound leaves room for the rise: in a field from -5 to 5, a text 1 high may start
    // between -4.3 and 2.3, and from 2.3 it ends at 4.3 with its top at 4.8.
    const float y = within(pos.y, fieldMin.y + EdgeMargin + size.y / 2,
                           fieldMax.y - EdgeMargin - size.y / 2 - RiseHeight);
    return {x, y, 0};
}

void MoneyEarn::Show(PoolSystem& pool, Vec3 pos, const BigNumber& money) {
    pool_ = &pool;
    TweenSystem& tweens = TweenSystem::Get();
    tweens.Kill(gameObject());
    // Built in a kept buffer: a lap shows one of these every few frames.
    text_.assign(Plus);
    text_ += platform::WorldText::SpriteTag;
    text_ += Common::BigNumberString(money);
    TextMoney->SetText(text_);
    TextMoney->SetFontSize(FontSize);
    TextMoney->SetOutline(OutlineColor);
    // Also undoes the last Fade, which left the alpha at zero.
    TextMoney->SetColor(TextColor);
    TransformRoot->SetPosition(pos);
    if (const platform::Camera* camera = platform::Camera::main()) {
        const Vec3 topLeft = camera->ScreenToWorldPoint({0, 0});
        const Vec3 bottomRight = camera->ScreenToWorldPoint(platform::Camera::ScreenSize());
        TransformRoot->SetPosition(ShowPosition(
            pos, TextMoney->WorldSize(), {topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}));
    }
    tweens.MoveY(*TransformRoot, TransformRoot->position().y + RiseHeight, TweenTime)
        .OnComplete([this] { Fade(); });
}

void MoneyEarn::Fade() {
    platform::WorldText* label = TextMoney;
    TweenSystem::Get()
        .To(gameObject(), label->color().a, 0, FadeTime,
            [label](float a) { label->SetColor(Common::SetColorAlpha(TextColor, a)); })
        .OnComplete([this] { pool_->Recover(&gameObject()); });
}

}  // namespace dino
