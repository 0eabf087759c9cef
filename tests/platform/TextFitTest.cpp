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

// Keeps empty pieces: n line breaks give n + 1 lines, and an empty text gives one empty line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        lines.push_back(
            text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return lines;
        // After a closing line break start equals the text's length, which substr accepts, giving
        // a last empty line.
        start = end + 1;
    }
}

// The renderer serves only to measure text here, so its 16 by 16 canvas has no bearing on the
// boxes the tests ask for.
class TextFitTest : public ::testing::Test {
protected:
    // Fits and checks that every line is inside the box at the size it is drawn at.
    const TextFit& FitInto(std::string_view font, float px, std::string_view text,
                           platform::Vec2 box, bool outlined = false, float smallest = 0) {
        fit.Fit(*renderer, font, px, smallest, text, box, outlined);
        // The fitted size may be a fraction, while text is drawn at whole pixels, so the widths
        // are measured at the size really used.
        const int drawn = platform::TextPixels(fit.pixelSize());
        // An outline adds its thickness on both the left and the right, hence twice.
        const float outline = outlined ? 2.0f * platform::OutlinePixels(drawn) : 0.0f;
        const std::vector<std::string> lines = Lines(fit.text());
        for (const std::string& line : lines)
            EXPECT_LE(renderer->MeasureText(font, static_cast<float>(drawn), line).x + outline,
                      box.x)
                << '"' << line << "\" of \"" << text << '"';
        // The height gets one pixel of slack; the width above gets none.
        EXPECT_LE(static_cast<float>(lines.size()) * platform::LineHeight(drawn), box.y + 1)
            << text;
        // This is the fixture's one TextFit, not a copy: the next FitInto changes what earlier
        // references show, so check a result before fitting again.
        return fit;
    }
    std::unique_ptr<platform::sdl::SoftwareRenderer> renderer = RendererWithGameFonts(16, 16);
    TextFit fit;
};

TEST_F(TextFitTest, ATextThatFitsStaysAsItIs) {
    const TextFit& f = FitInto("Default", 46.5f, "Quit", {400, 80}, true);
    EXPECT_EQ(f.text(), "Quit");
    // The asked size comes back untouched, with its half pixel, when nothing had to shrink.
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
        // A break takes the place of the space, so neither side of it may keep one. Joining the
        // lines with single spaces must then give the text back.
        EXPECT_FALSE(line.empty() || line.front() == ' ' || line.back() == ' ')
            << '"' << line << '"';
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
            // Searching backwards from position 0 can match only at the very start, so a result of
            // 0 means the line begins with the mark.
            for (std::string_view closing : {"。", "、", "！"})
                EXPECT_NE(line.rfind(closing, 0), 0u)
                    << '"' << line << "\" begins with a closing mark";
            joined += line;
        }
        // Joined with nothing between, since these breaks replace no character.
        EXPECT_EQ(joined, text) << font;
    }
}

TEST_F(TextFitTest, AWordWiderThanTheBoxBreaksInside) {
    // The path has no space to wrap at, so it can only be broken between its characters.
    const std::string path = "/home/player/.local/share/dinolaps/saves/GameSave1.json";
    const TextFit& f = FitInto("Default", 30, "Your data is here:\n" + path, {300, 400});
    // The given line break stays, which makes one line, and the path needs at least two more.
    EXPECT_GE(Lines(f.text()).size(), 3u);
    std::string joined;
    for (const std::string& line : Lines(f.text())) joined += line;
    // Nothing, such as a hyphen, may be added where the path breaks, or a player could not copy it
    // correctly.
    EXPECT_EQ(joined, "Your data is here:" + path);
}

TEST_F(TextFitTest, LinesThatDoNotFitTheHeightShrinkTheText) {
    const TextFit& f =
        FitInto("Default", 48, "Merge or sell a dinosaur to make room.", {420, 120}, true);
    EXPECT_TRUE(f.shrunk());
    EXPECT_FALSE(f.cut());
    EXPECT_LT(f.pixelSize(), 48);
    // The shrinking stops at a fixed share of the asked size; the one pixel less allows for
    // rounding.
    EXPECT_GE(f.pixelSize(), 48 * TextFit::SmallestShare - 1);
}

TEST_F(TextFitTest, ATextFarTooLongIsShrunkThenCutWithAnEllipsis) {
    std::string text;
    // Three times 94 characters, far more than the box holds even at the smallest size.
    for (int i = 0; i < 3; ++i)
        text +=
            "Dino Laps left your saved game untouched and did not start a new one, so nothing is "
            "lost yet. ";
    const TextFit& f = FitInto("Default", 46, text, {740, 200});
    EXPECT_TRUE(f.cut());
    // Cutting is the last resort, so a cut text must already be at the smallest size allowed,
    // rounded to whole pixels.
    EXPECT_EQ(f.pixelSize(), std::round(46 * TextFit::SmallestShare));
    EXPECT_TRUE(f.text().ends_with(TextFit::Ellipsis)) << f.text();

    const std::string japanese =
        "進行状況を守るため、新しいデータは作らず、元のデータはそのまま残しています。";
    // Refers to the same object as f, whose checks are therefore finished above.
    const TextFit& jp =
        FitInto("GenJyuuGothic-P-Bold", 46, japanese + japanese + japanese, {500, 150});
    EXPECT_TRUE(jp.cut());
    EXPECT_TRUE(jp.text().ends_with(TextFit::Ellipsis)) << jp.text();
}

// A text of two or more lines is broken evenly: the quit popup once ended its Chinese
// line with "喔。" alone on the second line, and the options a line with "龍！"; and
// between Chinese characters after a comma close by.
struct BalanceCase {
    // Becomes the end of the test's name, so it must be unique and hold no spaces or punctuation.
    const char* name;
    const char* font;
    const char* text;
    float boxWidth;
};
// Takes FitInto and the renderer from the fixture and GetParam from the interface.
class TextFitBalance : public TextFitTest, public ::testing::WithParamInterface<BalanceCase> {};

TEST_P(TextFitBalance, NoLineIsLeftWithALoneWordOrCharacter) {
    const BalanceCase& c = GetParam();
    // The height of 200 leaves room for more than two lines at 23 pixels, so the width alone
    // decides the breaks.
    const TextFit& f = FitInto(c.font, 23, c.text, {c.boxWidth, 200});
    const std::vector<std::string> lines = Lines(f.text());
    // Must stop the test on failure, because both lines are read by index below.
    ASSERT_EQ(lines.size(), 2u) << f.text();
    const float first = renderer->MeasureText(c.font, f.pixelSize(), lines[0]).x;
    const float last = renderer->MeasureText(c.font, f.pixelSize(), lines[1]).x;
    EXPECT_GT(last, first * 0.6f) << f.text();
    // Broken after the comma, not inside the word after it ("恐龍|們").
    if (std::string_view(c.text).find("，") != std::string_view::npos) {
        EXPECT_TRUE(lines[0].ends_with("，")) << f.text();
    }
    // Only the English case lost a space at its break, so only there one is put back.
    EXPECT_EQ(lines[0] + (std::string_view(c.font) == "Default" ? " " : "") + lines[1], c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextFitBalance,
    ::testing::Values(
        BalanceCase{"QuitInTraditionalChinese", "FZHei", "你不在的時候，恐龍們會繼續賺錢喔。", 370},
        BalanceCase{"QuitInSimplifiedChinese", "FZHei", "你不在的时候，恐龙们会继续赚钱哦。", 370},
        BalanceCase{"PromotionInJapanese", "GenJyuuGothic-P-Bold",
                    "ほかのゲームの恐竜にも会いに行こう！", 370},
        BalanceCase{"ButtonInEnglish", "Default", "Watch an ad: get it again!", 270}),
    [](const auto& info) { return info.param.name; });

// A label with a least size keeps it: what does not fit at it is cut, never drawn smaller.
TEST_F(TextFitTest, ALeastSizeIsKeptAndWhatDoesNotFitIsCut) {
    // The last argument is the least size, 16. The box is 40 high, and the text has to be cut even
    // at that size.
    const TextFit& f = FitInto("Default", 24, "Watch an ad: get it again and again and again!",
                               {200, 40}, true, 16);
    EXPECT_EQ(f.pixelSize(), 16);
    EXPECT_TRUE(f.cut());
    EXPECT_TRUE(f.text().ends_with(TextFit::Ellipsis)) << f.text();
    // Room for two lines: it wraps before it shrinks.
    const TextFit& two = FitInto("Default", 24, "Watch an ad: get it again!", {200, 60}, true, 16);
    EXPECT_FALSE(two.cut());
    EXPECT_EQ(Lines(two.text()).size(), 2u) << two.text();
    EXPECT_GE(two.pixelSize(), 16);
    // A line fewer at a slightly smaller size: the offline popup's button once read
    // "Watch" over "an ad: x2".
    const TextFit& one = FitInto("Default", 48, "Watch an ad: x2", {351, 104}, true, 32);
    EXPECT_EQ(Lines(one.text()).size(), 1u) << one.text();
    // The least size would allow 32, but one line must be reached by giving up at most ten of the
    // 48 pixels.
    EXPECT_GE(one.pixelSize(), 38);
}

}  // namespace
}  // namespace dino::test
