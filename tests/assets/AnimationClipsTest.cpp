/*
 * Plays animation clips frame by frame on a bare figure and reads back the state, sprite, pose and
 * alpha they produce. A test makes a figure, lets a builder add its states to the animator, plays
 * one by name and steps the engine at 60 frames a second. Tables of builders drive two shared
 * tests, one for states that end and hand over, one for states that loop. The last test plays
 * nothing and only asks whether the names exist.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <set>

#include "assets/AnimationClips.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "support/EngineFixture.h"

namespace dino::test {
namespace {

using platform::Animator;
using platform::GameObject;
using platform::Sprite;

class AnimationClipsTest : public EngineFixture {
protected:
    // Puts the renderer and its sprite in place before the animator is added. A second call points
    // renderer at the newer figure, so read it only for the last one made.
    Animator& Figure() {
        GameObject& o = GameObject::Create("Figure");
        renderer = &o.AddComponent<platform::SpriteRenderer>();
        renderer->SetSprite(&still);
        return o.AddComponent<Animator>();
    }
    // Clips get these by address and the tests compare addresses, so the sprites have to stay put
    // while a figure plays.
    Sprite still{"Dino01"}, blink{"Dino01_Blink"}, other{"Other"}, third{"Third"};
    platform::SpriteRenderer* renderer = nullptr;
};

TEST_F(AnimationClipsTest, IdleBreathesBlinksAndLoops) {
    Animator& a = Figure();
    AnimationClips::AddDinosaurBody(a, &still, &blink);
    a.Play("Idle");
    int blinkFrames = 0;
    float tallest = 1;
    for (int i = 0; i < 60 * 20; ++i) {  // twenty seconds
        Frames(1);
        ASSERT_EQ(a.currentState(), "Idle");
        blinkFrames += renderer->sprite() == &blink ? 1 : 0;
        tallest = std::max(tallest, a.transform().localScale().y);
    }
    // A blink of 0.12 s closes every 4 s loop: five blinks, seven frames each.
    EXPECT_GE(blinkFrames, 5 * 7);
    // At 60 frames a second 0.12 s is 7.2 frames, so a blink shows on 7 or 8 of them and five
    // blinks on 35 to 40.
    EXPECT_LE(blinkFrames, 5 * 8);
    EXPECT_NEAR(tallest, 1.03f, 0.002f);
}

struct HandOver {
    const char* name;
    // The sprites come in as arguments because the table is built before any fixture exists; a
    // builder ignores those it has no use for.
    std::function<void(Animator&, const Sprite*, const Sprite*, const Sprite*)> build;
    const char* state;
    const char* next;  // "" : stays in its last pose
    float seconds;
};

// Only the parameter interface is added, since the base already is a test; TestWithParam would
// bring in a second Test base.
class AnimationHandOverTest : public AnimationClipsTest,
                              public ::testing::WithParamInterface<HandOver> {};

// One-shot states hand over to their next state, and a second run ends where the first
// did: every state starts from the rest pose, not from the last one.
TEST_P(AnimationHandOverTest, OneShotHandsOverToItsNextState) {
    const HandOver& c = GetParam();
    Animator& a = Figure();
    a.transform().SetLocalScale({0.8f, 0.8f, 1});
    c.build(a, &still, &other, &third);
    ASSERT_TRUE(a.HasState(c.state));
    // The two extra frames cover the truncation and the hand-over itself: 0.2 s gives 12 frames,
    // and the state is read after 14.
    const int frames = static_cast<int>(c.seconds * 60) + 2;
    float ends[2];
    for (float& end : ends) {
        a.Play(c.state);
        Frames(frames);
        EXPECT_EQ(a.currentState(), *c.next ? c.next : c.state);
        // Both rounds are read after the same number of frames, so a next state that moves is
        // caught at the same point each time.
        end = a.transform().localScale().x;
    }
    // A clip that scaled the last pose rather than the rest pose would drift: a tenth lost per run
    // gives 0.72 and then 0.648, well outside 0.01.
    EXPECT_NEAR(ends[0], ends[1], 0.01f);
}

using A = Animator;
using S = const Sprite*;
// The three sprites reach a builder as still, other and third, whatever it calls them. The seconds
// have to follow the clip's length: too few, and the state is read before the hand-over.
INSTANTIATE_TEST_SUITE_P(
    Clips, AnimationHandOverTest,
    ::testing::Values(
        HandOver{"FingerDrag", [](A& a, S s, S p, S) { AnimationClips::AddFinger(a, s, p); },
                 "Drag", "DragMove", 0.2f},
        HandOver{"BinOpaque", [](A& a, S s, S o, S) { AnimationClips::AddSellBin(a, s, o); },
                 "toOpaque", "Drag", 0.15f},
        HandOver{"BinTranslucent", [](A& a, S s, S o, S) { AnimationClips::AddSellBin(a, s, o); },
                 "toTranslucent", "Idle", 0.2f},
        HandOver{"DecorationShow", [](A& a, S, S, S) { AnimationClips::AddDecoration(a, true); },
                 "show", "wait", 0.45f},
        HandOver{"LevelPulse", [](A& a, S, S, S) { AnimationClips::AddLevelBadge(a); }, "LV_Loop",
                 "LV_Idle", 0.6f},
        HandOver{"BannerShow", [](A& a, S, S, S) { AnimationClips::AddPopupReveal(a); }, "Show", "",
                 0.5f},
        HandOver{"NewDinosaurShow", [](A& a, S, S, S) { AnimationClips::AddNewDinosaurReveal(a); },
                 "Show", "", 0.45f},
        HandOver{"LevelObjectSpin", [](A& a, S, S, S) { AnimationClips::AddLevelUpObject(a); },
                 "3_show", "", 0.7f},
        HandOver{"NewItemShow", [](A& a, S, S, S) { AnimationClips::AddNewDecorationIcon(a); },
                 "show", "NewItem_Furniture_idle", 0.6f},
        HandOver{"RateShow", [](A& a, S s, S b, S) { AnimationClips::AddRateDinosaur(a, s, b); },
                 "Show", "Wait", 1.2f},
        HandOver{"SpeedUpShow", [](A& a, S, S, S) { AnimationClips::AddSpeedUpPopup(a); },
                 "SpeedUpShow", "", 1.5f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimationClipsTest, RunnerSwapsLegsEveryStepAndTwiceAsFastInTheSpeedUp) {
    Animator& a = Figure();
    AnimationClips::AddDinosaurRun(a, &other, &third);
    a.Play("run");
    // Counts the frames on which the sprite differs from the frame before. Steps last 7.2 frames,
    // or 3.6 at double speed, so no swap slips by between two frames.
    auto swaps = [&](int frames) {
        int n = 0;
        const Sprite* last = renderer->sprite();
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            n += renderer->sprite() != last ? 1 : 0;
            last = renderer->sprite();
        }
        return n;
    };
    // Two seconds hold 16.7 steps; the margin of one allows for a step cut off at either end.
    EXPECT_NEAR(swaps(120), 2.0f / 0.12f, 1);  // a step every 0.12 s
    a.SetSpeed(2);
    EXPECT_NEAR(swaps(120), 4.0f / 0.12f, 1);
}

struct Looping {
    const char* name;
    std::function<void(Animator&, const Sprite*, const Sprite*)> build;
    const char* state;
    float length;
};

class LoopingClipTest : public AnimationClipsTest, public ::testing::WithParamInterface<Looping> {};

// A pose is given the time since its state began: a looping pose that only moves in its
// first loop stands still from then on.
TEST_P(LoopingClipTest, MovesInALaterLoopAsInTheFirst) {
    const Looping& c = GetParam();
    Animator& a = Figure();
    c.build(a, &still, &other);
    a.Play(c.state);
    // Rounded up so that the frames span a whole loop: 0.24 s is 14.4 frames and becomes 15.
    const int framesPerLoop = static_cast<int>(std::ceil(c.length * 60));
    // How far the bob, the two scales, the turn and the alpha swing over one loop.
    auto swing = [&] {
        std::array<float, 5> lo, hi;
        lo.fill(1e9f);
        hi.fill(-1e9f);
        for (int i = 0; i < framesPerLoop; ++i) {
            Frames(1);
            const platform::Transform& t = a.transform();
            const std::array<float, 5> v = {t.localPosition().y, t.localScale().x, t.localScale().y,
                                            t.localEulerZ(), renderer->color().a};
            for (size_t k = 0; k < v.size(); ++k) {
                lo[k] = std::min(lo[k], v[k]);
                hi[k] = std::max(hi[k], v[k]);
            }
        }
        std::array<float, 5> range;
        for (size_t k = 0; k < range.size(); ++k) range[k] = hi[k] - lo[k];
        return range;
    };
    const auto first = swing();
    // Four more loops pass before the second measurement. Rounding may have shifted its start
    // within the loop, which matters little, as a full loop covers the whole swing from any
    // starting point.
    Frames(4 * framesPerLoop);
    const auto later = swing();
    // Without this a clip that never moves would pass, comparing zero with zero. The largest of
    // the five swings counts, so one moving channel is enough.
    EXPECT_GT(*std::max_element(first.begin(), first.end()), 0.005f);
    // The margin is a quarter of the first swing: 0.1 may become 0.075 to 0.125, and a channel
    // that stood still must stay still.
    for (size_t k = 0; k < first.size(); ++k)
        EXPECT_NEAR(later[k], first[k], 0.25f * first[k]) << k;
}

using S2 = const Sprite*;
// The sprite is not measured, so RunnerRun has to show motion in one of the five channels as well
// as swapping legs; its 0.24 s is two steps of 0.12 s.
INSTANTIATE_TEST_SUITE_P(
    Clips, LoopingClipTest,
    ::testing::Values(
        Looping{"DinosaurIdle", [](A& a, S2 s, S2 b) { AnimationClips::AddDinosaurBody(a, s, b); },
                "Idle", 4.0f},
        Looping{"RunnerRun", [](A& a, S2 s, S2 o) { AnimationClips::AddDinosaurRun(a, s, o); },
                "run", 0.24f},
        Looping{"BoxHop", [](A& a, S2, S2) { AnimationClips::AddBox(a); }, "Idle", 2.0f},
        Looping{"FingerTap", [](A& a, S2 s, S2 p) { AnimationClips::AddFinger(a, s, p); }, "Tap",
                0.8f},
        Looping{"BinDrag", [](A& a, S2 s, S2 o) { AnimationClips::AddSellBin(a, s, o); }, "Drag",
                1 / 1.5f},
        Looping{"BinLight", [](A& a, S2 s, S2 o) { AnimationClips::AddSellBin(a, s, o); }, "Light",
                0.25f},
        Looping{"BinLoop", [](A& a, S2 s, S2 o) { AnimationClips::AddSellBin(a, s, o); }, "Loop",
                0.8f},
        Looping{"TreeSway", [](A& a, S2, S2) { AnimationClips::AddDecoration(a, true); }, "wait",
                3.0f},
        Looping{"SpeedUpTips", [](A& a, S2, S2) { AnimationClips::AddSpeedUpButton(a); }, "Tips",
                1.2f},
        Looping{"SpeedUpLoop", [](A& a, S2, S2) { AnimationClips::AddSpeedUpButton(a); }, "Loop",
                0.5f},
        Looping{"AttentionDot", [](A& a, S2, S2) { AnimationClips::AddAttentionDot(a); }, "Pulse",
                0.8f},
        Looping{"Glow", [](A& a, S2, S2) { AnimationClips::AddGlow(a); }, "Glow", 1.5f},
        Looping{"LevelObjectAds", [](A& a, S2, S2) { AnimationClips::AddLevelUpObject(a); }, "Ads",
                0.4f},
        Looping{"NewItemIdle", [](A& a, S2, S2) { AnimationClips::AddNewDecorationIcon(a); },
                "NewItem_Furniture_idle", 1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// Every state that the game plays by name is among the clips of its owner.
TEST_F(AnimationClipsTest, EveryStateTheGamePlaysExists) {
    struct Owner {
        std::function<void(Animator&)> build;
        std::set<std::string> states;
    };
    // Kept by hand: a state newly played by name has to be added here to be checked. AddDecoration
    // runs with false here and with true in the tables above, so both forms must offer wait and
    // show.
    const std::vector<Owner> owners = {
        {[&](Animator& a) { AnimationClips::AddDinosaurBody(a, &still, &blink); }, {"Idle"}},
        {[&](Animator& a) { AnimationClips::AddBox(a); }, {"Idle"}},
        {[&](Animator& a) { AnimationClips::AddSellBin(a, &still, &other); },
         {"Idle", "Loop", "Light", "Drag", "toOpaque", "toTranslucent"}},
        {[&](Animator& a) { AnimationClips::AddFinger(a, &still, &other); }, {"Drag", "Tap"}},
        {[&](Animator& a) { AnimationClips::AddDecoration(a, false); }, {"wait", "show"}},
        {[&](Animator& a) { AnimationClips::AddLevelBadge(a); }, {"LV_Idle", "LV_Loop"}},
        {[&](Animator& a) { AnimationClips::AddSpeedUpButton(a); }, {"Loop", "Tips"}},
        {[&](Animator& a) { AnimationClips::AddSpeedUpPopup(a); }, {"SpeedUpShow"}},
        {[&](Animator& a) { AnimationClips::AddAttentionDot(a); }, {"Pulse"}},
        {[&](Animator& a) { AnimationClips::AddGlow(a); }, {"Glow"}},
        {[&](Animator& a) { AnimationClips::AddPopupReveal(a); }, {"Wait", "Show"}},
        {[&](Animator& a) { AnimationClips::AddNewDinosaurReveal(a); }, {"Wait", "Show"}},
        {[&](Animator& a) { AnimationClips::AddLevelUpObject(a); },
         {"Wait", "2_show", "1_show", "3_show", "Ads"}},
        {[&](Animator& a) { AnimationClips::AddNewDecorationIcon(a); },
         {"wait", "show", "NewItem_Furniture_idle"}},
        {[&](Animator& a) { AnimationClips::AddRateDinosaur(a, &still, &blink); },
         {"Show", "Wait"}},
    };
    for (const Owner& o : owners) {
        // A new figure per owner, as names repeat: an Idle left by one builder would otherwise
        // stand in for one missing from the next.
        Animator& a = Figure();
        o.build(a);
        for (const std::string& s : o.states) EXPECT_TRUE(a.HasState(s)) << s;
    }
}

}  // namespace
}  // namespace dino::test
