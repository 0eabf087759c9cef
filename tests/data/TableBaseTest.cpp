// The generic table: document order, misses, and parsing that never trusts its input.
#include <gtest/gtest.h>

#include <string>

#include "data/CloneTable.h"
#include "data/DinosaurTable.h"
#include "data/ExpTable.h"
#include "data/ValueTable.h"
#include "platform/Log.h"

namespace dino {
namespace {

using platform::Log;

// The tests feed broken tables on purpose and then look for the warnings with Log::Contains, so
// capture must start before a table is built. The log settings are global, hence TearDown puts
// them back for the tests that follow.
class TableBaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetQuiet(true);
        Log::StartCapture();
    }
    void TearDown() override {
        Log::StopCapture();
        Log::SetQuiet(false);
    }
};

// The ids are picked so that sorting cannot pass by accident: text order would give 1, 10, 2 and
// numeric order 1, 2, 10.
TEST_F(TableBaseTest, ListIdKeepsDocumentOrderNotKeyOrder) {
    ExpTable table(R"({"10": {"Exp": 3}, "2": {"Exp": 1}, "1": {"Exp": 2}})");
    EXPECT_EQ(table.GetListID(), (std::vector<std::string>{"10", "2", "1"}));
    EXPECT_EQ(table.Count(), 3);
    EXPECT_TRUE(table.IsValid());
    EXPECT_TRUE(table.Problems().empty());
}

TEST_F(TableBaseTest, DataOfMissingIdLogsAndGivesEmptyRecord) {
    DinosaurTable table(R"({"Dinosaur1_1": {"Asset": "Dino01", "Level": 1}})");
    const DinosaurData& d = table.Data("Dinosaur1_9");
    EXPECT_TRUE(Log::Contains("Not ContainsKey : Dinosaur1_9"));
    EXPECT_EQ(d.Asset, "");
    // Data hands out a blank record whose Level is 0, unlike the Level accessor, which answers 1
    // for an id the table lacks.
    EXPECT_EQ(d.Level, 0);
    EXPECT_EQ(d.ProfitAmount, 0);
}

// An explicit null counts as an absent field: neither is a problem, and a record with no fields
// still counts as a record.
TEST_F(TableBaseTest, AbsentAndNullFieldsTakeDefaultsQuietly) {
    DinosaurTable table(R"({"A": {"Asset": null}, "B": {}})");
    EXPECT_EQ(table.Count(), 2);
    EXPECT_TRUE(table.Problems().empty());
    EXPECT_EQ(table.Asset("A"), "");
    EXPECT_EQ(table.Level("B"), 0);  // present record: the field's own default
}

// The name becomes the suffix of the generated test, so it may hold only letters and digits or
// underscores.
struct BadText {
    const char* name;
    const char* text;
};

class TableBadTextTest : public TableBaseTest, public ::testing::WithParamInterface<BadText> {};

// Runs each text through both ways of loading: the constructor logs and leaves an empty table,
// while FromText returns null and puts the reason in the error string.
TEST_P(TableBadTextTest, IsReportedAndLeavesAnEmptyTable) {
    CloneTable table(GetParam().text);
    // Count alone could not tell this apart from a default-built table, which is also empty but
    // valid.
    EXPECT_FALSE(table.IsValid());
    EXPECT_EQ(table.Count(), 0);
    EXPECT_TRUE(Log::Contains("CloneTable: the text is not a JSON object document"));

    std::string error;
    EXPECT_EQ(CloneTable::FromText(GetParam().text, error), nullptr);
    EXPECT_NE(error.find("CloneTable"), std::string::npos) << error;
}

// Two kinds of failure meet here: Array, Number and Null are well-formed JSON whose top level is
// not an object, while the others do not parse at all. All of them must give the same message.
INSTANTIATE_TEST_SUITE_P(Texts, TableBadTextTest,
                         ::testing::Values(BadText{"Empty", ""}, BadText{"Cut", R"({"1": {"Min")"},
                                           BadText{"TrailingComma", R"({"1": {"Min": 1},})"},
                                           BadText{"Array", "[1, 2]"}, BadText{"Number", "42"},
                                           BadText{"Null", "null"}, BadText{"Garbage", "\xff\xfe"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct WrongField {
    const char* name;
    // Pasted as raw JSON between the good fields of D and the closing brace, so it must be a
    // complete key and value without a trailing comma.
    const char* record;   // the fields of record "D"
    const char* problem;  // fragment of the warning
};

class TableWrongFieldTest : public TableBaseTest,
                            public ::testing::WithParamInterface<WrongField> {};

// A wrong field costs that field only: the rest of the record and the other records load,
// the warning names table, record and field, and the strict load refuses the table.
TEST_P(TableWrongFieldTest, TakesDefaultWarnsAndFailsStrictLoad) {
    // The bad field comes last in D, with good fields before it and record E after it. This shows
    // that loading carries on past the fault in both the record and the document.
    std::string text = std::string(R"({"D": {"Asset": "Dino07", "Stage": 1, )") +
                       GetParam().record + R"(}, "E": {"Asset": "Dino08"}})";
    DinosaurTable table(text);
    ASSERT_TRUE(table.IsValid());
    EXPECT_EQ(table.Count(), 2);
    EXPECT_EQ(table.Asset("D"), "Dino07");
    EXPECT_EQ(table.Stage("D"), 1);
    EXPECT_EQ(table.Asset("E"), "Dino08");
    // Exactly one problem, so a wrong field sets off no follow-up warnings about the rest of the
    // record.
    ASSERT_EQ(table.Problems().size(), 1u);
    EXPECT_NE(table.Problems()[0].find("DinosaurTable: record \"D\""), std::string::npos);
    EXPECT_NE(table.Problems()[0].find(GetParam().problem), std::string::npos)
        << table.Problems()[0];
    EXPECT_TRUE(Log::Contains(GetParam().problem));

    std::string error;
    EXPECT_EQ(DinosaurTable::FromText(text, error), nullptr);
    EXPECT_NE(error.find(GetParam().problem), std::string::npos) << error;
}

// Covers wrong JSON types as well as values of the right type that cannot be used: 3.5 has a
// fraction, 1e12 is whole but exceeds a 32-bit int, "12a" is a string that is no number, and 9 is
// an integer without a matching voice. The HugeInt fragment ends before the value, so it does not
// depend on how the number is printed.
INSTANTIATE_TEST_SUITE_P(
    Fields, TableWrongFieldTest,
    ::testing::Values(
        WrongField{"NumberForString", R"("Next": 5)",
                   "field \"Next\" should be a string, not number"},
        WrongField{"StringForInt", R"("Level": "3")",
                   "field \"Level\" should be an integer, not string"},
        WrongField{"FractionForInt", R"("Level": 3.5)",
                   "field \"Level\" should be an integer, not 3.5"},
        WrongField{"HugeInt", R"("Level": 1e12)", "field \"Level\" should be an integer"},
        WrongField{"StringForFloat", R"("Speed": "fast")",
                   "field \"Speed\" should be a number, not string"},
        WrongField{"ObjectForString", R"("Photo": {"a": 1})",
                   "field \"Photo\" should be a string, not object"},
        WrongField{"BoolForInt", R"("Sound": true)",
                   "field \"Sound\" should be an integer, not boolean"},
        WrongField{"ProfitNotANumber", R"("Profit": "12a")",
                   "field \"Profit\" \"12a\" is not a number"},
        WrongField{"SoundOutOfRange", R"("Sound": 9)", "field \"Sound\" is not a voice size"}),
    [](const auto& info) { return std::string(info.param.name); });

// Level falls back to 0, the field's default, and not to the 1 given for a missing id, because
// record D exists. Each of the four bad fields adds its own problem.
TEST_F(TableBaseTest, WrongFieldValuesFallBackToTheirDefaults) {
    DinosaurTable table(R"({"D": {"Level": "3", "Speed": "fast", "Profit": "12a", "Sound": 9}})");
    EXPECT_EQ(table.Level("D"), 0);
    EXPECT_EQ(table.Speed("D"), 0.0f);
    EXPECT_EQ(table.Profit("D"), 0);
    EXPECT_EQ(table.Sound("D"), DinosaurSound::None);
    EXPECT_EQ(table.Problems().size(), 4u);
}

// What counts is the value and not the notation: 3.0 is accepted as 3, whereas 3.5 is refused in
// the cases above.
TEST_F(TableBaseTest, IntegralFloatIsAnInteger) {
    ExpTable table(R"({"1": {"Exp": 3.0}})");
    EXPECT_EQ(table.Exp("1"), 3);
    EXPECT_TRUE(table.Problems().empty());
}

// Skipped members leave no trace in the id list, and the records after them still load.
TEST_F(TableBaseTest, MemberThatIsNotAnObjectIsSkipped) {
    std::string text = R"({"1": {"Exp": 5}, "2": 7, "3": "x", "4": {"Exp": 9}})";
    ExpTable table(text);
    EXPECT_EQ(table.GetListID(), (std::vector<std::string>{"1", "4"}));
    EXPECT_EQ(table.Exp("4"), 9);
    EXPECT_EQ(table.Problems().size(), 2u);
    EXPECT_TRUE(Log::Contains("ExpTable: record \"2\" should be an object, not number; skipped"));

    std::string error;
    EXPECT_EQ(ExpTable::FromText(text, error), nullptr);
    EXPECT_NE(error.find("record \"2\""), std::string::npos);
    // The strict error spells out the first problem and only counts the others: two bad members
    // give record 2 plus 1 more.
    EXPECT_NE(error.find("(and 1 more)"), std::string::npos);
}

TEST_F(TableBaseTest, StrictLoadAcceptsAGoodTable) {
    std::string error;
    auto table = ExpTable::FromText(R"({"1": {"Exp": 5, "Unknown": [1]}})", error);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->Exp("1"), 5);  // members that name no field are ignored
    EXPECT_EQ(error, "");
}

// The id must appear once, at the place of its first occurrence; otherwise walking the list would
// meet the same record twice. Which Exp value is kept is not checked.
TEST_F(TableBaseTest, DuplicateIdKeepsOneRecordInFirstPlace) {
    ExpTable table(R"({"1": {"Exp": 5}, "2": {"Exp": 6}, "1": {"Exp": 7}})");
    EXPECT_EQ(table.GetListID(), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(table.Count(), 2);
}

// A table built without text is valid, so its lookups must work as they do for any missing id,
// including level 1 from the accessor and no result from the search.
TEST_F(TableBaseTest, EmptyTableAnswersEveryLookupWithDefaults) {
    DinosaurTable table;
    EXPECT_TRUE(table.IsValid());
    EXPECT_EQ(table.Count(), 0);
    EXPECT_TRUE(table.GetListID().empty());
    EXPECT_EQ(table.Level("Dinosaur1_1"), 1);
    EXPECT_FALSE(table.LevelToID(1, 1).has_value());
}

}  // namespace
}  // namespace dino
