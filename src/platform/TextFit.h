#pragma once
// A label's text laid into its box, measured with the real font: broken into lines where
// the text allows (at spaces; between any two characters of Chinese or Japanese, except
// before closing and after opening punctuation; inside a word only when the word alone
// is wider than the box), at the largest whole pixel size up to the asked one at which
// every line fits (a line fewer at a slightly smaller size, when it has to shrink). A text
// of several lines is balanced: broken at the narrowest width that
// keeps its number of lines, so no line ends with a lone word or character, and between
// Chinese or Japanese characters just after a comma close by rather than inside a word. At the
// smallest size it may shrink to, the lines that still do not fit are dropped and the last
// one kept ends in an ellipsis. The buffers are kept, so fitting a text no longer than
// before allocates nothing.
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace dino::platform {

class IRenderer;

class TextFit {
public:
    // Without a smallest size, a text shrinks to no less than this share of its size (and no
    // less than SmallestPixels).
    static constexpr float SmallestShare = 0.6f;
    static constexpr int SmallestPixels = 9;
    // A text that has to shrink takes a line fewer when that costs no more than this share of
    // its size.
    static constexpr float FewerLinesShare = 0.85f;
    static constexpr std::string_view Ellipsis = "\xE2\x80\xA6";

    // box in screen pixels; smallestPixels: the least it may shrink to (0: by the share);
    // outlined: the outline widens every line on both sides.
    void Fit(IRenderer& renderer, std::string_view font, float pixelSize, float smallestPixels,
             std::string_view text, Vec2 box, bool outlined);
    // The fitted lines, joined by '\n', and the size to draw them at.
    const std::string& text() const { return text_; }
    float pixelSize() const { return pixelSize_; }
    bool shrunk() const { return shrunk_; }
    bool cut() const { return cut_; }

    // Whether a break may come between the characters a and b (code points).
    static bool MayBreakBetween(char32_t a, char32_t b);

private:
    struct Line {
        size_t begin, end;  // bytes of the source text
    };
    // Breaks the text into lines_ of at most maxWidth at px; true when they fit the height.
    bool Wrap(int px, float maxWidth, float maxHeight);
    // Wraps again at the narrowest width that keeps the number of lines of lines_.
    void Balance(int px, float maxWidth, float maxHeight);
    // Moves a break between Chinese or Japanese characters back to just after a comma or
    // stop a few characters before it, where the next line still fits.
    void BreakAtPhrases(int px, float maxWidth);
    static bool EndsPhrase(char32_t c);
    float Width(int px, std::string_view s);
    void Cut(int px, float maxWidth, float maxHeight);
    void Join();

    IRenderer* renderer_ = nullptr;
    std::string_view font_, source_;
    std::vector<Line> lines_;
    std::string text_;
    std::string probe_;  // a cut line with its ellipsis, while measuring
    float pixelSize_ = 0;
    bool shrunk_ = false, cut_ = false;
    bool brokeInWord_ = false;  // the last Wrap had to break inside a word
};

}  // namespace dino::platform
