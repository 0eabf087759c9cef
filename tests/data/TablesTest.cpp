// Accessors, defaults and searches of each game table.
#include <gtest/gtest.h>

#include "data/CloneTable.h"
#include "data/DinosaurTable.h"
#include "data/ExpTable.h"
#include "data/LevelColorTable.h"
#include "data/LocalizationTable.h"
#include "data/ShopTable.h"
#include "data/ValueTable.h"
#include "platform/Log.h"

namespace dino {
namespace {

using platform::Color;
using platform::Log;

// Silences and captures the log for each test. The current language is a static member shared by
// all tests, so TearDown puts it back to English; otherwise a test that ends in Japanese would
// change the results of those after it.
class TablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetQuiet(true);
        Log::StartCapture();
    }
    void TearDown() override {
        Log::StopCapture();
        Log::SetQuiet(false);
        LocalizationTable::language = Language::EN;
    }
};

// Two stages interleaved, so that every search must filter and keep document order.
constexpr const char* kDinosaurs = R"({
  "Dinosaur2_1": {"Stage": 2, "Level": 1, "Next": "Dinosaur2_2"},
  "Dinosaur1_1": {"Asset": "Dino01", "LocalName": "DinoName_1", "LocalInfo": "DinoInfo_1",
                  "Stage": 1, "Level": 1, "Next": "Dinosaur1_2", "Speed": 1.25,
                  "Profit": "1,500", "Photo": "Dino01_Photo", "Sound": 1},
  "Dinosaur1_2": {"Stage": 1, "Level": 2, "Next": "None", "Profit": "12.5", "Sound": 4},
  "Dinosaur2_2": {"Stage": 2, "Level": 2, "Next": "None"},
  "Twin1_2": {"Stage": 1, "Level": 2}
})";

// Reads each field through its accessor. Amounts are written as text in the table, which allows
// digit grouping and fractions.
TEST_F(TablesTest, DinosaurFieldsAreReadAndParsed) {
    DinosaurTable t(kDinosaurs);
    ASSERT_TRUE(t.Problems().empty());
    EXPECT_EQ(t.Asset("Dinosaur1_1"), "Dino01");
    EXPECT_EQ(t.LocalName("Dinosaur1_1"), "DinoName_1");
    EXPECT_EQ(t.LocalInfo("Dinosaur1_1"), "DinoInfo_1");
    EXPECT_EQ(t.Stage("Dinosaur1_1"), 1);
    EXPECT_EQ(t.Level("Dinosaur1_2"), 2);
    EXPECT_EQ(t.Next("Dinosaur1_1"), "Dinosaur1_2");
    EXPECT_EQ(t.Next("Dinosaur1_2"), DinosaurTable::NoNext);
    // The kind a merge makes: none after the last of a chain.
    EXPECT_EQ(t.NextKind("Dinosaur1_1"), "Dinosaur1_2");
    // Next returns the stored end mark as it is, while NextKind turns it into an empty string, so
    // callers of NextKind can test for empty.
    EXPECT_EQ(t.NextKind("Dinosaur1_2"), "");
    EXPECT_FLOAT_EQ(t.Speed("Dinosaur1_1"), 1.25f);
    // The comma in "1,500" is a digit separator and is dropped.
    EXPECT_EQ(t.Profit("Dinosaur1_1"), 1500);
    // The fraction of "12.5" must be kept: doubled it is exactly 25, whereas a value cut to 12
    // would give 24.
    EXPECT_EQ(t.Profit("Dinosaur1_2") * 2, 25);
    EXPECT_EQ(t.Photo("Dinosaur1_1"), "Dino01_Photo");
    EXPECT_EQ(t.Sound("Dinosaur1_1"), DinosaurSound::Small);
    EXPECT_EQ(t.Sound("Dinosaur1_2"), DinosaurSound::ExtraLarge);
    EXPECT_EQ(ToString(t.Sound("Dinosaur1_2")), "ExtraLarge");
}

// A missing id is not an error for the accessors. Each gives its field's default, which is empty
// or zero except for Level, where it is 1.
TEST_F(TablesTest, DinosaurDefaultsForMissingId) {
    DinosaurTable t(kDinosaurs);
    EXPECT_EQ(t.Level(""), 1);  // no highest dinosaur yet reads as level 1
    EXPECT_EQ(t.Asset("Nope"), "");
    EXPECT_EQ(t.Next("Nope"), "");
    EXPECT_EQ(t.NextKind("Nope"), "");
    EXPECT_EQ(t.Stage("Nope"), 0);
    EXPECT_EQ(t.Speed("Nope"), 0.0f);
    EXPECT_EQ(t.Profit("Nope"), 0);
    EXPECT_EQ(t.Sound("Nope"), DinosaurSound::None);
    EXPECT_FALSE(Log::Contains("Not ContainsKey"));  // accessors give defaults quietly
}

// The first record in the text belongs to stage 2, so a search that ignored the stage would answer
// Dinosaur2_1 for stage 1 and fail at once.
TEST_F(TablesTest, DinosaurSearchesFilterByStageInDocumentOrder) {
    DinosaurTable t(kDinosaurs);
    EXPECT_EQ(t.GetStage1stDinosaur(1), "Dinosaur1_1");
    EXPECT_EQ(t.GetStage1stDinosaur(2), "Dinosaur2_1");
    EXPECT_EQ(t.Stage2ndDinosaur(1), "Dinosaur1_2");  // the first of two level-2 records
    EXPECT_EQ(t.LevelToID(2, 2), "Dinosaur2_2");
    // Searches answer nullopt when nothing matches, unlike the accessors with their defaults, so
    // callers must check before they dereference.
    EXPECT_EQ(t.LevelToID(1, 0), std::nullopt);
    EXPECT_EQ(t.LevelToID(1, 3), std::nullopt);
    EXPECT_EQ(t.GetStage1stDinosaur(3), std::nullopt);
    // Twin1_2 comes last because it is last in the text; the list is neither sorted nor reduced to
    // one record per level.
    EXPECT_EQ(t.GetStageDinosaurList(1),
              (std::vector<std::string>{"Dinosaur1_1", "Dinosaur1_2", "Twin1_2"}));
    EXPECT_TRUE(t.GetStageDinosaurList(7).empty());
}

// Covers the three forms of Unlock, costs of any length, and a stage list that has to step over
// the stage 2 record in the middle.
TEST_F(TablesTest, ShopLocksCostsAndStageList) {
    ShopTable t(R"({
      "Dinosaur1_1": {"Stage": 1, "Cost": "100", "Unlock": "None", "AdsDiscount": "Dinosaur1_3",
                      "AdsFree": "Dinosaur1_4"},
      "Dinosaur2_1": {"Stage": 2, "Cost": "5", "Unlock": "Lock"},
      "Dinosaur1_2": {"Stage": 1, "Cost": "123456789012345678901234567890", "Unlock": "Dinosaur1_5"}
    })");
    ASSERT_TRUE(t.Problems().empty());
    EXPECT_EQ(t.Cost("Dinosaur1_1"), 100);
    // Thirty digits do not fit a 64-bit integer, and a double would lose the last ones, so
    // comparing the text shows that every digit is kept.
    EXPECT_EQ(t.Cost("Dinosaur1_2").ToString(), "123456789012345678901234567890");
    EXPECT_EQ(t.Cost("Nope"), 0);
    EXPECT_EQ(t.AdsDiscount("Dinosaur1_1"), "Dinosaur1_3");
    EXPECT_EQ(t.AdsFree("Dinosaur1_1"), "Dinosaur1_4");
    EXPECT_TRUE(t.IsUnlockNone("Dinosaur1_1"));
    EXPECT_FALSE(t.IsUnlockLock("Dinosaur1_1"));
    EXPECT_TRUE(t.IsUnlockLock("Dinosaur2_1"));
    // An Unlock that holds a dinosaur's id is neither none nor a lock, so both questions must
    // answer false.
    EXPECT_FALSE(t.IsUnlockNone("Dinosaur1_2"));
    EXPECT_FALSE(t.IsUnlockLock("Dinosaur1_2"));
    EXPECT_EQ(t.Unlock("Dinosaur1_2"), "Dinosaur1_5");
    // An unknown id does not count as free to buy: its empty Unlock is not the same as "None".
    EXPECT_FALSE(t.IsUnlockNone("Nope"));
    EXPECT_EQ(t.GetStageShopList(1), (std::vector<std::string>{"Dinosaur1_1", "Dinosaur1_2"}));
}

// Six hex digits give red, green and blue, so FF3232 is 255, 50, 50; a further pair gives alpha,
// so 80 is 128. Text that does not parse reads as black.
TEST_F(TablesTest, LevelColorParsesHexAndDefaultsToBlack) {
    LevelColorTable t(R"({"1": {"PlaceColor": "FF3232"}, "2": {"PlaceColor": "00000080"},
                          "3": {"PlaceColor": "#12345"}})");
    EXPECT_EQ(t.PlaceColor("1"), Color::Bytes(255, 50, 50));
    EXPECT_EQ(t.PlaceColor("2"), Color::Bytes(0, 0, 0, 128));
    EXPECT_EQ(t.PlaceColor("3"), Color::Black());
    EXPECT_EQ(t.PlaceColor("99"), Color::Black());
    // Just the malformed colour is a problem. Asking for the missing record "99" also gives black
    // but adds no entry.
    ASSERT_EQ(t.Problems().size(), 1u);
    EXPECT_NE(t.Problems()[0].find("record \"3\" field \"PlaceColor\""), std::string::npos);
}

// A range whose Max is below its Min keeps the Min: 6 to 4 becomes 6 to 6 and is listed as a
// problem. A missing record reads as 0.
TEST_F(TablesTest, CloneRangeAndExp) {
    CloneTable clone(R"({"1": {"Min": 1, "Max": 1}, "9": {"Min": 5, "Max": 7},
                         "10": {"Min": 6, "Max": 4}})");
    EXPECT_EQ(clone.Min("9"), 5);
    EXPECT_EQ(clone.Max("9"), 7);
    EXPECT_EQ(clone.Min("2"), 0);
    EXPECT_EQ(clone.Max("10"), 6);  // an inverted range collapses to its Min
    EXPECT_EQ(clone.Problems().size(), 1u);

    ExpTable exp(R"({"1": {"Exp": 3}, "2": {"Exp": 5}})");
    EXPECT_EQ(exp.Exp("2"), 5);
    EXPECT_EQ(exp.Exp("3"), 0);
}

// Every field holds a different number, so an accessor that read its neighbour's field would be
// caught. Keep them different when adding a field.
TEST_F(TablesTest, ValuePropertiesEachReadTheirOwnField) {
    ValueTable t(R"({"Common": {"SpeedUp_Second": 1, "Profit5X_Second": 2, "OfflineMin_Min": 3,
        "OfflineMax_Min": 4, "OfflineTimeAdd2X_Min": 5, "OfflineTimeAdd4X_Min": 6,
        "OfflineTimeAdd8X_Min": 7, "OfflineCloneBox_Min": 8, "UpgradeProbability": 0.25,
        "BonusObjectSpeed": 1.5}})");
    ASSERT_TRUE(t.Problems().empty());
    EXPECT_EQ(t.SpeedUp_Second(), 1);
    EXPECT_EQ(t.Profit5X_Second(), 2);
    EXPECT_EQ(t.OfflineMin_Min(), 3);
    EXPECT_EQ(t.OfflineMax_Min(), 4);
    EXPECT_EQ(t.OfflineTimeAdd2X_Min(), 5);
    EXPECT_EQ(t.OfflineTimeAdd4X_Min(), 6);
    EXPECT_EQ(t.OfflineTimeAdd8X_Min(), 7);
    EXPECT_EQ(t.OfflineCloneBox_Min(), 8);
    EXPECT_FLOAT_EQ(t.UpgradeProbability(), 0.25f);
    EXPECT_FLOAT_EQ(t.BonusObjectSpeed(), 1.5f);
}

// The two ways to build the table treat a missing record differently: the constructor logs it and
// reads every value as 0, while FromText returns null and explains why in the error.
TEST_F(TablesTest, ValueTableWithoutCommonIsRefused) {
    std::string text = R"({"Other": {"SpeedUp_Second": 300}})";
    ValueTable t(text);
    EXPECT_EQ(t.SpeedUp_Second(), 0);
    EXPECT_TRUE(Log::Contains("Not ContainsKey : Common"));
    std::string error;
    EXPECT_EQ(ValueTable::FromText(text, error), nullptr);
    EXPECT_NE(error.find("\"Common\" is missing"), std::string::npos) << error;
}

TEST_F(TablesTest, UpgradeProbabilityOutsideZeroToOneIsAProblem) {
    ValueTable t(R"({"Common": {"UpgradeProbability": 1.5}})");
    // A probability of 1.5 is dropped to the default, not clamped to 1, and the problem is
    // recorded.
    EXPECT_EQ(t.UpgradeProbability(), 0.0f);
    EXPECT_EQ(t.Problems().size(), 1u);
}

// "Two" has line marks in the middle and at the end. The Japanese "Away" asks for argument {3},
// which a call with three arguments does not have.
constexpr const char* kTexts = R"({
  "Two": {"EN": "Hello[r]world", "ZH_TW": "你好[r]世界", "ZH_CH": "你好[r]世界", "JP": "や[r]あ[r]"},
  "Away": {"EN": "<color={0}>{1}h</color> of {2}h", "JP": "{3}"}
})";

// Only LocalizationText turns [r] into a line break, and it replaces every one, including a mark
// at the end. The accessors for one language return the stored text.
TEST_F(TablesTest, LocalizationReplacesLineMarkOnlyInCurrentLanguageText) {
    LocalizationTable t(kTexts);
    EXPECT_EQ(t.LocalizationText("Two"), "Hello\nworld");
    EXPECT_EQ(t.TextEN("Two"), "Hello[r]world");
    EXPECT_EQ(t.TextZH_TW("Two"), "你好[r]世界");
    EXPECT_EQ(t.TextZH_CH("Two"), "你好[r]世界");
    EXPECT_EQ(t.TextJA("Two"), "や[r]あ[r]");
    LocalizationTable::language = Language::JP;
    EXPECT_EQ(t.LocalizationText("Two"), "や\nあ\n");
    // A value outside the enum, as a damaged setting might hold, falls back to English.
    LocalizationTable::language = static_cast<Language>(7);
    EXPECT_EQ(t.LocalizationText("Two"), "Hello\nworld");
    EXPECT_EQ(t.LocalizationText("Missing"), "");
    EXPECT_EQ(t.TextEN("Missing"), "");
}

// The arguments fill the marks by number from 0: the colour, then the two hour values. A text with
// a mark beyond the last argument comes back unfilled with a log line, so a bad translation does
// not stop the game.
TEST_F(TablesTest, LocalizationFormatFillsOrFallsBackToTheText) {
    LocalizationTable t(kTexts);
    EXPECT_EQ(t.LocalizationFormat("Away", "#2F7B03FF", "1.5", "18"),
              "<color=#2F7B03FF>1.5h</color> of 18h");
    LocalizationTable::language = Language::JP;
    EXPECT_EQ(t.LocalizationFormat("Away", "#2F7B03FF", "1.5", "18"), "{3}");
    EXPECT_TRUE(Log::Contains("text \"Away\" cannot be filled"));
}

// The font is read from the static language at each call, so no table is needed and a change of
// language shows at once. Traditional Chinese and Japanese share a font.
TEST_F(TablesTest, DefaultFontFollowsLanguage) {
    const std::pair<Language, std::string_view> cases[] = {
        {Language::EN, "VAG-Rundschrift-D_47301"},
        {Language::ZH_TW, "GenJyuuGothic-P-Bold"},
        {Language::ZH_CH, "FZHei"},
        {Language::JP, "GenJyuuGothic-P-Bold"},
    };
    for (auto [language, font] : cases) {
        LocalizationTable::language = language;
        EXPECT_EQ(LocalizationTable::DefaultFont(), font) << ToString(language);
    }
    EXPECT_EQ(LocalizationTable::FontNum, "VAG-Rundschrift-D_47301");
}

TEST_F(TablesTest, LanguageNamesRoundTrip) {
    for (auto language : {Language::EN, Language::ZH_TW, Language::ZH_CH, Language::JP})
        EXPECT_EQ(ParseLanguage(ToString(language)), language);
    // A name outside the four gives nullopt instead of a default language, which leaves the choice
    // of a fallback to the caller.
    EXPECT_EQ(ParseLanguage("FR"), std::nullopt);
}

}  // namespace
}  // namespace dino
