// The one state machine: the order of ends and starts, switches from inside a start
// and a handler, and how long a replaced state lives. Run under the address sanitizer,
// a state freed too early fails these tests as a use after free.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Recycled.h"
#include "core/StateMachine.h"

namespace dino::test {
namespace {

class Machine;

class Step : public Recycled {
public:
    Step(Machine& machine, std::string name) : machine_(machine), name_(std::move(name)) {}
    virtual ~Step();
    virtual void StateStart();
    virtual void StateEnd();
    // A handler that switches twice and then still reads its own members.
    void TouchSwitchingTwice();

    const std::string& Name() const { return name_; }

protected:
    Machine& machine_;
    std::string name_;
};

class Machine {
public:
    void Switch(std::string name, std::string then = {}) {
        machine.Switch([this, name, then] {
            return then.empty() ? std::make_unique<Step>(*this, name)
                                : std::unique_ptr<Step>(std::make_unique<Chain>(*this, name, then));
        });
    }
    void Touch() {
        machine.Run([](Step& step) { step.TouchSwitchingTwice(); });
    }
    std::string Current() const { return machine.Current() ? machine.Current()->Name() : ""; }

    // Before the machine: the states it still holds log as they are freed with it.
    std::vector<std::string> log;
    int alive = 0;
    StateMachine<Step> machine;

private:
    // Switches on to `then` inside its own start.
    class Chain : public Step {
    public:
        Chain(Machine& machine, std::string name, std::string then)
            : Step(machine, std::move(name)), then_(std::move(then)) {}
        void StateStart() override {
            Step::StateStart();
            machine_.Switch(then_);
            machine_.log.push_back(name_ + " start returns");
        }

    private:
        std::string then_;
    };
};

Step::~Step() {
    --machine_.alive;
    machine_.log.push_back("free " + name_);
}
void Step::StateStart() {
    ++machine_.alive;  // every state here is started once
    machine_.log.push_back("start " + name_);
}
void Step::StateEnd() {
    machine_.log.push_back("end " + name_);
}
void Step::TouchSwitchingTwice() {
    machine_.Switch(name_ + "-a");
    machine_.Switch(name_ + "-b");
    machine_.log.push_back(name_ + " touch returns");
}

TEST(StateMachine, ASwitchEndsTheOldStateBeforeTheNewOneStarts) {
    Machine m;
    EXPECT_EQ(m.Current(), "");
    m.Switch("idle");
    m.Switch("drag");
    EXPECT_EQ(m.Current(), "drag");
    EXPECT_EQ(m.log, (std::vector<std::string>{"start idle", "end idle", "start drag"}));
}

TEST(StateMachine, AStartThatSwitchesOnRunsToItsEndOnALiveState) {
    Machine m;
    m.Switch("check", "move");
    EXPECT_EQ(m.Current(), "move");
    EXPECT_EQ(m.log, (std::vector<std::string>{"start check", "end check", "start move",
                                               "check start returns"}));
}

TEST(StateMachine, AHandlerThatSwitchesTwiceRunsToItsEndOnALiveState) {
    Machine m;
    m.Switch("drag");
    m.Touch();
    EXPECT_EQ(m.Current(), "drag-b");
    EXPECT_EQ(m.log,
              (std::vector<std::string>{"start drag", "end drag", "start drag-a", "end drag-a",
                                        "start drag-b", "drag touch returns"}));
}

TEST(StateMachine, ReplacedStatesAreFreedWhenTheMachineIsNextEnteredFromOutside) {
    Machine m;
    m.Switch("drag");
    m.Touch();  // replaces drag and drag-a, which stay alive
    EXPECT_EQ(m.alive, 3);
    m.log.clear();
    m.machine.Run([](Step&) {});
    EXPECT_EQ(m.log, (std::vector<std::string>{"free drag-a", "free drag"}));

    m.Switch("check", "move");
    m.log.clear();
    m.Switch("idle");
    EXPECT_EQ(m.log,
              (std::vector<std::string>{"free check", "free drag-b", "end move", "start idle"}));
}

TEST(StateMachine, ARunOnAnEmptyMachineCallsNothing) {
    Machine m;
    bool called = false;
    m.machine.Run([&called](Step&) { called = true; });
    EXPECT_FALSE(called);
}

TEST(StateMachine, SwitchingBackAndForthReusesTheFreedBlocks) {
    Machine m;
    m.Switch("a");
    m.Switch("b");
    m.Switch("a");
    const Step* first = m.machine.Current();
    m.Switch("b");
    m.Switch("a");
    m.Switch("b");
    m.Switch("a");
    EXPECT_EQ(m.machine.Current(), first) << "a freed state's block serves the next state";
}

}  // namespace
}  // namespace dino::test
