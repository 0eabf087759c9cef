// A stage record whose places and purchases disagree with themselves or the tables is
// brought to one the model and the board can both hold, one log line for each repair.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DinosaurTable.h"
#include "data/ExpTable.h"
#include "data/ShopTable.h"
#include "platform/Log.h"
#include "save/SavedGameCheck.h"

namespace dino {
namespace {

using platform::Log;

// Three kinds in one chain, enough to tell a known kind from an unknown one such as Pterosaur.
constexpr const char* kDinosaurs = R"({
  "Dinosaur1_1": {"Stage": 1, "Level": 1, "Next": "Dinosaur1_2"},
  "Dinosaur1_2": {"Stage": 1, "Level": 2, "Next": "Dinosaur1_3"},
  "Dinosaur1_3": {"Stage": 1, "Level": 3, "Next": "None"}
})";
// Dinosaur1_3 has no row in the shop.
constexpr const char* kShop = R"({
  "Dinosaur1_1": {"Stage": 1, "Cost": "100", "Unlock": "None"},
  "Dinosaur1_2": {"Stage": 1, "Cost": "100", "Unlock": "None"}
})";
// Has rows for levels 1 to 3; the cases below use levels 1 and 3.
constexpr const char* kExp = R"({"1": {"Exp": 4}, "2": {"Exp": 8}, "3": {"Exp": 14}})";

// The default pose of Runner. Two runners built with it share kind and pose, which is what makes
// them claims on one runner.
const DinosaurRunSaveState Pose{{4.4f, 0}, {}, DinosaurRunState::StraightUp};

PlaceSaveState Runner(const char* id, DinosaurRunSaveState pose = Pose) {
    // The values follow the member order: id, box type, run flag, pose. A place written with the
    // id alone is therefore a plain dinosaur that does not run.
    return {std::string(id), BoxType::None, true, pose};
}

// One row of the test: a level with its places and purchases, the same two maps as the check
// should leave them, and the log text it should write.
struct CheckCase {
    const char* name;
    int level;
    std::map<int, PlaceSaveState> places;
    std::map<std::string, DinosaurBuyState> purchases;
    // What the check leaves.
    std::map<int, PlaceSaveState> placesAfter;
    std::map<std::string, DinosaurBuyState> purchasesAfter;
    // One fragment for each expected line, and each must occur in exactly one line. An empty list
    // means that the check must log nothing.
    std::vector<std::string> logged;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << c.name;
}

class SavedGameCheckTest : public ::testing::TestWithParam<CheckCase> {
protected:
    void SetUp() override {
        Log::SetQuiet(true);
        Log::StartCapture();
    }
    void TearDown() override {
        Log::StopCapture();
        Log::SetQuiet(false);
    }
    // The tables are members, so they are built before SetUp starts the capture; a line logged
    // while they load would not count among the repairs.
    DinosaurTable dinosaurs_{kDinosaurs};
    ShopTable shop_{kShop};
    ExpTable exp_{kExp};
};

// Runs the check twice on each record: the first pass must give the expected maps and log lines,
// the second must find nothing left to repair.
TEST_P(SavedGameCheckTest, LeavesOneConsistentRecordAndNamesEachRepairOnce) {
    const CheckCase& c = GetParam();
    SceneData scene;
    scene.Level = c.level;
    scene.PlaceState = c.places;
    scene.DinosaurBuyStates = c.purchases;
    // The check repairs the scene in place, so the maps are compared after the call.
    SavedGameCheck::Apply(scene, dinosaurs_, exp_, 15, &shop_);
    EXPECT_EQ(scene.PlaceState, c.placesAfter);
    EXPECT_EQ(scene.DinosaurBuyStates, c.purchasesAfter);
    for (const std::string& fragment : c.logged) {
        int seen = 0;
        for (const platform::LogLine& line : Log::Captured())
            if (line.text.find(fragment) != std::string::npos) ++seen;
        EXPECT_EQ(seen, 1) << fragment;
    }
    // The loop above shows that each expected line is there once; the total shows that no other
    // line was logged. In ARunFlagOnAnEmptyPlace two fragments are found and exactly two lines may
    // exist.
    EXPECT_EQ(Log::Captured().size(), c.logged.size());

    // Checked again, the record stays as it is and nothing is logged.
    Log::StartCapture();
    // The whole scene is compared with this copy, so a second pass that touched a field outside
    // the two maps would show as well.
    SceneData again = scene;
    SavedGameCheck::Apply(again, dinosaurs_, exp_, 15, &shop_);
    EXPECT_EQ(again, scene);
    EXPECT_TRUE(Log::Captured().empty());
}

// Places 0 and 4 both run Dinosaur1_2 in the same pose: place 0 keeps the runner, and place 4
// keeps its dinosaur but stops running. Two Dinosaur1_1 in different poses are two runners, and
// both stay even at level 1. Repairs keep what they can: the discount on Dinosaur1_3 goes but its
// count of 2 stays, box type 9 becomes Common with its dinosaur kept, and a count of -4 becomes 0.
// An unknown kind empties its place, boxed or not.
INSTANTIATE_TEST_SUITE_P(
    Records, SavedGameCheckTest,
    testing::Values(
        CheckCase{"AGoodRecordStays",
                  3,
                  {{0, Runner("Dinosaur1_1")}, {1, {std::string("Dinosaur1_2")}}},
                  {{"Dinosaur1_1", {3, true}}},
                  {{0, Runner("Dinosaur1_1")}, {1, {std::string("Dinosaur1_2")}}},
                  {{"Dinosaur1_1", {3, true}}},
                  {}},
        CheckCase{
            "ARunFlagOnAnEmptyPlace",
            3,
            {{2, {std::string(), BoxType::None, true, Pose}},
             {3, {std::nullopt, BoxType::None, true}}},
            {},
            {{2, {}}, {3, {}}},
            {},
            {"Place 2: a run flag on an empty place", "Place 3: a run flag on an empty place"}},
        CheckCase{"ABoxThatRuns",
                  3,
                  {{1, {std::string("Dinosaur1_2"), BoxType::AdsFree, true, Pose}}},
                  {},
                  {{1, {std::string("Dinosaur1_2"), BoxType::AdsFree}}},
                  {},
                  {"Place 1: a box cannot run"}},
        CheckCase{"TwoPlacesClaimingOneRunner",
                  3,
                  {{0, Runner("Dinosaur1_2")}, {4, Runner("Dinosaur1_2")}},
                  {},
                  {{0, Runner("Dinosaur1_2")}, {4, {std::string("Dinosaur1_2")}}},
                  {},
                  {"Place 4: another place claims its runner"}},
        CheckCase{"ASavedTrackFullerThanTheLevelAllowsComesBackWhole",
                  1,
                  {{0, Runner("Dinosaur1_1")},
                   {1, Runner("Dinosaur1_1", {{-4.4f, 0}, {}, DinosaurRunState::StraightDown})}},
                  {},
                  {{0, Runner("Dinosaur1_1")},
                   {1, Runner("Dinosaur1_1", {{-4.4f, 0}, {}, DinosaurRunState::StraightDown})}},
                  {},
                  {}},
        CheckCase{"ADiscountForARowTheShopDoesNotHave",
                  3,
                  {},
                  {{"Dinosaur1_3", {2, true}}, {"Dinosaur1_2", {1, true}}},
                  {},
                  {{"Dinosaur1_3", {2, false}}, {"Dinosaur1_2", {1, true}}},
                  {"a discount on Dinosaur1_3, which the shop does not sell"}},
        CheckCase{"CountsBelowZero",
                  3,
                  {},
                  {{"Dinosaur1_1", {-4, false}}},
                  {},
                  {{"Dinosaur1_1", {0, false}}},
                  {"-4 purchases of Dinosaur1_1 cannot be; 0 are counted"}},
        CheckCase{"UnknownKindsAndBoxTypes",
                  3,
                  {{0, {std::string("Pterosaur")}},
                   {1, {std::string("Dinosaur1_1"), static_cast<BoxType>(9)}},
                   {2, {std::string("Raptor"), BoxType::Common}}},
                  {},
                  {{0, {}}, {1, {std::string("Dinosaur1_1"), BoxType::Common}}, {2, {}}},
                  {},
                  {"Place 0: unknown dinosaur \"Pterosaur\"", "Place 1: unknown box type 9",
                   "Place 2: the saved box holds an unknown dinosaur \"Raptor\""}}),
    [](const testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

}  // namespace
}  // namespace dino
