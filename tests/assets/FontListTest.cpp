/*
 * Checks how a JSON font list becomes candidate files for each key, and how one is picked: parsing
 * keeps the keys in document order and drops unusable entries with a log line, and resolving takes
 * the first candidate present on disk.
 */
#include <gtest/gtest.h>

#include "assets/FontList.h"
#include "platform/Log.h"

namespace dino::test {
namespace {

using platform::Log;

TEST(FontList, CandidatesArePathsOrFacesOfACollection) {
    const FontList list = FontList::Parse(
        R"({"Latin": ["/fonts/a.ttf"], "Cjk": [{"file": "/fonts/c.ttc", "face": 2}, {"file": "/fonts/d.ttc"}]})",
        "fonts.json");
    ASSERT_EQ(list.fonts().size(), 2u);
    // A plain string means face 0, as does an object without "face".
    EXPECT_EQ(list.fonts()[0].candidates, (std::vector<FontList::File>{{"/fonts/a.ttf", 0}}));
    EXPECT_EQ(list.fonts()[1].candidates,
              (std::vector<FontList::File>{{"/fonts/c.ttc", 2}, {"/fonts/d.ttc", 0}}));
}

TEST(FontList, BadEntriesAreSkippedWithTheirKeyNamed) {
    struct Case {
        const char* json;
        const char* key;
    };
    // Each case breaks one rule: relative path, face not a number, negative or too large, no file,
    // no candidates.
    for (const Case c :
         {Case{R"({"Rel": ["fonts/a.ttf"]})", "Rel"},
          Case{R"({"Word": [{"file": "/a.ttc", "face": "two"}]})", "Word"},
          Case{R"({"Neg": [{"file": "/a.ttc", "face": -1}]})", "Neg"},
          Case{R"({"Huge": [{"file": "/a.ttc", "face": 1000}]})", "Huge"},
          Case{R"({"NoFile": [{"face": 1}]})", "NoFile"}, Case{R"({"Empty": []})", "Empty"}}) {
        Log::StartCapture();
        EXPECT_TRUE(FontList::Parse(c.json, "fonts.json").fonts().empty()) << c.json;
        EXPECT_TRUE(Log::Contains(std::string("\"") + c.key + "\"")) << c.json;
    }
}

TEST(FontList, ResolveTakesTheFirstInstalledFile) {
    // Every Linux process has this file, so no installed font is needed; resolving does not check
    // that it is a font.
    const FontList::Font font{"K", {{"/no/such/font.ttc", 2}, {"/proc/self/status", 1}}};
    EXPECT_EQ(FontList::Resolve(font), (FontList::File{"/proc/self/status", 1}));
    EXPECT_TRUE(FontList::Resolve({"K", {{"/no/such/font.ttc", 2}}}).path.empty());
}

}  // namespace
}  // namespace dino::test
