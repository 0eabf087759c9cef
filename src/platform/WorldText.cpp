#include "platform/WorldText.h"

#include <cmath>

#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/TextMetrics.h"

namespace dino::platform {

namespace {
constexpr float WorldUnitsPerSize = 0.1f;
constexpr float IconScale = 1.1f;  // the coin a little taller than the letters

RectTransform& Part(const char* name, Transform& parent) {
    GameObject& o = GameObject::Create(name, &parent);
    return o.AddComponent<RectTransform>();
}
}  // namespace

void WorldText::Build(const Sprite* icon, std::string font) {
    gameObject().AddComponent<Canvas>().SetSortingOrder(SortingOrder);
    box_ = &Part("Label", transform());
    before_ = &box_->gameObject().AddComponent<Text>();
    RectTransform& iconRect = Part("Icon", box_->transform());
    icon_ = &iconRect.gameObject().AddComponent<Image>();
    icon_->SetSprite(icon);
    icon_->SetPreserveAspect(true);
    icon_->SetRaycastTarget(false);
    // A plain label has no picture for a tag: its icon would draw as a bare box.
    if (icon == nullptr) iconRect.gameObject().SetActive(false);
    RectTransform& afterRect = Part("After", box_->transform());
    after_ = &afterRect.gameObject().AddComponent<Text>();
    text_.reserve(KeptChars);
    for (Text* t : {before_, after_}) {
        t->ReserveText(KeptChars);
        t->SetFont(font);
        t->SetAlignment(TextAlign::Left);
    }
    SetColor(color_);
}

void WorldText::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    const size_t tag = text.find(SpriteTag);
    if (before_ == nullptr) return;
    if (tag == std::string_view::npos) {
        before_->SetText(text);
        after_->SetText({});
        icon_->gameObject().SetActive(false);
    } else {
        before_->SetText(text.substr(0, tag));
        after_->SetText(text.substr(tag + SpriteTag.size()));
        icon_->gameObject().SetActive(true);
    }
    laidOutPpu_ = -1;
}

void WorldText::SetFontSize(float size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    laidOutPpu_ = -1;
}

void WorldText::SetMaxWidth(float worldUnits) {
    if (worldUnits == maxWidth_) return;
    maxWidth_ = worldUnits;
    laidOutPpu_ = -1;
}

void WorldText::SetColor(Color color) {
    color_ = color;
    if (before_ == nullptr) return;
    before_->SetColor(color);
    after_->SetColor(color);
    icon_->SetColor({1, 1, 1, color.a});
    Color outline = outline_;
    outline.a *= color.a;
    before_->SetOutline(outline);
    after_->SetOutline(outline);
}

void WorldText::SetOutline(Color outline) {
    outline_ = outline;
    SetColor(color_);
}

void WorldText::OnEnable() {
    if (!following_.IsActive())
        following_ = Scheduler::Get().EveryUpdate([this] { Follow(); }, &gameObject());
    Follow();
}

void WorldText::OnDisable() {
    following_.Dispose();
}

void WorldText::Follow() {
    const Camera* camera = Camera::main();
    if (camera == nullptr || box_ == nullptr) return;
    // The text grows and shrinks with its object (a badge on a smaller place is smaller).
    const float ppu = camera->PixelsPerUnit() * std::abs(transform().lossyScale().x);
    // Measured again once a font has come: a text measured before its font is too narrow.
    const unsigned fonts = Engine::Exists() ? Engine::Get().renderer().FontsRegistered() : 0;
    if (ppu != laidOutPpu_ || fonts != laidOutFonts_) {
        laidOutFonts_ = fonts;
        Layout(ppu);
    }
    const Vec2 screen = Camera::ScreenSize();
    const Vec2 p =
        camera->WorldToScreenPoint((anchor_ != nullptr ? *anchor_ : transform()).position());
    // A canvas without a scaler counts in screen pixels from the middle, y up.
    box_->SetAnchoredPosition({p.x - screen.x / 2, screen.y / 2 - p.y});
}

Vec2 WorldText::WorldSize() {
    Follow();
    if (box_ == nullptr || laidOutPpu_ <= 0) return {0, 0};
    return box_->sizeDelta() / laidOutPpu_;
}

void WorldText::Layout(float pixelsPerUnit) {
    laidOutPpu_ = pixelsPerUnit;
    float pixels = fontSize_ * WorldUnitsPerSize * pixelsPerUnit;
    IRenderer* renderer = Engine::Exists() ? &Engine::Get().renderer() : nullptr;
    // A part is as wide as its picture: the text and its outline on both sides.
    const auto width = [&](const Text& t) {
        const float outline = 2.0f * static_cast<float>(OutlinePixels(TextPixels(pixels)));
        return t.text().empty() || renderer == nullptr
                   ? 0.0f
                   : renderer->MeasureText(t.font(), pixels, t.text()).x + outline;
    };
    float beforeWidth = 0, iconWidth = 0, afterWidth = 0, total = 0;
    // Measured again at the smaller size: glyphs snap to whole pixels, so widths do not
    // shrink quite in proportion.
    for (int tries = 0; tries < 4; ++tries) {
        beforeWidth = width(*before_);
        iconWidth = icon_->gameObject().activeSelf() ? pixels * IconScale : 0.0f;
        afterWidth = width(*after_);
        total = beforeWidth + iconWidth + afterWidth;
        const float room = maxWidth_ * pixelsPerUnit;
        if (maxWidth_ <= 0 || total <= room) break;
        pixels = std::floor(pixels * room / total);
    }
    drawnPixels_ = pixels;
    const float height = pixels * 1.3f;
    box_->Place({0.5f, 0.5f}, box_->anchoredPosition(), {total, height});
    before_->SetFontSize(pixels);
    after_->SetFontSize(pixels);
    // Parts laid left to right from the box's left edge; the text of the box itself is
    // the part before the icon.
    icon_->gameObject().GetComponent<RectTransform>()->Place(
        {0, 0.5f}, {beforeWidth + iconWidth / 2, 0}, {iconWidth, iconWidth});
    after_->gameObject().GetComponent<RectTransform>()->Place(
        {0, 0.5f}, {beforeWidth + iconWidth + afterWidth / 2, 0}, {afterWidth, height});
}

}  // namespace dino::platform
