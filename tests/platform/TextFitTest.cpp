// Fitting a label's text into its box, measured with the game's real fonts.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/TextFit.h"
#include "platform/TextMetrics.h"
#include "support/GameFonts.h"

namespace dino::test {
namespace {

using platform::TextFit;

// Splits at line feeds and keeps empty lines: "a\n" gives "a" and "", and an empty text gives one
// empty line. The line count checked against the box height relies on that.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        lines.push_back(
            text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return lines;
        start = end + 1;
    }
}

class TextFitTest : public ::testing::Test {
protected:
    // Fits and checks that every line is inside the box at the size it is drawn at.
    const TextFit& FitInto(std::string_view font, float px, std::string_view text,
                           platform::Vec2 box, bool outlined = false) {
        fit.Fit(*renderer, font, px, text, box, outlined);
        // The fitted size may be a fraction such as 46.5, but text is drawn at whole pixels, so
        // the width is measured at the size that reaches the screen.
        const int drawn = platform::TextPixels(fit.pixelSize());
        // The outline sticks out on both sides, hence twice its width.
        const float outline = outlined ? 2.0f * platform::OutlinePixels(drawn) : 0.0f;
        const std::vector<std::string> lines = Lines(fit.text());
        for (const std::string& line : lines)
            EXPECT_LE(renderer->MeasureText(font, static_cast<float>(drawn), line).x + outline,
                      box.x)
                << '"' << line << "\" of \"" << text << '"';
        // One pixel of slack is allowed in height, none in width.
        EXPECT_LE(static_cast<float>(lines.size()) * platform::LineHeight(drawn), box.y + 1)
            << text;
        // This refers to the fixture's single fit object, so a second call also changes what an
        // earlier reference shows. Check one result before fitting the next text.
        return fit;
    }
    // The screen can be tiny because the renderer only measures here and draws nothing.
    std::unique_ptr<platform::sdl::SoftwareRenderer> renderer = RendererWithGameFonts(16, 16);
    TextFit fit;
};

TEST_F(TextFitTest, ATextThatFitsStaysAsItIs) {
    const TextFit& f = FitInto("Default", 46.5f, "Quit", {400, 80}, true);
    EXPECT_EQ(f.text(), "Quit");
    // A text that fits keeps its fractional size; it is not rounded to the drawn one.
    EXPECT_EQ(f.pixelSize(), 46.5f);
    EXPECT_FALSE(f.shrunk());
}

TEST_F(TextFitTest, LatinWrapsAtSpacesAndKeepsEveryWord) {
    const std::string text = "Your dinosaurs will keep earning while you are away.";
    const TextFit& f = FitInto("Default", 46, text, {420, 240});
    EXPECT_FALSE(f.shrunk());
    const std::vector<std::string> lines = Lines(f.text());
    ASSERT_GE(lines.size(), 2u);
    std::string joined;
    for (const std::string& line : lines) {
        EXPECT_FALSE(line.empty() || line.front() == ' ' || line.back() == ' ')
            << '"' << line << '"';
        // Puts back the one space that each wrap replaced. Together with the check above, this
        // shows that no word was lost and no blank left at a line's end.
        joined += (joined.empty() ? "" : " ") + line;
    }
    EXPECT_EQ(joined, text);
}

TEST_F(TextFitTest, ChineseAndJapaneseWrapBetweenCharactersNotBeforeClosingMarks) {
    for (const char* font : {"GenJyuuGothic-P-Bold", "FZHei"}) {
        const std::string text =
            "留守のあいだも恐竜たちがかせいでくれるよ。広告を見ると、しばらく一周の収入が5倍！";
        const TextFit& f = FitInto(font, 46, text, {330, 300});
        const std::vector<std::string> lines = Lines(f.text());
        ASSERT_GE(lines.size(), 3u) << font;
        std::string joined;
        for (const std::string& line : lines) {
            // Searching backwards from position 0 can only match at the very start, so a result of
            // 0 means that the line begins with the mark.
            for (std::string_view closing : {"。", "、", "！"})
                EXPECT_NE(line.rfind(closing, 0), 0u)
                    << '"' << line << "\" begins with a closing mark";
            // Joined without a space, since these wraps add a line feed between characters and
            // take nothing away.
            joined += line;
        }
        EXPECT_EQ(joined, text) << font;
    }
}

TEST_F(TextFitTest, AWordWiderThanTheBoxBreaksInside) {
    const std::string path = "/home/player/.local/share/dinolaps/saves/GameSave1.json";
    const TextFit& f = FitInto("Default", 30, "Your data is here:\n" + path, {300, 400});
    // The line feed in the text stays a break, so three lines mean that the path, which has no
    // space, was itself split at least once.
    EXPECT_GE(Lines(f.text()).size(), 3u);
    std::string joined;
    for (const std::string& line : Lines(f.text())) joined += line;
    // Nothing such as a hyphen may be added where the path breaks. The sentence before it has to
    // stay on one line, as a wrap there would drop a space.
    EXPECT_EQ(joined, "Your data is here:" + path);
}

TEST_F(TextFitTest, LinesThatDoNotFitTheHeightShrinkTheText) {
    const TextFit& f =
        FitInto("Default", 48, "Merge or sell a dinosaur to make room.", {420, 120}, true);
    EXPECT_TRUE(f.shrunk());
    EXPECT_FALSE(f.cut());
    EXPECT_LT(f.pixelSize(), 48);
    // The size may not go below the smallest share of the wanted one; the 1 leaves room for
    // rounding to whole pixels.
    EXPECT_GE(f.pixelSize(), 48 * TextFit::SmallestShare - 1);
}

TEST_F(TextFitTest, ATextFarTooLongIsShrunkThenCutWithAnEllipsis) {
    std::string text;
    for (int i = 0; i < 3; ++i)
        text +=
            "Dino Laps left your saved game untouched and did not start a new one, so nothing is "
            "lost yet. ";
    const TextFit& f = FitInto("Default", 46, text, {740, 200});
    EXPECT_TRUE(f.cut());
    // Cutting is the last resort: it happens at the smallest permitted size, not before.
    EXPECT_EQ(f.pixelSize(), std::round(46 * TextFit::SmallestShare));
    EXPECT_TRUE(f.text().ends_with(TextFit::Ellipsis)) << f.text();

    const std::string japanese =
        "進行状況を守るため、新しいデータは作らず、元のデータはそのまま残しています。";
    // Fits into the same object as f, so f must not be used for the English text from here on.
    const TextFit& jp =
        FitInto("GenJyuuGothic-P-Bold", 46, japanese + japanese + japanese, {500, 150});
    EXPECT_TRUE(jp.cut());
    EXPECT_TRUE(jp.text().ends_with(TextFit::Ellipsis)) << jp.text();
}

}  // namespace
}  // namespace dino::test
