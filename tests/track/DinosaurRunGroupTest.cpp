// The runner group: places by level, markers, run-count text and full-track particles,
// the full-track bonus and the decoration factor in what a lap pays, money per second.
#include <gtest/gtest.h>

#include "app/GameSystem.h"
#include "board/BackgroundSystem.h"
#include "board/PlaceGroup.h"
#include "dinosaur/DinosaurPlay.h"
#include "economy/ValueSystem.h"
#include "platform/GameObject.h"
#include "platform/ParticleSystem.h"
#include "platform/SpriteRenderer.h"
#include "platform/WorldText.h"
#include "save/PlayerDataSystem.h"
#include "track/DinosaurRun.h"
#include "track/DinosaurRunGroup.h"
#include "track/MoneyEarn.h"
#include "track/TrackPlay.h"

namespace dino {
namespace {

using platform::Color;
using platform::Vec3;
using test::DinosaurPlay;

// Builds a save with its runners on places 0 to runners - 1, spaced half a unit apart up the right
// straight: five of them stand at heights -2 to 0, all on their way up. They are of one kind,
// whose lap profit of 85 is the base of the sums in the tests below.
test::SavedGame Runners(int level, int runners, FeatureDeco decorations = FeatureDeco::None) {
    test::SavedGame save;
    save.level = level;
    save.decorations = decorations;
    for (int i = 0; i < runners; ++i)
        save.Runner(i, "Dinosaur1_3", {4.4f, -2.0f + 0.5f * static_cast<float>(i)},
                    DinosaurRunState::StraightUp);
    return save;
}

// Counts the markers drawn in plain white. The tests expect one for each place open at the level,
// whether a runner fills it or not: one runner at level 12 still gives ten.
int WhiteMarkers(const DinosaurRunGroup& group) {
    int white = 0;
    for (const platform::SpriteRenderer* marker : group.SpriteRenderersRunPlace)
        white += marker->color() == Color::White() ? 1 : 0;
    return white;
}

// Being full and earning the bonus are separate answers: at level 1 a single runner fills the only
// place, yet the bonus, the hidden count and the particles stay away.
TEST(DinosaurRunGroup, OnePlaceFilledByOneRunnerIsNoBonus) {
    DinosaurPlay play(Runners(1, 1), test::WithoutBoosts());
    DinosaurRunGroup& group = play.Runners();
    EXPECT_EQ(group.CanRunPlaceCount(), 1);
    EXPECT_TRUE(group.IsFull());
    EXPECT_FALSE(group.IsBonusProfit());
    EXPECT_EQ(group.TextRunCount->text(), "1/1");
    EXPECT_TRUE(group.TextRunCount->gameObject().activeSelf());
    EXPECT_FALSE(group.ParticleFull->isEmitting());
    EXPECT_EQ(WhiteMarkers(group), 1);
    // In each marker set, index 0 is the picture of a filled place and index 1 that of an open,
    // empty one.
    EXPECT_EQ(group.SpriteRenderersRunPlace[0]->sprite(), group.SpritesRunPlace1[0]);
}

TEST(DinosaurRunGroup, ThreeRunnersOnThreePlacesEarnTheBonusUntilOneLeaves) {
    DinosaurPlay play(Runners(3, 3), test::WithoutBoosts());
    DinosaurRunGroup& group = play.Runners();
    ASSERT_EQ(group.DinosaurRunTotalCount(), 3);
    EXPECT_TRUE(group.IsBonusProfit());
    // The count text gives way to the particles while the bonus runs, the reverse of the
    // single-place case.
    EXPECT_FALSE(group.TextRunCount->gameObject().activeSelf());
    EXPECT_TRUE(group.ParticleFull->isEmitting());
    // 3 x 85 / 9.259259 = 27.54 -> 28, x 1.1 x 8.
    EXPECT_EQ(ValueSystem::Instance().MoneyPer(), 246);

    // One lap of one of them: 85 x 1.1 x 8.
    const BigNumber before = ValueSystem::Instance().Money();
    // Pays one lap at once, without running the frames of a whole lap, so the difference in money
    // is that lap alone.
    group.DinosaurRuns[0]->GetProfit();
    EXPECT_EQ(ValueSystem::Instance().Money() - before, 748);

    // A tap on the home place of a runner calls it back from the track; the half second of frames
    // lets the game carry that out before the checks.
    play.game.Tap(play.PlacePos(2));
    play.game.Seconds(0.5);
    EXPECT_EQ(group.DinosaurRunTotalCount(), 2);
    EXPECT_FALSE(group.IsBonusProfit());
    EXPECT_EQ(group.TextRunCount->text(), "2/3");
    EXPECT_TRUE(group.TextRunCount->gameObject().activeSelf());
    EXPECT_FALSE(group.ParticleFull->isEmitting());
    // The two runners left fill markers 0 and 1, and marker 2 falls back to the empty picture.
    EXPECT_EQ(group.SpriteRenderersRunPlace[1]->sprite(), group.SpritesRunPlace1[0]);
    EXPECT_EQ(group.SpriteRenderersRunPlace[2]->sprite(), group.SpritesRunPlace1[1]);
    // With the bonus gone the factor 1.1 drops out as well: 2 x 85 / 9.259259 = 18.36, rounded to
    // 18 before the 8 is applied.
    EXPECT_EQ(ValueSystem::Instance().MoneyPer(), 144);  // 18.36 -> 18, x 8
}

TEST(DinosaurRunGroup, EveryDecorationRaisesWhatALapPaysAndTheTrackLandChangesTheMarkers) {
    // Sets the low eight bits, one for each of eight decorations. At a tenth apiece they make the
    // factor 1 + 8 x 0.1 = 1.8.
    const FeatureDeco all = static_cast<FeatureDeco>(255);
    DinosaurPlay play(Runners(12, 1, all), test::WithoutBoosts());
    DinosaurRunGroup& group = play.Runners();
    // One runner on ten places is far from full, so the sums below hold the decoration factor
    // without the track bonus.
    EXPECT_EQ(group.CanRunPlaceCount(), 10);
    EXPECT_EQ(WhiteMarkers(group), 10);
    EXPECT_EQ(group.SpriteRenderersRunPlace[0]->sprite(), group.SpritesRunPlace2[0]);
    // The last open place, still empty but already in the decorated set.
    EXPECT_EQ(group.SpriteRenderersRunPlace[9]->sprite(), group.SpritesRunPlace2[1]);
    EXPECT_EQ(group.TextRunCount->text(), "1/10");

    const BigNumber before = ValueSystem::Instance().Money();
    group.DinosaurRuns[0]->GetProfit();
    EXPECT_EQ(ValueSystem::Instance().Money() - before, 1224);  // 85 x 1.8 x 8
    EXPECT_EQ(ValueSystem::Instance().MoneyPer(), 130);         // 9 x 8 x 1.8 = 129.6
}

TEST(DinosaurRunGroup, TheTrackLandAddedInPlaySwitchesTheMarkersAtOnce) {
    test::SavedGame save = Runners(3, 1);
    // Waits on the board at place 1, to be dragged onto the track at the end of the test.
    save.Dinosaur(1, "Dinosaur1_2");
    DinosaurPlay play(save, test::WithoutBoosts());
    DinosaurRunGroup& group = play.Runners();
    ASSERT_EQ(group.SpriteRenderersRunPlace[0]->sprite(), group.SpritesRunPlace1[0]);
    // The two sets must differ in their pictures, or the checks after the unlock would pass
    // without any switch.
    ASSERT_NE(group.SpritesRunPlace1[0], group.SpritesRunPlace2[0]);

    // The unlock saves and tells the player data observers, the background among them.
    PlayerDataSystem::Instance().AddFeatureDeco(FeatureDeco::TrackLand);
    EXPECT_TRUE(
        GameSystem::Instance().scene().background->decorations.contains(FeatureDeco::TrackLand));
    // Checked with no frame in between: the markers have to change during the unlock call itself,
    // not at a later update.
    EXPECT_EQ(group.SpriteRenderersRunPlace[0]->sprite(), group.SpritesRunPlace2[0]);
    EXPECT_EQ(group.SpriteRenderersRunPlace[1]->sprite(), group.SpritesRunPlace2[1]);
    // The land changes only the pictures; the three places of level 3 stay open.
    EXPECT_EQ(WhiteMarkers(group), 3);

    // A runner that joins later takes the decorated marker too.
    play.game.Drag(play.PlacePos(1), play.TrackPos());
    play.game.Seconds(0.5);
    // Must hold before the markers are read, since a drag that missed the track would make them
    // meaningless.
    ASSERT_EQ(group.NowRunPlaceCount(), 2);
    // This marker showed the decorated empty picture above and now shows the decorated filled one.
    EXPECT_EQ(group.SpriteRenderersRunPlace[1]->sprite(), group.SpritesRunPlace2[0]);
    EXPECT_EQ(group.SpriteRenderersRunPlace[2]->sprite(), group.SpritesRunPlace2[1]);
}

TEST(DinosaurRunGroup, ALapShowsItsEarningsWithAPlusInAColourOfTheirOwn) {
    DinosaurPlay play(Runners(3, 1), test::WithoutBoosts());
    DinosaurRunGroup& group = play.Runners();
    group.DinosaurRuns[0]->GetProfit();
    std::vector<MoneyEarn*> shown;
    // The amount is created under the group's own object, so a search through its children finds
    // it.
    group.gameObject().GetComponentsInChildren(shown);
    // One lap shows exactly one amount, and shown[0] is read next.
    ASSERT_EQ(shown.size(), 1u);
    const platform::WorldText& label = *shown[0]->TextMoney;
    EXPECT_EQ(label.text().front(), '+');
    EXPECT_EQ(label.color(), MoneyEarn::TextColor);
    EXPECT_EQ(label.outline(), MoneyEarn::OutlineColor);
    // Not the white of the money texts on the main screen.
    EXPECT_NE(MoneyEarn::TextColor, Color::White());
}

TEST(DinosaurRunGroup, RunnersTakeDifferentTrailColoursAndGiveThemBack) {
    DinosaurPlay play(Runners(5, 5), test::WithoutBoosts());
    DinosaurRunGroup& group = play.Runners();
    std::vector<std::string> colours;
    for (const DinosaurRun* runner : group.DinosaurRuns) colours.push_back(runner->NowTrailColor);
    // std::unique only finds equal neighbours, so the names are sorted first; getting the end back
    // means no colour occurs twice.
    std::sort(colours.begin(), colours.end());
    EXPECT_EQ(std::unique(colours.begin(), colours.end()), colours.end());
    // The pool holds ten colours, and five runners have taken five of them.
    EXPECT_EQ(group.TrailColors.free().size(), 5u);
    while (!group.DinosaurRuns.empty()) group.MoveOutDinosaur(group.DinosaurRuns.back());
    // The loop above takes out the last runner until none is left, and each one returns its colour
    // to the pool.
    EXPECT_EQ(group.TrailColors.free().size(), 10u);
    EXPECT_EQ(group.NowRunPlaceCount(), 0);
    group.MoveOutDinosaur(nullptr);  // not a runner of the group: nothing
    // The count stays at zero and does not fall below it.
    EXPECT_EQ(group.NowRunPlaceCount(), 0);
}

TEST(DinosaurRunGroup, TheDropAreaIsTheRightStraightClearOfTheBoard) {
    DinosaurPlay play(Runners(12, 0), test::WithoutBoosts());
    DinosaurRunGroup& group = play.Runners();
    const int places = static_cast<int>(GameSystem::Instance().scene().board->Places.size());
    // Fixes the size of the board at this level, so the loop cannot pass by visiting too few
    // places.
    EXPECT_EQ(places, 15);
    for (int i = 0; i < places; ++i) {
        SCOPED_TRACE(i);
        // Every place of the largest board lies outside the drop area.
        EXPECT_FALSE(group.IsOnPlace(*play.Place(i).BoxCollider2DCheckRange));
    }
    // No finger has touched the screen in this test, and the position then reported is the group's
    // own.
    EXPECT_EQ(Vec3(group.FingerPos()), group.transform().position());
}

// A field of a 540x960 phone and an amount 3 units wide, 0.8 high, rising 2 units.
struct ShowCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters and
    // digits.
    const char* name;
    // Where the amount would appear if the field had no edges.
    Vec3 asked;
    // Half of it must fit on either side of the shown position.
    float width;
    Vec3 shown;
};

class MoneyEarnPosition : public ::testing::TestWithParam<ShowCase> {};

TEST_P(MoneyEarnPosition, TheWholeRiseStaysInsideTheField) {
    const ShowCase& c = GetParam();
    // The expected values leave 0.2 units free at each edge. On the left that is -5.4 + 1.5 + 0.2
    // = -3.7. At the top the rise of 2 counts too: 9.6 - 2 - 0.4 - 0.2 = 7. At the bottom it does
    // not: -9.6 + 0.4 + 0.2 = -9.
    const Vec3 shown =
        MoneyEarn::ShowPosition(c.asked, {c.width, 0.8f}, {-5.4f, -9.6f}, {5.4f, 9.6f});
    EXPECT_FLOAT_EQ(shown.x, c.shown.x);
    EXPECT_FLOAT_EQ(shown.y, c.shown.y);
}

// In the last case 12 units cannot fit into a field of 10.8, so neither edge can be kept and the
// amount is centred at x = 0.
INSTANTIATE_TEST_SUITE_P(
    Amounts, MoneyEarnPosition,
    ::testing::Values(ShowCase{"Inside", {1, -2.2f, 0}, 3, {1, -2.2f, 0}},
                      ShowCase{"PastTheLeftEdge", {-5.2f, -2.2f, 0}, 3, {-3.7f, -2.2f, 0}},
                      ShowCase{"PastTheRightEdge", {5.3f, -2.2f, 0}, 3, {3.7f, -2.2f, 0}},
                      // Its rise would end above the top: it starts lower.
                      ShowCase{"UnderTheTop", {0, 8, 0}, 3, {0, 7, 0}},
                      ShowCase{"AtTheBottom", {0, -9.5f, 0}, 3, {0, -9, 0}},
                      ShowCase{"WiderThanTheField", {-2, 0, 0}, 12, {0, 0, 0}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace dino
