// The board as a player meets it: places laid out by level, buying, gift boxes, the
// sell bin, restarts and saved place states the game cannot show.
#include <gtest/gtest.h>

#include <vector>

#include "actions/GameActions.h"
#include "app/GameSystem.h"
#include "board/Box.h"
#include "board/DinosaurCloner.h"
#include "board/Place.h"
#include "board/PlaceGroup.h"
#include "board/SellGroup.h"
#include "dinosaur/Dinosaur.h"
#include "economy/ValueSystem.h"
#include "platform/BoxCollider2D.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SpriteRenderer.h"
#include "save/PlayerDataSystem.h"
#include "support/GameHarness.h"
#include "support/SavedGames.h"

namespace dino {
namespace {

using platform::Vec3;

// Looked up afresh on each call instead of being kept, so the helpers below follow whichever game
// is booted at the moment, also after a Restart.
PlaceGroup& Board() {
    return *GameSystem::Instance().scene().board;
}
// The index is the place's ID. With at(), asking for a place the board has not laid out throws
// instead of reading past the end of the list.
Place& PlaceAt(int i) {
    return *Board().Places.at(static_cast<size_t>(i));
}
Vec3 Local(int i) {
    return PlaceAt(i).transform().localPosition();
}
float Scale(int i) {
    return PlaceAt(i).transform().localScale().x;
}
// Reads the stored player data, not the scene, so a test can check what a restart would bring
// back.
PlaceSaveState Saved(int i) {
    return PlayerDataSystem::Instance().GetPlaceState(i);
}

// Positions are local to the place's parent. The checks do not stop the test, so a wrong layout
// reports each coordinate that is off.
void ExpectAt(int i, float x, float y, float scale) {
    EXPECT_NEAR(Local(i).x, x, 1e-4f) << "place " << i;
    EXPECT_NEAR(Local(i).y, y, 1e-4f) << "place " << i;
    EXPECT_NEAR(Scale(i), scale, 1e-4f) << "place " << i;
}

// One level-up: the game starts at newLevel - 1 and must end with the given number of places.
struct LevelUpCase {
    const char* name;
    int newLevel;
    int expNeeded;  // experience the old level needs (shipped table)
    int places;
};

class BoardLevelUp : public ::testing::TestWithParam<LevelUpCase> {};

// The saved game stands one merge short of the level-up. For Level3 it starts at level 2 with 8 -
// 2 = 6 points, and the merge brings the 8 that level 2 needs. The drag merges, the new place
// follows after a delay, and then the layout is compared with fixed positions.
TEST_P(BoardLevelUp, ALevelUpLaysTheBoardOutForTheNewLevel) {
    const LevelUpCase& c = GetParam();
    test::SavedGame save;
    save.level = c.newLevel - 1;
    // A merge of two level-2 dinosaurs gives the last 2 points.
    save.exp = c.expNeeded - 2;
    // Places 0 and 1 hold the pair to merge; place 2 is a bystander that shows whether the new
    // layout disturbs the places already there.
    save.Dinosaur(0, "Dinosaur1_2").Dinosaur(1, "Dinosaur1_2").Dinosaur(2, "Dinosaur1_1");
    test::GameHarness game(test::BootWith(save));
    ASSERT_TRUE(game.BootToGame());
    const size_t before = Board().Places.size();

    game.Drag(PlaceAt(0).transform().position(), PlaceAt(1).transform().position());
    EXPECT_EQ(ValueSystem::Instance().Level(), c.newLevel);
    // The two waits straddle the delay: after 0.5 s the count must be unchanged, after 0.7 s it
    // must be the new one. In the Level13 case the board already has its 15 places, so both checks
    // expect the same number.
    game.Seconds(0.5);
    EXPECT_EQ(Board().Places.size(), before) << "the place comes 0.6 s after the level-up";
    game.Seconds(0.2);
    // Has to stop the test on failure, because the cases below index places that would not exist
    // on a smaller board.
    ASSERT_EQ(Board().Places.size(), static_cast<size_t>(c.places));
    EXPECT_EQ(PlaceAt(2).Dinosaur->ID, "Dinosaur1_1") << "old places keep their content";

    // Only the places that tell one layout from another are checked, not the whole board.
    switch (c.newLevel) {
        case 2:
            ExpectAt(0, -1.75f, -3.1f, 1);
            ExpectAt(3, 1.75f, 0, 1);
            ExpectAt(4, 0, 3.1f, 1);  // centred above the others
            break;
        case 3:
            ExpectAt(4, -1.75f, 3.1f, 1);  // the centred place moved to the left column
            ExpectAt(5, 1.75f, 3.1f, 1);
            break;
        case 8:
            // With eleven places the top row holds three, 2 units apart at scale 0.65, while the
            // row below holds two at x = -1.5 and 1.5 and scale 0.8. The scale belongs to the row,
            // not to the whole board.
            ExpectAt(8, -2, 4, 0.65f);
            ExpectAt(9, 0, 4, 0.65f);
            ExpectAt(10, 2, 4, 0.65f);
            ExpectAt(6, -1.5f, 2, 0.8f);
            ExpectAt(7, 1.5f, 2, 0.8f);
            break;
        case 13:
            // The IDs do not simply climb from the bottom row to the top: the last place, 14,
            // shares its row with place 0.
            ExpectAt(0, -2, -4, 0.65f);
            ExpectAt(14, 2, -4, 0.65f);
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Board, BoardLevelUp,
                         ::testing::Values(LevelUpCase{"Level2", 2, 4, 5},
                                           LevelUpCase{"Level3", 3, 8, 6},
                                           LevelUpCase{"Level8", 8, 45, 11},
                                           LevelUpCase{"Level13NoMorePlaces", 13, 94, 15}),
                         [](const auto& info) { return info.param.name; });

// Three of the four places are taken, so the purchase has only place 3 to land on, and that same
// purchase fills the board for the refusal that follows.
TEST(Board, BuyingLandsOnTheOneFreePlaceAndAFullBoardTakesNothing) {
    test::SavedGame save;
    save.Dinosaur(0, "Dinosaur1_1").Dinosaur(1, "Dinosaur1_2").Dinosaur(2, "Dinosaur1_3");
    // Ample money, so that the refusal at the end can only be about space.
    save.money = "1000000";
    test::GameHarness game(test::BootWith(save));
    ASSERT_TRUE(game.BootToGame());

    GameActions& actions = GameActions::Instance();
    ASSERT_EQ(actions.Buy(actions.DEFAULT_BUY_DINOSAUR(), BuySource::Button, {}),
              ActionRefusal::None);
    ASSERT_TRUE(PlaceAt(3).HasDinosaur());
    // The highest kind is level 3: the buy button sells the clone table's minimum for it.
    EXPECT_EQ(PlaceAt(3).Dinosaur->ID, "Dinosaur1_2");
    // The place counts as having a dinosaur straight after the purchase, but the dinosaur becomes
    // idle only later, so the game is stepped until it does.
    ASSERT_TRUE(game.RunUntil([] { return PlaceAt(3).HasIdleDinosaur(); }, 60));
    EXPECT_TRUE(Board().IsFull());
    EXPECT_EQ(actions.Buy("Dinosaur1_1", BuySource::Shop, {}), ActionRefusal::NoSpace);
}

// Box 0 is opened and box 1 is left alone, so the restart shows both that an opened box stays gone
// and that an unopened one keeps its type and content.
TEST(Board, ATappedBoxOpensAndNeverComesBack) {
    test::SavedGame save;
    save.Box(0, BoxType::Common, "Dinosaur1_3").Box(1, BoxType::AdsFree, "Dinosaur1_2");
    test::GameHarness game(test::BootWith(save));
    ASSERT_TRUE(game.BootToGame());
    ASSERT_TRUE(PlaceAt(0).HasBox());
    EXPECT_EQ(PlaceAt(0).Box->StateNow(), BoxState::Idle);

    game.Tap(PlaceAt(0).transform().position());
    game.Frames(2);
    ASSERT_FALSE(PlaceAt(0).HasBox());
    ASSERT_TRUE(PlaceAt(0).HasDinosaur());
    EXPECT_EQ(PlaceAt(0).Dinosaur->ID, "Dinosaur1_3");
    // The save has to forget the box at the moment it opens; otherwise the restart below would
    // bring the box back in place of its dinosaur.
    EXPECT_EQ(Saved(0).BoxType, BoxType::None);

    game.Restart();
    ASSERT_TRUE(game.BootToGame());
    EXPECT_FALSE(PlaceAt(0).HasBox());
    ASSERT_TRUE(PlaceAt(0).HasDinosaur());
    EXPECT_EQ(PlaceAt(0).Dinosaur->ID, "Dinosaur1_3");
    ASSERT_TRUE(PlaceAt(1).HasBox()) << "the unopened box comes back";
    EXPECT_EQ(PlaceAt(1).Box->BoxType, BoxType::AdsFree);
    EXPECT_EQ(PlaceAt(1).Box->DinosaurID, "Dinosaur1_2");
}

// The refused sale comes first, while both dinosaurs are there and the level 3 one is the highest.
// The exact sums work because dinosaurs standing on their places earn nothing during the waits.
TEST(Board, TheBinSellsADinosaurButNotTheHighestOne) {
    test::SavedGame save;
    save.money = "1000";
    save.Dinosaur(0, "Dinosaur1_1").Dinosaur(1, "Dinosaur1_3");
    test::GameHarness game(test::BootWith(save));
    ASSERT_TRUE(game.BootToGame());
    const SellGroup& sell = *GameSystem::Instance().scene().sell;
    const Vec3 bin = sell.SellPos();
    const auto binAlpha = [&sell] { return sell.SpriteRendererSell->color().a; };
    EXPECT_FLOAT_EQ(binAlpha(), SellGroup::IdleAlpha);

    game.Drag(PlaceAt(1).transform().position(), bin);
    game.Seconds(1);
    ASSERT_TRUE(PlaceAt(1).HasDinosaur()) << "the highest dinosaur flies home";
    EXPECT_EQ(ValueSystem::Instance().Money(), 1000);

    game.Drag(PlaceAt(0).transform().position(), bin);
    game.Seconds(1);
    EXPECT_FALSE(PlaceAt(0).HasDinosaur());
    // Half of its shop price of 902: a sale never pays back what buying it cost.
    EXPECT_EQ(ValueSystem::Instance().Money(), 1000 + 451);
    // The ID is optional, so a missing one and an empty one both count as a cleared place.
    EXPECT_EQ(Saved(0).DinosaurID.value_or(""), "");
    EXPECT_FLOAT_EQ(binAlpha(), SellGroup::IdleAlpha) << "the bin fades back after the sale";
}

// Level 2 gives five places: four get a state that cannot be shown as saved, and the sound one
// comes last, so it proves that loading went on past the others.
TEST(Board, SavedPlacesTheGameCannotShowLeaveTheRestOfTheBoard) {
    test::SavedGame save;
    save.level = 2;
    PlaceSaveState unknownKind;
    unknownKind.DinosaurID = "Dinosaur9_99";
    PlaceSaveState unknownBox;
    unknownBox.DinosaurID = "Dinosaur1_2";
    // A value outside the known box types. The box is kept as a Common one, since its dinosaur is
    // known.
    unknownBox.BoxType = static_cast<BoxType>(9);
    PlaceSaveState unknownInBox;
    // Here the box type is fine but the content is not, and a box without a known dinosaur leaves
    // the place empty.
    unknownInBox.DinosaurID = "NoSuchDinosaur";
    unknownInBox.BoxType = BoxType::Common;
    PlaceSaveState lostRunner;
    lostRunner.DinosaurID = "Dinosaur1_1";
    lostRunner.IsRun = true;
    // Neither the state nor the position is one the track has. The dinosaur survives, and its run
    // starts over from Ready.
    lostRunner.DinosaurRunSaveState.State = static_cast<DinosaurRunState>(7);
    lostRunner.DinosaurRunSaveState.Pos = {1e9f, -3e8f};
    save.Raw(0, unknownKind).Raw(1, unknownBox).Raw(2, unknownInBox).Raw(3, lostRunner);
    save.Dinosaur(4, "Dinosaur1_2");
    test::GameHarness game(test::BootWith(save));
    // Must come before BootToGame, since the messages checked below are logged while the saved
    // places are restored.
    platform::Log::StartCapture();
    ASSERT_TRUE(game.BootToGame());

    EXPECT_TRUE(PlaceAt(0).IsEmpty());
    EXPECT_TRUE(platform::Log::Contains("Place 0: unknown dinosaur \"Dinosaur9_99\""));
    ASSERT_TRUE(PlaceAt(1).HasBox());
    EXPECT_EQ(PlaceAt(1).Box->BoxType, BoxType::Common);
    EXPECT_TRUE(platform::Log::Contains("Place 1: unknown box type 9"));
    EXPECT_TRUE(PlaceAt(2).IsEmpty());
    EXPECT_TRUE(platform::Log::Contains("Place 2"));
    ASSERT_TRUE(PlaceAt(3).HasDinosaur());
    EXPECT_TRUE(platform::Log::Contains("Place 3: the saved runner"));
    // The repair reaches the saved data too, not just the dinosaur on screen.
    EXPECT_EQ(Saved(3).DinosaurRunSaveState.State, DinosaurRunState::Ready);
    ASSERT_TRUE(PlaceAt(4).HasDinosaur());
    EXPECT_EQ(PlaceAt(4).Dinosaur->ID, "Dinosaur1_2");

    // A tap brings the runner back to its place.
    game.Seconds(0.5);
    game.Tap(PlaceAt(3).transform().position());
    ASSERT_TRUE(game.RunUntil([] { return PlaceAt(3).HasIdleDinosaur(); }, 60));
}

TEST(Board, ADropBetweenTwoPlacesLandsOnTheNearerOneAndTiesGoToTheLowerId) {
    test::GameHarness game(test::BootWith({}));
    ASSERT_TRUE(game.BootToGame());
    platform::GameObject& probe = platform::GameObject::Create("Probe");
    auto& rect = probe.AddComponent<platform::BoxCollider2D>();
    rect.SetSize({2, 2});
    // Places 0 and 1 stand at x = -1.5 and 1.5: the probe overlaps both.
    probe.transform().SetPosition({0, -2, 0});
    // The collider stays put and only the drop point moves, so distance alone decides. At x = 0
    // both places are 1.5 away and the lower ID wins; at 0.1 they are 1.6 and 1.4 away, so place 1
    // does.
    EXPECT_EQ(Board().GetOnPlace(rect, {0, -2, 0}), &PlaceAt(0));
    EXPECT_EQ(Board().GetOnPlace(rect, {0.1f, -2, 0}), &PlaceAt(1));
    probe.transform().SetPosition({0, 6, 0});
    EXPECT_EQ(Board().GetOnPlace(rect, {0, 6, 0}), nullptr);
}

TEST(Board, AllDifferentOnlyOnAFullBoardOfPairwiseDifferentDinosaurs) {
    struct Case {
        const char* name;
        test::SavedGame save;
        bool allDifferent;
    };
    // Returns a new save each time, so what one case puts on place 3 does not leak into the next.
    auto full = [] {
        test::SavedGame s;
        s.Dinosaur(0, "Dinosaur1_1").Dinosaur(1, "Dinosaur1_2").Dinosaur(2, "Dinosaur1_3");
        return s;
    };
    std::vector<Case> cases;
    cases.push_back({"Different", full().Dinosaur(3, "Dinosaur1_4"), true});
    // A dinosaur out on the track still occupies its place and counts in the comparison.
    cases.push_back({"OneRunning",
                     full().Runner(3, "Dinosaur1_4", {4.4f, 0}, DinosaurRunState::StraightUp),
                     true});
    cases.push_back({"Empty", full(), false});
    cases.push_back({"Box", full().Box(3, BoxType::Common, "Dinosaur1_4"), false});
    // Place 3 repeats the kind on place 1, so the board is full but not all different.
    cases.push_back({"Pair", full().Dinosaur(3, "Dinosaur1_2"), false});
    for (const Case& c : cases) {
        // Built inside the loop so that each game is torn down before the next one boots; the
        // helpers read singletons and can serve one game at a time.
        test::GameHarness game(test::BootWith(c.save));
        ASSERT_TRUE(game.BootToGame()) << c.name;
        EXPECT_EQ(Board().IsAllDifferent(), c.allDifferent) << c.name;
    }
}

}  // namespace
}  // namespace dino
