// The shipped tables: they load strictly and hold together as one game.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "data/CloneTable.h"
#include "data/DinosaurTable.h"
#include "data/ExpTable.h"
#include "data/LevelColorTable.h"
#include "data/LocalizationTable.h"
#include "data/ShopTable.h"
#include "data/ValueTable.h"

namespace dino {
namespace {

// Reads the file as raw bytes. A path that cannot be opened gives an empty string rather than an
// error, so the callers have to notice: a table fails to parse, and the text list fails its count
// of ids.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

template <class Table>
std::unique_ptr<Table> LoadShipped() {
    std::string error;
    // The file name comes from the table's own ClassName, so renaming either the class constant or
    // the JSON file breaks the load here.
    auto table = Table::FromText(
        ReadFile(std::string(DINO_SOURCE_ASSETS "/tables/") + Table::ClassName + ".json"), error);
    // A non-fatal check, because a function that returns a value cannot use ASSERT. The null goes
    // back to the caller, and SetUp stops the tests that would use it.
    EXPECT_NE(table, nullptr) << Table::ClassName << ": " << error;
    return table;
}

class ContentTest : public ::testing::Test {
protected:
    // Loads the tables once for the whole suite. release() hands ownership to the static pointers,
    // and TearDownTestSuite deletes them, so the tests share the tables and must leave them
    // unchanged.
    static void SetUpTestSuite() {
        dinos = LoadShipped<DinosaurTable>().release();
        shop = LoadShipped<ShopTable>().release();
        exp = LoadShipped<ExpTable>().release();
        colors = LoadShipped<LevelColorTable>().release();
        clone = LoadShipped<CloneTable>().release();
        values = LoadShipped<ValueTable>().release();
        texts = LoadShipped<LocalizationTable>().release();
    }
    static void TearDownTestSuite() {
        delete dinos;
        delete shop;
        delete exp;
        delete colors;
        delete clone;
        delete values;
        delete texts;
    }
    // A fatal failure in SetUp keeps the test body from running. That is why the tests dereference
    // the tables without checking them again.
    void SetUp() override {
        for (const ITableBase* t : std::initializer_list<const ITableBase*>{
                 dinos, shop, exp, colors, clone, values, texts})
            ASSERT_NE(t, nullptr);
    }

    // Uses EXPECT throughout, so one run reports every missing id and every empty language instead
    // of stopping at the first.
    static void ExpectFourTexts(const std::string& id) {
        EXPECT_TRUE(texts->ContainsKey(id)) << "missing text id " << id;
        for (auto lang : {Language::EN, Language::ZH_TW, Language::ZH_CH, Language::JP})
            EXPECT_FALSE(texts->Text(id, lang).empty()) << id << " has no " << ToString(lang);
    }

    static inline DinosaurTable* dinos = nullptr;
    static inline ShopTable* shop = nullptr;
    static inline ExpTable* exp = nullptr;
    static inline LevelColorTable* colors = nullptr;
    static inline CloneTable* clone = nullptr;
    static inline ValueTable* values = nullptr;
    static inline LocalizationTable* texts = nullptr;
};

// The length of the stage 1 chain. The chain test ties it to the table, and the other tests loop
// up to it, so a longer chain means changing this number too.
constexpr int kLevels = 36;

// Follows Next from the first dinosaur while counting levels, and checks at each step that Level
// and the reverse search LevelToID agree with the count.
TEST_F(ContentTest, NextChainVisitsEveryDinosaurOnceAndEnds) {
    std::set<std::string> seen;
    std::string id = "Dinosaur1_1";
    int level = 1;
    while (id != DinosaurTable::NoNext) {
        ASSERT_TRUE(dinos->ContainsKey(id)) << id;
        // Must be fatal: in a chain that loops back, the walk would otherwise go round without
        // end.
        ASSERT_TRUE(seen.insert(id).second) << id << " is reached twice";
        EXPECT_EQ(dinos->Level(id), level) << id;
        EXPECT_EQ(dinos->Stage(id), 1) << id;
        EXPECT_EQ(dinos->LevelToID(1, level), id);
        id = dinos->Next(id);
        ++level;
    }
    EXPECT_EQ(static_cast<int>(seen.size()), kLevels);
    // With as many ids visited as the table has records, no record can lie outside the chain.
    EXPECT_EQ(dinos->Count(), kLevels);
}

TEST_F(ContentTest, EveryDinosaurHasArtShopColourAndTexts) {
    std::set<std::string> assets;
    for (int level = 1; level <= kLevels; ++level) {
        std::string id = *dinos->LevelToID(1, level);
        // Room for "Dino", two digits and the terminator, 7 bytes in all: level 7 gives "Dino07",
        // and its photo must then be "Dino07_Photo".
        char asset[8];
        std::snprintf(asset, sizeof asset, "Dino%02d", level);
        EXPECT_EQ(dinos->Asset(id), asset);
        EXPECT_EQ(dinos->Photo(id), std::string(asset) + "_Photo");
        EXPECT_TRUE(assets.insert(dinos->Asset(id)).second);
        EXPECT_NE(dinos->Sound(id), DinosaurSound::None) << id;
        EXPECT_TRUE(shop->ContainsKey(id)) << id;
        EXPECT_EQ(shop->Stage(id), 1);
        // Colours are keyed by the level number, "7", while the shop is keyed by the dinosaur's
        // id.
        EXPECT_TRUE(colors->ContainsKey(std::to_string(level))) << level;
        ExpectFourTexts(dinos->LocalName(id));
        ExpectFourTexts(dinos->LocalInfo(id));
    }
}

TEST_F(ContentTest, NamesAreDistinctInEveryLanguage) {
    for (auto lang : {Language::EN, Language::ZH_TW, Language::ZH_CH, Language::JP}) {
        // A fresh set for each language: two dinosaurs may not share a name within one language,
        // but the same spelling may appear in two languages.
        std::set<std::string> names;
        for (const auto& id : dinos->GetListID())
            EXPECT_TRUE(names.insert(texts->Text(dinos->LocalName(id), lang)).second)
                << ToString(lang) << " name of " << id << " is used twice";
    }
}

// Profit and cost must rise strictly from level to level, while speed may stay level. The separate
// check against zero is needed because a speed of 0 would pass the comparison with the starting
// value.
TEST_F(ContentTest, ProfitsSpeedsAndCostsGrowWithLevel) {
    BigNumber lastProfit, lastCost;
    float lastSpeed = 0;
    for (int level = 1; level <= kLevels; ++level) {
        std::string id = *dinos->LevelToID(1, level);
        EXPECT_GT(dinos->Profit(id), lastProfit) << id;
        EXPECT_GT(shop->Cost(id), lastCost) << id;
        EXPECT_GE(dinos->Speed(id), lastSpeed) << id;
        EXPECT_GT(dinos->Speed(id), 0.0f) << id;
        lastProfit = dinos->Profit(id);
        lastCost = shop->Cost(id);
        lastSpeed = dinos->Speed(id);
    }
    // The tutorial buys two level-1 dinosaurs from the starting 2000.
    EXPECT_LE(shop->Cost("Dinosaur1_1") * 2 + shop->Cost("Dinosaur1_1") / 10, 2000);
}

// An Unlock is one of three things: none, a lock, or the id of a dinosaur. An id must name a
// dinosaur of a higher level than the one it unlocks.
TEST_F(ContentTest, ShopUnlocksAndOffersNameRealDinosaurs) {
    int free = 0;
    for (const auto& id : shop->GetListID()) {
        ASSERT_TRUE(dinos->ContainsKey(id)) << id;
        const std::string& unlock = shop->Unlock(id);
        if (shop->IsUnlockNone(id)) {
            ++free;
        } else if (!shop->IsUnlockLock(id)) {
            ASSERT_TRUE(dinos->ContainsKey(unlock)) << id << " unlocks with " << unlock;
            EXPECT_GT(dinos->Level(unlock), dinos->Level(id)) << id;
        }
        // The two offers are optional, so an empty one is skipped; one that is filled in must name
        // a known dinosaur.
        for (const std::string* offer : {&shop->AdsDiscount(id), &shop->AdsFree(id)}) {
            if (!offer->empty()) {
                EXPECT_TRUE(dinos->ContainsKey(*offer)) << id << " " << *offer;
            }
        }
    }
    EXPECT_GE(free, 1);
    EXPECT_TRUE(shop->IsUnlockNone("Dinosaur1_1"));
}

TEST_F(ContentTest, ExpCoversLevelsOneTo200AndGrows) {
    int last = 0;
    for (int level = 1; level <= 200; ++level) {
        std::string id = std::to_string(level);
        ASSERT_TRUE(exp->ContainsKey(id)) << id;
        // Strictly more than the level before, starting from 0, so level 1 already needs at least
        // 1.
        EXPECT_GT(exp->Exp(id), last) << id;
        last = exp->Exp(id);
    }
}

// For each best level, Min may not fall from one level to the next and Max stays below the best
// level. Levels 1 and 2 both come out as exactly 1 to 1, since max(level, 2) is 2 there; at level
// 10, Max may be 9 at most.
TEST_F(ContentTest, CloneRangeCoversEveryBestLevel) {
    int lastMin = 1;
    for (int level = 1; level <= kLevels; ++level) {
        std::string id = std::to_string(level);
        ASSERT_TRUE(clone->ContainsKey(id)) << id;
        EXPECT_GE(clone->Min(id), lastMin) << id;
        EXPECT_LE(clone->Min(id), clone->Max(id)) << id;
        // Boxes and the buy button never bring the best dinosaur or more.
        EXPECT_LT(clone->Max(id), std::max(level, 2)) << id;
        // Only the lower end is looked up. The upper end is below 36, and the chain test shows
        // that those levels exist.
        EXPECT_TRUE(dinos->LevelToID(1, clone->Min(id)).has_value()) << id;
        lastMin = clone->Min(id);
    }
}

// Relative luminance as WCAG defines it: each sRGB channel is made linear, then weighted by how
// bright it looks. Black gives 0 and white gives 1.
double Luminance(platform::Color c) {
    auto channel = [](float v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

TEST_F(ContentTest, BadgeColoursAreDistinctAndReadableUnderWhite) {
    std::set<std::string> seen;
    for (int level = 1; level <= kLevels; ++level) {
        std::string id = std::to_string(level);
        // Compares the record's text, not the parsed colour, so two spellings of one colour would
        // count as different.
        EXPECT_TRUE(seen.insert(colors->Data(id).PlaceColor).second) << id;
        platform::Color c = colors->PlaceColor(id);
        EXPECT_EQ(c.a, 1.0f);
        // The contrast ratio of white, (1 + 0.05) / (L + 0.05), must reach 4.5, so a badge may
        // have a luminance of about 0.183 at most.
        EXPECT_GE(1.05 / (Luminance(c) + 0.05), 4.5) << "white on badge " << id;
    }
}

TEST_F(ContentTest, CommonValuesAreSane) {
    EXPECT_GT(values->SpeedUp_Second(), 0);
    EXPECT_GT(values->Profit5X_Second(), 0);
    EXPECT_GT(values->OfflineMin_Min(), 0);
    EXPECT_GT(values->OfflineMax_Min(), values->OfflineMin_Min());
    EXPECT_GE(values->OfflineTimeAdd2X_Min(), 0);
    EXPECT_GE(values->OfflineTimeAdd4X_Min(), 0);
    EXPECT_GE(values->OfflineTimeAdd8X_Min(), 0);
    EXPECT_GT(values->OfflineCloneBox_Min(), 0);
    // Zero is excluded as well as negatives, because 0 is also what the table gives for a
    // probability it refuses.
    EXPECT_GT(values->UpgradeProbability(), 0.0f);
    EXPECT_LE(values->UpgradeProbability(), 1.0f);
    EXPECT_GT(values->BonusObjectSpeed(), 0.0f);
}

// Every id that docs/texts.md lists (the first column of its tables) has four texts, and
// texts that the code fills in carry the placeholders it fills.
TEST_F(ContentTest, EveryListedTextIdHasFourTexts) {
    std::string doc = ReadFile(DINO_SOURCE_ASSETS "/../docs/texts.md");
    // Matches rows that begin with an id in backquotes and captures the id. The multiline flag
    // lets ^ match at each line start, not just at the start of the document.
    std::regex row(R"(^\| `([A-Za-z0-9_]+)` \|)", std::regex::multiline);
    int ids = 0;
    for (auto it = std::sregex_iterator(doc.begin(), doc.end(), row); it != std::sregex_iterator();
         ++it, ++ids)
        ExpectFourTexts((*it)[1]);
    // Guards the loop above: with a missing document or a changed row layout nothing would match,
    // and the test would pass without checking a thing.
    EXPECT_GT(ids, 100);
    for (int n = 1; n <= 6; ++n) ExpectFourTexts("Push_Leave" + std::to_string(n));
    EXPECT_EQ(texts->TextEN("AppName"), "Dino Laps");
    for (auto lang : {Language::EN, Language::ZH_TW, Language::ZH_CH, Language::JP}) {
        const std::string& away = texts->Text("Offline_MaxAway", lang);
        // The text is filled with three values, numbered from 0, so a translation that drops one
        // mark would lose that value.
        for (const char* mark : {"{0}", "{1}", "{2}"})
            EXPECT_NE(away.find(mark), std::string::npos) << ToString(lang) << " lacks " << mark;
        EXPECT_NE(texts->Text("SaveError_Body", lang).find("{0}"), std::string::npos);
    }
}

}  // namespace
}  // namespace dino
