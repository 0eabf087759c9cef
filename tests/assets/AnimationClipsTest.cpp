#include <gtest/gtest.h>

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
    Animator& Figure() {
        GameObject& o = GameObject::Create("Figure");
        renderer = &o.AddComponent<platform::SpriteRenderer>();
        renderer->SetSprite(&still);
        return o.AddComponent<Animator>();
    }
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
    // Two blinks of 0.12 s per 9.6 s loop: about four blinks, seven frames each.
    EXPECT_GE(blinkFrames, 3 * 7);
    EXPECT_LE(blinkFrames, 5 * 8);
    EXPECT_NEAR(tallest, 1.03f, 0.002f);
}

struct HandOver {
    const char* name;
    std::function<void(Animator&, const Sprite*, const Sprite*, const Sprite*)> build;
    const char* state;
    const char* next;  // "" : stays in its last pose
    float seconds;
};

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
    const int frames = static_cast<int>(c.seconds * 60) + 2;
    float ends[2];
    for (float& end : ends) {
        a.Play(c.state);
        Frames(frames);
        EXPECT_EQ(a.currentState(), *c.next ? c.next : c.state);
        end = a.transform().localScale().x;
    }
    EXPECT_NEAR(ends[0], ends[1], 0.01f);
}

using A = Animator;
using S = const Sprite*;
INSTANTIATE_TEST_SUITE_P(
    Clips, AnimationHandOverTest,
    ::testing::Values(
        HandOver{"DinosaurDrop",
                 [](A& a, S s, S b, S) { AnimationClips::AddDinosaurBody(a, s, b); }, "Drop",
                 "Idle", 0.18f},
        HandOver{"DinosaurPop", [](A& a, S s, S b, S) { AnimationClips::AddDinosaurBody(a, s, b); },
                 "Pop", "Idle", 0.28f},
        HandOver{"BoxDrop", [](A& a, S s, S o, S p) { AnimationClips::AddBox(a, s, o, p); }, "Drop",
                 "Idle", 0.2f},
        HandOver{"BoxOpen", [](A& a, S s, S o, S p) { AnimationClips::AddBox(a, s, o, p); }, "Open",
                 "", 0.24f},
        HandOver{"FingerDrag", [](A& a, S s, S p, S) { AnimationClips::AddFinger(a, s, p); },
                 "Drag", "DragMove", 0.2f},
        HandOver{"BinOpaque", [](A& a, S s, S o, S) { AnimationClips::AddSellBin(a, s, o); },
                 "toOpaque", "Drag", 0.15f},
        HandOver{"BinTranslucent", [](A& a, S s, S o, S) { AnimationClips::AddSellBin(a, s, o); },
                 "toTranslucent", "Idle", 0.2f},
        HandOver{"DecorationShow", [](A& a, S, S, S) { AnimationClips::AddDecoration(a, true); },
                 "show", "wait", 0.45f},
        HandOver{"LevelPulse", [](A& a, S, S, S) { AnimationClips::AddLevelBadge(a); }, "LV_Loop",
                 "Idle", 0.3f},
        HandOver{"NewItemShow", [](A& a, S, S, S) { AnimationClips::AddNewItemIcon(a); }, "show",
                 "NewItem_Furniture_idle", 0.6f},
        HandOver{"RateShow", [](A& a, S s, S b, S) { AnimationClips::AddRateDinosaur(a, s, b); },
                 "Show", "Wait", 1.2f},
        HandOver{"SpeedUpShow", [](A& a, S, S, S) { AnimationClips::AddSpeedUpPopup(a); },
                 "SpeedUpShow", "", 1.5f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimationClipsTest, BoxOpensThroughItsOpeningFrame) {
    Animator& a = Figure();
    AnimationClips::AddBox(a, &still, &other, &third);
    a.Play("Open");
    Frames(2);
    EXPECT_EQ(renderer->sprite(), &other);
    Frames(20);
    EXPECT_EQ(renderer->sprite(), &third);
}

TEST_F(AnimationClipsTest, RunnerSwapsLegsEveryStepAndTwiceAsFastInTheSpeedUp) {
    Animator& a = Figure();
    AnimationClips::AddDinosaurRun(a, &other, &third);
    a.Play("run");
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
    EXPECT_NEAR(swaps(120), 2.0f / 0.12f, 1);  // a step every 0.12 s
    a.SetSpeed(2);
    EXPECT_NEAR(swaps(120), 4.0f / 0.12f, 1);
}

// Every state that the game plays by name is among the clips of its owner.
TEST_F(AnimationClipsTest, EveryStateTheGamePlaysExists) {
    struct Owner {
        std::function<void(Animator&)> build;
        std::set<std::string> states;
    };
    const std::vector<Owner> owners = {
        {[&](Animator& a) { AnimationClips::AddDinosaurBody(a, &still, &blink); },
         {"Idle", "Drag"}},
        {[&](Animator& a) { AnimationClips::AddSellBin(a, &still, &other); },
         {"Idle", "Loop", "Light", "Drag", "toOpaque", "toTranslucent"}},
        {[&](Animator& a) { AnimationClips::AddFinger(a, &still, &other); }, {"Drag"}},
        {[&](Animator& a) { AnimationClips::AddDecoration(a, false); }, {"wait", "show"}},
        {[&](Animator& a) { AnimationClips::AddLevelBadge(a); }, {"LV_Loop"}},
        {[&](Animator& a) { AnimationClips::AddSpeedUpButton(a); }, {"Loop", "Tips"}},
        {[&](Animator& a) { AnimationClips::AddSpeedUpPopup(a); }, {"SpeedUpShow"}},
        {[&](Animator& a) { AnimationClips::AddPopupReveal(a); }, {"Wait", "Show"}},
        {[&](Animator& a) { AnimationClips::AddLevelUpObject(a); },
         {"Wait", "2_show", "1_show", "3_show", "Ads"}},
        {[&](Animator& a) { AnimationClips::AddNewItemIcon(a); },
         {"wait", "show", "NewItem_Furniture_idle"}},
        {[&](Animator& a) { AnimationClips::AddRateDinosaur(a, &still, &blink); },
         {"Show", "Wait"}},
    };
    for (const Owner& o : owners) {
        Animator& a = Figure();
        o.build(a);
        for (const std::string& s : o.states) EXPECT_TRUE(a.HasState(s)) << s;
    }
}

}  // namespace
}  // namespace dino::test
