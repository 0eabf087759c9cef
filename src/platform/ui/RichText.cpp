/*
 * Lays out a string with sprite tags as rows of child text and image objects. Setters that can
 * change the geometry run Layout again: it parses the text into runs, measures each line, shrinks
 * the size until the widest line and the stack of lines fit the box, then places the runs from
 * left to right. Children are taken from two growing pools by index, and those left over are
 * hidden. The runs hold views into the label's own text, so they are parsed afresh on each layout.
 */
#include "platform/ui/RichText.h"

#include <algorithm>
#include <charconv>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"

namespace dino::platform {
namespace {

constexpr std::string_view SpriteTag = "<sprite=";
constexpr float LineHeight = 1.2f;    // of the font size
constexpr float SpriteHeight = 1.1f;  // of the font size
constexpr float SpriteGap = 0.08f;    // of the font size, each side

}  // namespace

void RichText::Awake() {
    if (!gameObject().GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

void RichText::SetText(std::string_view text) {
    if (text == text_) return;
    text_.assign(text);
    Layout();
}

void RichText::SetFont(std::string font) {
    font_ = std::move(font);
    Layout();
}

void RichText::SetFontSize(float size) {
    size_ = size;
    Layout();
}

// The colour does not affect widths, so the existing children are recoloured without a new layout.
void RichText::SetColor(Color c) {
    color_ = c;
    for (GameObject* o : textRuns_) o->GetComponent<Text>()->SetColor(c);
    // Sprites keep their own colours and only follow the alpha.
    for (GameObject* o : imageRuns_) o->GetComponent<Image>()->SetColor({1, 1, 1, c.a});
}

void RichText::SetOutline(Color c) {
    outline_ = c;
    for (GameObject* o : textRuns_) o->GetComponent<Text>()->SetOutline(c);
}

void RichText::SetAlignment(TextAlign a) {
    align_ = a;
    Layout();
}

void RichText::SetSprites(std::vector<const Sprite*> sprites) {
    sprites_ = std::move(sprites);
    Layout();
}

void RichText::Parse(std::string_view text, std::vector<Run>& out) {
    out.clear();
    int line = 0;
    size_t plain = 0;  // start of the pending plain text
    auto flush = [&](size_t end) {
        // The check drops empty pieces, as between two adjacent tags.
        if (end > plain) out.push_back({false, 0, text.substr(plain, end - plain), line});
    };
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '\n') {
            flush(i);
            ++line;
            plain = ++i;
            continue;
        }
        if (text.compare(i, SpriteTag.size(), SpriteTag) == 0) {
            const size_t digits = i + SpriteTag.size();
            const size_t close = text.find('>', digits);
            int index = -1;
            if (close != std::string_view::npos && close > digits) {
                auto [p, ec] = std::from_chars(text.data() + digits, text.data() + close, index);
                // The number must fill the whole tag: "<sprite=2x>" and a number too large for an
                // int both leave -1, and so does "<sprite=-1>". The tag then stays in the pending
                // plain text.
                if (ec != std::errc() || p != text.data() + close) index = -1;
            }
            if (index >= 0) {
                flush(i);
                out.push_back({true, index, {}, line});
                plain = i = close + 1;
                continue;
            }
        }
        ++i;
    }
    flush(text.size());
}

GameObject& RichText::TextRun(size_t i) {
    // Grows the pool up to index i. The children do not take raycasts, so they do not catch the
    // pointer in the label's place.
    while (textRuns_.size() <= i) {
        GameObject& o = GameObject::Create("RichTextRun", &transform());
        o.AddComponent<RectTransform>();
        auto& t = o.AddComponent<Text>();
        t.SetRaycastTarget(false);
        textRuns_.push_back(&o);
    }
    return *textRuns_[i];
}

GameObject& RichText::ImageRun(size_t i) {
    while (imageRuns_.size() <= i) {
        GameObject& o = GameObject::Create("RichTextSprite", &transform());
        o.AddComponent<RectTransform>();
        auto& img = o.AddComponent<Image>();
        img.SetRaycastTarget(false);
        img.SetPreserveAspect(true);
        imageRuns_.push_back(&o);
    }
    return *imageRuns_[i];
}

Vec2 RichText::Box() const {
    const auto* rect = gameObject().GetComponent<RectTransform>();
    // With anchors apart, sizeDelta is relative to the parent's size and not a size in itself. The
    // zero returned here makes Layout skip the shrinking.
    if (rect == nullptr || rect->anchorMin().x != rect->anchorMax().x ||
        rect->anchorMin().y != rect->anchorMax().y)
        return {};
    return rect->sizeDelta();
}

float RichText::RunWidth(const Run& r, float size, IRenderer* renderer) const {
    if (r.isSprite) {
        // An index past the list is no error: the sprite counts as square and still takes up room
        // in its line.
        const Sprite* s =
            r.sprite < static_cast<int>(sprites_.size()) ? sprites_[r.sprite] : nullptr;
        const float aspect = s && s->source.h > 0 ? s->source.w / s->source.h : 1.0f;
        // A square sprite at size 48 takes 48 * (1.1 + 0.16) = 60.48 units, gaps included.
        return size * (SpriteHeight * aspect + 2 * SpriteGap);
    }
    // Room for the outline, which the text's picture has on both sides.
    const float outline = outline_.a > 0 ? size / 6 : 0.0f;
    // Without a renderer the width is a guess of half the font size per byte: "abcd" at size 48
    // gives 96, before the outline.
    return (renderer ? renderer->MeasureText(font_, size, r.text).x : size * 0.5f * r.text.size()) +
           outline;
}

float RichText::MeasureLines(float size, IRenderer* renderer) {
    std::fill(lineWidths_.begin(), lineWidths_.end(), 0.0f);
    for (const Run& r : runs_)
        lineWidths_[static_cast<size_t>(r.line)] += RunWidth(r, size, renderer);
    return *std::max_element(lineWidths_.begin(), lineWidths_.end());
}

void RichText::Layout() {
    Parse(text_, runs_);
    IRenderer* renderer = Engine::Exists() ? &Engine::Get().renderer() : nullptr;
    // At least one line, even for an empty text, because MeasureLines takes the maximum of the
    // list and needs an element. Line breaks at the very end add no line, as no run follows them.
    const int lines = runs_.empty() ? 1 : runs_.back().line + 1;
    lineWidths_.assign(static_cast<size_t>(lines), 0.0f);

    // Widths first (alignment needs each line's total), measured at the size in canvas
    // units: the renderer draws at that size times the canvas scale. A text wider or
    // taller than its box is drawn smaller, so that it stays inside; it is measured
    // again at that size, as glyph widths do not shrink quite in proportion.
    float size = size_;
    width_ = MeasureLines(size, renderer);
    const Vec2 box = Box();
    for (int tries = 0; tries < 4 && box.x > 0 && box.y > 0; ++tries) {
        const float k =
            std::min(box.x / std::max(width_, 1e-3f), box.y / (size * LineHeight * lines));
        if (k >= 1) break;
        size *= tries == 0 ? k : 0.97f * k;
        width_ = MeasureLines(size, renderer);
    }
    fittedSize_ = size;

    const float anchorX = align_ == TextAlign::Left    ? 0.0f
                          : align_ == TextAlign::Right ? 1.0f
                                                       : 0.5f;
    const float lineH = size * LineHeight;
    size_t texts = 0, images = 0;
    int line = -1;
    float x = 0;
    for (const Run& r : runs_) {
        if (r.line != line) {
            line = r.line;
            const float w = lineWidths_[static_cast<size_t>(line)];
            x = align_ == TextAlign::Left ? 0 : align_ == TextAlign::Right ? -w : -w / 2;
        }
        const float w = RunWidth(r, size, renderer);
        // Centres the block of lines on the label, with y growing upwards: two lines at size 48
        // lie at 28.8 and -28.8.
        const float y = ((lines - 1) / 2.0f - static_cast<float>(line)) * lineH;
        if (r.isSprite) {
            GameObject& o = ImageRun(images++);
            const Sprite* s =
                r.sprite < static_cast<int>(sprites_.size()) ? sprites_[r.sprite] : nullptr;
            auto& img = *o.GetComponent<Image>();
            img.SetSprite(s);
            img.SetColor({1, 1, 1, s ? color_.a : 0});
            // The run's width includes the gaps, so they are taken off again for the image; x + w
            // / 2 is the middle of the run.
            o.GetComponent<RectTransform>()->Place({anchorX, 0.5f}, {x + w / 2, y},
                                                   {w - 2 * SpriteGap * size, size * SpriteHeight});
            o.SetActive(true);
        } else {
            GameObject& o = TextRun(texts++);
            auto& t = *o.GetComponent<Text>();
            t.SetText(r.text);
            t.SetFont(font_);
            t.SetFontSize(size);
            t.SetColor(color_);
            t.SetOutline(outline_);
            t.SetAlignment(TextAlign::Center);
            o.GetComponent<RectTransform>()->Place({anchorX, 0.5f}, {x + w / 2, y}, {w, lineH});
            o.SetActive(true);
        }
        x += w;
    }
    // Children beyond this layout's need are hidden and not destroyed, so a longer text can use
    // them again.
    for (size_t i = texts; i < textRuns_.size(); ++i) textRuns_[i]->SetActive(false);
    for (size_t i = images; i < imageRuns_.size(); ++i) imageRuns_[i]->SetActive(false);
}

}  // namespace dino::platform
