// Text pictures of the software renderer with the game's real fonts: every text gets a
// picture of its own, whatever was drawn before it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/IRenderer.h"
#include "platform/sdl/SoftwareRenderer.h"
#include "support/GameFonts.h"

namespace dino::test {
namespace {

using platform::Color;
using platform::TextAlign;
using platform::TextDraw;
using platform::sdl::SoftwareRenderer;

constexpr int Side = 96;

struct Badge {
    int px;
    std::string text;
    bool outline;
};

// One frame with one text in the middle of the screen: the screen's pixels.
std::vector<uint32_t> Picture(SoftwareRenderer& r, const Badge& b) {
    r.BeginFrame(Color::Black());
    r.DrawText(TextDraw{"Default",
                        static_cast<float>(b.px),
                        b.text,
                        {0, 0, Side, Side},
                        TextAlign::Center,
                        Color::White(),
                        b.outline ? Color::Bytes(60, 36, 20) : Color::Clear()});
    const uint32_t* p = r.canvas().pixels();
    std::vector<uint32_t> out(p, p + Side * Side);
    r.EndFrame();
    return out;
}

// The level numbers 1 to 36 at every size a place badge takes on the screens the game
// runs on (a one-digit badge at its full size, two digits shrunk to fit the disc).
std::vector<Badge> AllBadges() {
    std::vector<Badge> all;
    for (int px = 12; px <= 48; ++px)
        for (int level = 1; level <= 36; ++level)
            for (bool outline : {true, false}) all.push_back({px, std::to_string(level), outline});
    return all;
}

TEST(TextPictureTest, EveryBadgeLooksAsDrawnAloneWhateverCameBefore) {
    const std::vector<Badge> badges = AllBadges();
    auto shared = RendererWithGameFonts(Side, Side);
    std::vector<std::vector<uint32_t>> seen;
    for (const Badge& b : badges) seen.push_back(Picture(*shared, b));

    int wrong = 0;
    for (size_t i = 0; i < badges.size(); ++i) {
        const Badge& b = badges[i];
        // A fresh renderer has never drawn another text.
        auto alone = RendererWithGameFonts(Side, Side);
        if (seen[i] != Picture(*alone, b) && ++wrong <= 5)
            ADD_FAILURE() << '"' << b.text << "\" at " << b.px << " px"
                          << (b.outline ? " with" : " without")
                          << " outline looks different after other texts";
        // Same size: distinct texts (and a text with and without outline) never share a picture.
        for (size_t j = i + 1; j < badges.size() && badges[j].px == b.px; ++j)
            if (seen[i] == seen[j] && ++wrong <= 5)
                ADD_FAILURE() << '"' << b.text << "\" and \"" << badges[j].text << "\" at " << b.px
                              << " px share a picture";
    }
    EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace dino::test
