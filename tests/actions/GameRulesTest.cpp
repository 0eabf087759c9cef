// Every action's query and execute on the same model states: the query allows exactly
// what the execute does, the price it gives is the money the execute takes, and a
// refused execute leaves the model as it was.
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "actions/GameRules.h"
#include "data/CloneTable.h"
#include "data/DinosaurTable.h"
#include "data/ExpTable.h"
#include "data/ShopTable.h"
#include "platform/Log.h"

namespace dino {
namespace {

using platform::Log;

// Kind(3) is "Dinosaur1_3"; the tests name kinds by level through this.
std::string Kind(int level) {
    return "Dinosaur1_" + std::to_string(level);
}

// Reads the table from the source assets, so the rules are checked against the game's real data
// and a change to a table can change results here. A failed parse is recorded with the table's
// name and the parser's message, and null is still returned.
template <class Table>
std::unique_ptr<Table> Shipped() {
    std::ifstream in(std::string(DINO_SOURCE_ASSETS "/tables/") + Table::ClassName + ".json",
                     std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto table = Table::FromText(text.str(), error);
    EXPECT_NE(table, nullptr) << Table::ClassName << ": " << error;
    return table;
}

// The tables are loaded once for the whole suite and shared read-only; each test builds its own
// models, so no test sees another's changes.
class GameRulesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // release() hands the table to the static pointer, which TearDownTestSuite deletes.
        dinosaurs_ = Shipped<DinosaurTable>().release();
        shop_ = Shipped<ShopTable>().release();
        clones_ = Shipped<CloneTable>().release();
        exp_ = Shipped<ExpTable>().release();
    }
    static void TearDownTestSuite() {
        delete dinosaurs_;
        delete shop_;
        delete clones_;
        delete exp_;
    }
    void SetUp() override {
        // Many of the tested calls are meant to be refused, so their log lines are kept off the
        // output while a test runs.
        Log::SetQuiet(true);
        Log::StartCapture();
    }
    void TearDown() override {
        Log::StopCapture();
        Log::SetQuiet(false);
    }
    static GameTables Tables() {
        return {.Dinosaurs = dinosaurs_, .Shop = shop_, .Clones = clones_, .Exp = exp_};
    }

    static inline const DinosaurTable* dinosaurs_ = nullptr;
    static inline const ShopTable* shop_ = nullptr;
    static inline const CloneTable* clones_ = nullptr;
    static inline const ExpTable* exp_ = nullptr;
};

// Replaces the whole place, so a box or an earlier pose is gone afterwards. A runner also gets a
// track state, to match its IsRun flag.
void Stand(GameModel& model, int place, const std::string& kind, bool run = false) {
    model.Place(place) = {.Kind = kind, .IsRun = run};
    if (run) model.Place(place).RunPose.State = DinosaurRunState::StraightUp;
}

// Marks kinds 1 up to highest as found and sets Highest to match. For 2 that is kinds 1 and 2,
// with kind 2 as the highest.
void Found(GameModel& model, int highest) {
    for (int level = 1; level <= highest; ++level) model.Discover(Kind(level));
    model.Highest = Kind(highest);
}

struct State {
    const char* name;
    GameModel model;
};

// Builds the boards that the actions are tried on, chosen so that a rule meets both an allowed and
// a refused case. They are made anew on each call. Keep the early game second, because another
// test takes it by index.
std::vector<State> States() {
    std::vector<State> states;
    {
        GameModel fresh;  // a new game: 2000 coins, four empty places
        states.push_back({"a new game", fresh});
    }
    {
        GameModel early;  // level 3: two to merge, a runner, a box, a discount
        // Level 3 has six places. Places 0 to 3 are filled below, so 4 and 5 stay free for
        // purchases, a move and a dropped box.
        early.Level = 3;
        early.Exp = 13;  // the next merge levels up
        early.Money = 50000;
        Found(early, 2);
        Stand(early, 0, Kind(1));
        Stand(early, 1, Kind(1));
        Stand(early, 2, Kind(2), true);
        early.Place(3) = {.Kind = Kind(1), .Box = BoxType::Common};
        // Five earlier purchases have raised the price, and the waiting discount lets the shop and
        // the button charge differently.
        early.PurchaseRecordOf(Kind(1)) = {.MoneyTimes = 5, .HaveDiscount = true};
        states.push_back({"an early game", early});
    }
    {
        GameModel full;  // level 1, every place taken, no money
        full.Money = 0;
        Found(full, 1);
        // Place 0 runs and the other three stand. A runner still occupies its place, so the board
        // counts as full.
        for (int place = 0; place < 4; ++place) Stand(full, place, Kind(1), place == 0);
        states.push_back({"a full board", full});
    }
    {
        GameModel late;  // level 12: the last kind, the track full, gifts to claim
        late.Level = 12;
        // Parsed from text, as the amount does not fit a 64-bit integer.
        late.Money = BigNumber::ParseOr("1000000000000000000000000", BigNumber(), "test");
        Found(late, 12);
        Stand(late, 0, Kind(36));
        Stand(late, 1, Kind(12));
        Stand(late, 2, Kind(11));
        Stand(late, 3, Kind(11));
        // Ten runners on places 4 to 13 fill the track. Level 12 has 15 places, so place 14 stays
        // free and the board is not full.
        for (int place = 4; place < 14; ++place) Stand(late, place, Kind(5), true);
        // The track is already granted, so claiming it again differs from claiming the finish
        // line.
        late.Decorations = FeatureDeco::TrackLand;
        late.PurchaseRecordOf(Kind(3)).HaveDiscount = true;
        states.push_back({"a late game", late});
    }
    return states;
}

// A rule in its two forms. The query takes const rules, so the compiler already keeps it from
// calling a changing method.
struct Action {
    const char* name;
    std::function<RuleOutcome(const GameRules&)> query;
    std::function<RuleOutcome(GameRules&)> execute;
};

// Writes both forms from one call: Sell(0) becomes r.QuerySell(0) and r.Sell(0), so their
// arguments cannot drift apart. The lambdas capture nothing, so the call cannot use local
// variables of the enclosing function.
#define ACTION(label, call)                                      \
    Action {                                                     \
        label, [](const GameRules& r) { return r.Query##call; }, \
            [](GameRules& r) { return r.call; }                  \
    }

// Lists good and bad calls alike: unknown kinds, a place merged onto itself, place 40 beyond the
// largest board, two gifts in one claim. Whether a call is allowed depends on the state it meets.
// Sending to the track is written out by hand, because its execute needs a captured pose that its
// query does not take.
std::vector<Action> Actions() {
    const DinosaurRunSaveState pose{.Pos = {1, 0}, .State = DinosaurRunState::Ready};
    return {
        Action{"buy the button's kind",
               [](const GameRules& r) { return r.QueryBuy(r.DefaultBuyKind(), BuySource::Button); },
               [](GameRules& r) { return r.Buy(r.DefaultBuyKind(), BuySource::Button); }},
        ACTION("buy level 1 in the shop", Buy(Kind(1), BuySource::Shop)),
        ACTION("buy level 1 in the lesson", Buy(Kind(1), BuySource::Tutorial, 1)),
        ACTION("buy level 3 in the shop", Buy(Kind(3), BuySource::Shop)),
        ACTION("buy a locked row", Buy(Kind(20), BuySource::Shop)),
        ACTION("buy an unknown kind", Buy("NoSuchDinosaur", BuySource::Shop)),
        ACTION("buy onto a taken place", Buy(Kind(1), BuySource::Button, 0)),
        ACTION("discount level 3", GrantDiscount(Kind(3))),
        ACTION("discount an unknown row", GrantDiscount("NoSuchDinosaur")),
        ACTION("upgrade place 0", Upgrade(0)),
        ACTION("upgrade place 2", Upgrade(2)),
        ACTION("merge 0 onto 1", Merge(0, 1)),
        ACTION("merge 2 onto 3", Merge(2, 3)),
        ACTION("merge onto itself", Merge(1, 1)),
        ACTION("swap 0 and 2", Swap(0, 2)),
        ACTION("swap 0 with the box on 3", SwapWithBox(0, 3)),
        ACTION("move 1 to 5", Move(1, 5)),
        ACTION("move 1 off the board", Move(1, 40)),
        ACTION("sell 0", Sell(0)),
        ACTION("sell 1", Sell(1)),
        ACTION("sell an empty place", Sell(6)),
        Action{"send 1 to the track", [](const GameRules& r) { return r.QuerySendToTrack(1); },
               [pose](GameRules& r) { return r.SendToTrack(1, pose); }},
        ACTION("call 2 back", CallBack(2)),
        ACTION("drop a box on the first free place", DropBox(BoxType::Common, Kind(1))),
        ACTION("drop a box of no kind", DropBox(BoxType::AdsFree, "NoSuchDinosaur")),
        ACTION("open the box on 3", OpenBox(3)),
        ACTION("claim the track", ClaimGift(FeatureDeco::TrackLand)),
        ACTION("claim the finish line", ClaimGift(FeatureDeco::Endline)),
        ACTION("claim two gifts at once", ClaimGift(FeatureDeco::Shed | FeatureDeco::Tree)),
    };
}

// Tries each action on each state, 29 by 4, which makes 116 pairs. The query and the execute work
// on separate copies of the same state, so their outcomes can be compared field by field and each
// copy with its starting point.
TEST_F(GameRulesTest, EveryQueryAgreesWithItsExecuteOnEveryState) {
    int allowed = 0, refused = 0;
    for (const State& state : States()) {
        for (const Action& action : Actions()) {
            // Adds the state and the action to failure messages, without which a failure in the
            // loop would not tell its pair.
            SCOPED_TRACE(std::string(state.name) + ": " + action.name);
            GameModel asked = state.model, done = state.model;
            const GameRules query(asked, Tables());
            GameRules execute(done, Tables());
            const RuleOutcome q = action.query(query);
            const RuleOutcome e = action.execute(execute);
            EXPECT_EQ(asked, state.model) << "a query changed the model";
            EXPECT_EQ(q.Refusal, e.Refusal) << q.Reason << " / " << e.Reason;
            EXPECT_EQ(q.Cost, e.Cost);
            EXPECT_EQ(q.Earned, e.Earned);
            EXPECT_EQ(q.Kind, e.Kind);
            EXPECT_EQ(q.Place, e.Place);
            EXPECT_EQ(q.LevelUp, e.LevelUp);
            // A refusal must give a reason and leave the copy untouched; the money check below is
            // for allowed actions.
            if (!e.Allowed()) {
                ++refused;
                EXPECT_FALSE(e.Reason.empty());
                EXPECT_EQ(done, state.model) << "a refused execute changed the model";
                continue;
            }
            ++allowed;
            // Ties the outcome to the model: the money may change by the named cost and earnings
            // and by nothing else.
            EXPECT_EQ(done.Money, state.model.Money - e.Cost + e.Earned)
                << "the execute moved other money than its query named";
            EXPECT_NE(done, state.model) << "an allowed execute changed nothing";
        }
    }
    // The table covers both sides of every rule.
    EXPECT_GT(allowed, 30);
    // Both counts together are 116. The limits catch a change that makes nearly everything allowed
    // or refused, where the comparisons above would still pass but prove little.
    EXPECT_GT(refused, 30);
}

// Plays one sequence on the early game, where later steps build on the places, prices and levels
// left by earlier ones. Moving a step changes what the following ones find.
TEST_F(GameRulesTest, ExecutesDoWhatTheActionSays) {
    GameModel model = States()[1].model;  // the early game
    GameRules rules(model, Tables());
    const BigNumber money = model.Money;

    // The button pays the grown price and leaves the discount to its shop row.
    const RuleOutcome button = rules.Buy(Kind(1), BuySource::Button);
    ASSERT_TRUE(button);
    // Places 0 to 3 are taken, so 4 is the first free one. The purchase count goes from 5 to 6.
    EXPECT_EQ(button.Place, 4);
    EXPECT_EQ(model.Place(4).Kind, Kind(1));
    EXPECT_EQ(model.PurchaseOf(Kind(1)).MoneyTimes, 6);
    EXPECT_TRUE(model.PurchaseOf(Kind(1)).HaveDiscount);
    // The shop's row pays 80 % of the grown price and uses the discount up.
    const BigNumber full = rules.Price(Kind(1), BuySource::Button);
    // The full price was read after the button's purchase and before this one, as each purchase
    // counts towards the next price.
    const RuleOutcome shop = rules.Buy(Kind(1), BuySource::Shop);
    ASSERT_TRUE(shop);
    // A full price of 1000 would give 1000 * 4 / 5 = 800. Rounding comes last, on the whole
    // result.
    EXPECT_EQ(shop.Cost, (full * BigNumber(4) / BigNumber(5)).Round());
    EXPECT_FALSE(model.PurchaseOf(Kind(1)).HaveDiscount);
    EXPECT_EQ(model.Money, money - button.Cost - shop.Cost);

    // A merge finds the product, frees the dragged one's place and levels up.
    const RuleOutcome merge = rules.Merge(0, 1);
    ASSERT_TRUE(merge);
    EXPECT_TRUE(merge.NewKind == false);  // Dinosaur1_2 was found before
    EXPECT_TRUE(model.Place(0).IsEmpty());
    EXPECT_EQ(model.Place(1).Kind, Kind(2));
    EXPECT_TRUE(merge.LevelUp);
    // The level goes from 3 to 4 and the 13 experience points start again at 0. The board grows
    // with it, from six places to seven.
    EXPECT_EQ(model.Level, 4);
    EXPECT_EQ(model.Exp, 0);
    EXPECT_EQ(model.PlaceCount(), 7);

    // A runner swapped keeps running with its dinosaur; called back, it stands.
    ASSERT_TRUE(rules.Swap(2, 1));
    // After the merge both places hold kind 2, so the kinds cannot show the swap; the running flag
    // does.
    EXPECT_TRUE(model.Place(1).IsRun);
    EXPECT_FALSE(model.Place(2).IsRun);
    ASSERT_TRUE(rules.CallBack(1));
    // Compares the whole place, so the track pose has to be back at its default too, not just the
    // running flag.
    EXPECT_EQ(model.Place(1), (PlaceModel{.Kind = Kind(2)}));
    // The highest kind found is never sold; a lower one pays its sale price.
    EXPECT_EQ(rules.Sell(1).Refusal, ActionRefusal::HighestKind);
    // Read before the sale, so the expected money does not depend on the sale itself.
    const BigNumber sale = rules.SalePrice(Kind(1));
    const BigNumber before = model.Money;
    // Place 4 still holds the kind 1 bought from the button at the start.
    ASSERT_TRUE(rules.Sell(4));
    EXPECT_EQ(model.Money, before + sale);
    // A box opens into its dinosaur where it stood.
    ASSERT_TRUE(rules.OpenBox(3));
    EXPECT_EQ(model.Place(3), (PlaceModel{.Kind = Kind(1)}));
}

// Checks when a kind counts as found: at once for a purchase, but for a box at its opening. It
// starts from an empty model, so nothing is found beforehand.
TEST_F(GameRulesTest, AKindPutOnTheBoardIsFoundByTheRuleThatPutsItThere) {
    GameModel model;  // a new game: nothing found yet
    GameRules rules(model, Tables());
    ASSERT_FALSE(model.HasDiscovered(Kind(1)));
    ASSERT_TRUE(rules.Buy(Kind(1), BuySource::Button));
    EXPECT_TRUE(model.HasDiscovered(Kind(1)));

    // A dropped box hides its kind; opened, the kind is found.
    const RuleOutcome dropped = rules.DropBox(BoxType::Common, Kind(3), -1);
    // With -1 the rule picks the place itself; the outcome tells which, and the opening below uses
    // it.
    ASSERT_TRUE(dropped);
    EXPECT_FALSE(model.HasDiscovered(Kind(3)));
    ASSERT_TRUE(rules.OpenBox(dropped.Place));
    EXPECT_TRUE(model.HasDiscovered(Kind(3)));
    EXPECT_TRUE(model.Highest.empty()) << "only a merge raises the highest kind found";
}

}  // namespace
}  // namespace dino

// Between the limits the count is level + 3: level 2 gives 5 and level 7 gives 10. Below level 1
// it stays at 4, and from level 12 on at 15. INT_MAX is among the cases because adding 3 to it
// directly would overflow an int.
TEST(GameModelTest, TheBoardGrowsWithTheLevelUpToItsLastPlaceEvenForACraftedLevel) {
    const std::vector<std::pair<int, int>> cases = {{-5, 4},  {1, 4},   {2, 5},   {7, 10},
                                                    {11, 14}, {12, 15}, {40, 15}, {INT_MAX, 15}};
    for (const auto& [level, places] : cases)
        EXPECT_EQ(dino::GameModel::PlaceCountFor(level), places) << "level " << level;
}
