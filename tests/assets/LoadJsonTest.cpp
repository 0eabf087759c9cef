/*
 * Loads typed tables through the station and checks what callers get: defaults for absent ids,
 * document order, one stored object per table, and null with a log line when a load fails. The
 * fixture resets the singletons around each test, so none starts with stored tables. Tests that
 * need other files prepare a temporary root and switch the station to it before their first load.
 */
#include "AssetTestSupport.h"
#include "data/DinosaurTable.h"
#include "data/ExpTable.h"
#include "data/LevelColorTable.h"
#include "data/LocalizationTable.h"

namespace dino::test {
namespace {

using platform::Log;

class LoadJsonTest : public AssetFixture {};

TEST_F(LoadJsonTest, DefaultsForIdsTheTablesLack) {
    auto* dinosaurs = station().LoadJson<DinosaurTable>();
    auto* colors = station().LoadJson<LevelColorTable>();
    ASSERT_NE(dinosaurs, nullptr);
    ASSERT_NE(colors, nullptr);

    EXPECT_EQ(dinosaurs->Level(""), 1);
    EXPECT_EQ(dinosaurs->Level("Dinosaur1_3"), 3);
    EXPECT_EQ(colors->PlaceColor("99"), platform::Color::Black());
    // An unknown id yields an empty record and a log line, not an exception.
    EXPECT_EQ(dinosaurs->Data("Dinosaur9_9").Asset, "");
    EXPECT_TRUE(Log::Contains("Not ContainsKey : Dinosaur9_9"));
}

TEST_F(LoadJsonTest, ListIdKeepsDocumentOrder) {
    auto* dinosaurs = station().LoadJson<DinosaurTable>();
    ASSERT_NE(dinosaurs, nullptr);
    // The ids are out of sorted order on purpose, so a sorting container would fail here. The
    // stage lookup below returns the second entry, so it does not just take the first of the list.
    EXPECT_EQ(dinosaurs->GetListID(),
              (std::vector<std::string>{"Dinosaur1_2", "Dinosaur1_1", "Dinosaur1_3"}));
    EXPECT_EQ(dinosaurs->GetStage1stDinosaur(1), "Dinosaur1_1");
}

TEST_F(LoadJsonTest, LineMarkerBecomesALineBreakOnlyInTheCurrentLanguageText) {
    auto* texts = station().LoadJson<LocalizationTable>();
    ASSERT_NE(texts, nullptr);
    // The language is static and shared by all tests, so it is set here before the text is read.
    LocalizationTable::language = Language::EN;
    EXPECT_EQ(texts->LocalizationText("Push_Leave1"), "Come back\nsoon");
    EXPECT_EQ(texts->TextEN("Push_Leave1"), "Come back[r]soon");
    EXPECT_EQ(texts->TextZH_TW("Push_Leave1"), "快回來[r]吧");
}

TEST_F(LoadJsonTest, SecondLoadIsTheStoredTableWithoutTheLoader) {
    station().asyncPreLoadAllAsset<TextAsset>(Bundle::Table);
    // Counted after the preload, so the check below proves that even the first LoadJson makes no
    // further request.
    const int requests = station().loader().requests();

    auto* first = station().LoadJson<ExpTable>();
    auto* second = station().LoadJson<ExpTable>();

    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(station().loader().requests(), requests);
    // Only parsed tables count, not the texts the preload brought in.
    EXPECT_EQ(station().tableCount(), 1u);
}

struct BadTable {
    const char* name;
    const char* text;
    const char* member;  // what the log line must name besides the file
};

class LoadJsonBadTableTest : public AssetFixture, public ::testing::WithParamInterface<BadTable> {};

TEST_P(LoadJsonBadTableTest, FailsTheLoadNamingFileAndMemberAndKeepsNothing) {
    TempCatalogue catalogue;
    // Replaces one file of the copied catalogue; the others stay intact, which lets ExpTable load
    // at the end.
    catalogue.Write("tables/DinosaurTable.json", GetParam().text);
    UseRoot(catalogue.root());

    EXPECT_EQ(station().LoadJson<DinosaurTable>(), nullptr);
    EXPECT_EQ(station().tableCount(), 0u);
    const std::string line = std::string("tables/DinosaurTable.json does not load: ");
    bool found = false;
    // File and member must stand in the same log line; two separate searches would also accept
    // them in different lines.
    for (const auto& l : Log::Captured())
        if (l.text.find(line) != std::string::npos &&
            l.text.find(GetParam().member) != std::string::npos)
            found = true;
    EXPECT_TRUE(found) << "no log line names the file and " << GetParam().member;

    // Nothing half-parsed was kept: asking again fails again.
    EXPECT_EQ(station().LoadJson<DinosaurTable>(), nullptr);
    // Other tables still load.
    EXPECT_NE(station().LoadJson<ExpTable>(), nullptr);
}

// The message is as exact as the failure allows: text cut off midway names no record, a record of
// the wrong kind names the record, and a wrong value names record and field.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadJsonBadTableTest,
    ::testing::Values(
        BadTable{"NotJson", "{ \"Dinosaur1_1\": { \"Level\": 1, ", "not a JSON object"},
        BadTable{"WrongType", R"({ "Dinosaur1_1": { "Level": "one", "Stage": 1 } })",
                 "record \"Dinosaur1_1\" field \"Level\""},
        BadTable{"RecordNotObject", R"({ "Dinosaur1_1": [1, 2] })", "record \"Dinosaur1_1\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoadJsonTest, TableMissingFromTheCatalogueFails) {
    // Passing false leaves the root empty instead of copying the test catalogue.
    TempCatalogue empty(false);
    UseRoot(empty.root());
    EXPECT_EQ(station().LoadJson<ExpTable>(), nullptr);
    EXPECT_TRUE(Log::Contains("key = Table_ExpTable  is NOT EXIST!!!"));
    EXPECT_TRUE(Log::Contains("Table ExpTable: tables/ExpTable.json cannot be loaded"));
}

}  // namespace
}  // namespace dino::test
