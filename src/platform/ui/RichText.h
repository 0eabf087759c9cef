#pragma once
// Text with inline sprites: "<sprite=N>" draws sprite N of the label's sprite list
// at the text's height, in line with the words around it. The label lays itself out
// as child runs (plain texts and images) that the UI renderer draws; runs are kept
// and reused, so changing the text does not create objects once the label has had
// as many runs as it needs. A label anchored at one point keeps inside its size: a text
// too wide or too tall for it is drawn smaller. It breaks lines only where its text does.
#include <string>
#include <string_view>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Component.h"

namespace dino::platform {

class IRenderer;
class RectTransform;

class RichText : public Behaviour {
public:
    struct Run {
        bool isSprite;
        int sprite;             // sprite index when isSprite
        std::string_view text;  // into the label's text otherwise
        int line;
    };

    const std::string& text() const { return text_; }
    void SetText(std::string_view text);
    const std::string& font() const { return font_; }
    void SetFont(std::string font);
    float fontSize() const { return size_; }
    void SetFontSize(float size);
    Color color() const { return color_; }
    void SetColor(Color c);
    Color outline() const { return outline_; }
    void SetOutline(Color c);
    TextAlign alignment() const { return align_; }
    void SetAlignment(TextAlign a);
    // The sprites that "<sprite=N>" names, by index.
    void SetSprites(std::vector<const Sprite*> sprites);

    // Splits a text into runs; an unknown or malformed tag stays as text.
    static void Parse(std::string_view text, std::vector<Run>& out);

    void Awake() override;

private:
    void Layout();
    // The label's size when it is anchored at one point; zero otherwise.
    Vec2 Box() const;
    float RunWidth(const Run& r, float size, IRenderer* renderer) const;
    // Fills lineWidths_ at size; the widest line.
    float MeasureLines(float size, IRenderer* renderer);
    GameObject& TextRun(size_t i);
    GameObject& ImageRun(size_t i);

    std::string text_;
    std::string font_ = "Default";
    float size_ = 48;
    Color color_ = Color::White();
    Color outline_ = Color::Clear();
    TextAlign align_ = TextAlign::Center;
    std::vector<const Sprite*> sprites_;
    std::vector<Run> runs_;
    std::vector<GameObject*> textRuns_, imageRuns_;
    std::vector<float> lineWidths_;
    float width_ = 0;
    float fittedSize_ = 48;
};

}  // namespace dino::platform
