/*
 * Drives the engine's scheduler frame by frame and checks when routines, timers and update
 * subscriptions run. The coroutines append words to the fixture's log, so one comparison of that
 * vector proves both what ran and in which order. Start already runs a routine up to its first
 * wait, which is why entries appear before any call of Frames. The Disposable handles and the
 * owner objects are the two ways shown here to end work early.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Routine.h"
#include "platform/Time.h"
#include "support/EngineFixture.h"

namespace dino::platform {
namespace {

class SchedulerTest : public test::EngineFixture {
protected:
    Scheduler& sched() { return engine->scheduler(); }
    std::vector<std::string> log;
};

// The name is taken by value so that the coroutine frame keeps its own copy; the caller's
// temporary is gone before the first resume. The log is a reference and must outlive the routine.
// With 2 frames it logs "a0" at the start, "a1" in frame 1 and "a-end" in frame 2.
Routine Steps(std::vector<std::string>& log, std::string name, int frames) {
    for (int i = 0; i < frames; ++i) {
        log.push_back(name + std::to_string(i));
        co_await NextFrame();
    }
    log.push_back(name + "-end");
}

TEST_F(SchedulerTest, RoutinesRunToTheirFirstWaitAtOnceThenOnceAFrameInStartOrder) {
    sched().Start(Steps(log, "a", 2));
    sched().Start(Steps(log, "b", 2));
    EXPECT_EQ(log, (std::vector<std::string>{"a0", "b0"}));
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a0", "b0", "a1", "b1"}));
    Frames(1);
    EXPECT_EQ(log.back(), "b-end");
    EXPECT_EQ(sched().Count(), 0u);
}

Routine Outer(std::vector<std::string>& log) {
    log.push_back("outer-start");
    co_await Steps(log, "inner", 2);
    log.push_back("outer-after");
    co_await NextFrame();
    log.push_back("outer-end");
}

TEST_F(SchedulerTest, AnAwaitedRoutineRunsToItsEndBeforeTheCallerGoesOn) {
    sched().Start(Outer(log));
    // Frame 1 logs inner1, frame 2 inner-end and outer-after together, frame 3 outer-end. Three
    // frames suffice only because the return to the caller costs no extra frame.
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"outer-start", "inner0", "inner1", "inner-end",
                                             "outer-after", "outer-end"}));
}

TEST_F(SchedulerTest, DisposingStopsRoutinesTimersAndSubscriptionsIncludingFromInside) {
    Disposable r = sched().Start(Steps(log, "r", 5));
    int timerCalls = 0, everyCalls = 0;
    Disposable t = sched().Timer(0.1, [&] { ++timerCalls; });
    // Declared before it is assigned because the callback captures it by reference and disposes it
    // from inside its second call.
    Disposable e;
    e = sched().EveryUpdate([&] {
        if (++everyCalls == 2) e.Dispose();
    });
    Frames(1);
    r.Dispose();
    t.Dispose();
    Frames(20);
    EXPECT_EQ(log, (std::vector<std::string>{"r0", "r1"}));
    EXPECT_EQ(timerCalls, 0);
    EXPECT_EQ(everyCalls, 2);
    EXPECT_FALSE(r.IsActive());
}

// Takes a pointer because the victim's handle is assigned only after this routine has started; it
// is first used after the wait, when the handle is set.
Routine DisposeOther(Disposable* other, std::vector<std::string>& log) {
    co_await NextFrame();
    other->Dispose();
    log.push_back("disposed");
}

TEST_F(SchedulerTest, ARoutineDisposedByAnEarlierOneThisFrameDoesNotRun) {
    Disposable victim;
    sched().Start(DisposeOther(&victim, log));
    victim = sched().Start(Steps(log, "v", 3));
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"v0", "disposed"}));
}

TEST_F(SchedulerTest, TimersFireOnceAtTheirTimeAndMayStartOthers) {
    double firedAt = -1;
    sched().Timer(0.5, [&] {
        firedAt = Time::time();
        sched().Start(Steps(log, "late", 1));
    });
    // At 60 frames a second, 29 frames make 0.483 s and the thirtieth reaches 0.5 s. The -1 shows
    // that the callback has not run yet.
    Frames(29);
    EXPECT_LT(firedAt, 0);
    Frames(1);
    EXPECT_NEAR(firedAt, 0.5, 1e-3);
    EXPECT_EQ(log, (std::vector<std::string>{"late0"}));
    Frames(60);
    EXPECT_EQ(log.back(), "late-end");
}

Routine Phases(std::vector<std::string>& log) {
    co_await EndOfFrame();
    log.push_back("end-of-frame");
    co_await NextFixedStep();
    log.push_back("fixed");
    co_await WaitSeconds(0.1);
    log.push_back("seconds");
    bool flag = false;
    co_await WaitUntil([&flag] { return flag = true; });
    log.push_back("until");
}

TEST_F(SchedulerTest, WaitsResumeInTheirPhaseOfTheFrame) {
    sched().EveryUpdate([&] { log.push_back("update"); });
    sched().Start(Phases(log));
    Frames(1);
    // The fixed step of this frame came before the end of frame, so "fixed" is next frame.
    EXPECT_EQ(log, (std::vector<std::string>{"update", "end-of-frame"}));
    Frames(1);
    EXPECT_EQ(log[2], "fixed");
    EXPECT_EQ(log[3], "update");
}

TEST_F(SchedulerTest, RoutinesAndTimersOfADestroyedOwnerEndWithoutRunning) {
    GameObject& owner = GameObject::Create("owner");
    int calls = 0;
    sched().Start(Steps(log, "o", 10), "owned", &owner);
    sched().Timer(
        0.2, [&] { ++calls; }, &owner);
    Frames(1);
    GameObject::Destroy(owner);
    // Long enough for the 0.2 s timer, due around frame 12, to have fired if its owner still
    // lived.
    Frames(30);
    EXPECT_EQ(log, (std::vector<std::string>{"o0", "o1"}));
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace dino::platform
