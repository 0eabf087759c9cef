#pragma once
// The current state of a small state machine. A switch ends the old state, builds the
// new one and starts it; a state may switch again inside its start or inside a handler.
// Code of a replaced state may still be on the stack (a handler that switched, a start
// that switched on), so a replaced state is kept and freed only when the machine is next
// entered from outside: at the next outermost switch, or the next outermost call into
// the current state through Run. Handlers reached through Run may therefore switch any
// number of times. States are meant to derive from Recycled, and the list of replaced
// states keeps its capacity, so switching allocates nothing once the kinds are warm.
#include <memory>
#include <utility>
#include <vector>

namespace dino {

// State needs StateStart() and StateEnd().
template <class State>
class StateMachine {
public:
    StateMachine() { retired_.reserve(RetiredReserve); }
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    State* Current() const { return current_.get(); }

    // build() returns the new state as a std::unique_ptr<State>; it is called after the
    // old state has ended.
    template <class Build>
    void Switch(Build&& build) {
        const Entry entry(*this);
        if (current_) {
            current_->StateEnd();
            retired_.push_back(std::move(current_));
        }
        current_ = build();
        // Kept as a raw pointer: the start may switch again and replace this state.
        State* started = current_.get();
        if (started) started->StateStart();
    }

    // Calls call(state) on the current state, if any, with the machine entered: the
    // state stays alive through every switch the call makes.
    template <class Call>
    void Run(Call&& call) {
        const Entry entry(*this);
        if (State* state = current_.get()) call(*state);
    }

private:
    // A start that switches on nests a few levels deep at most.
    static constexpr std::size_t RetiredReserve = 4;

    class Entry {
    public:
        explicit Entry(StateMachine& machine) : machine_(machine) {
            if (machine_.depth_++ == 0) machine_.FreeRetired();
        }
        ~Entry() { --machine_.depth_; }
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;

    private:
        StateMachine& machine_;
    };

    // One at a time: a state's destructor may itself switch this machine.
    void FreeRetired() {
        while (!retired_.empty()) {
            std::unique_ptr<State> state = std::move(retired_.back());
            retired_.pop_back();
        }
    }

    std::unique_ptr<State> current_;
    std::vector<std::unique_ptr<State>> retired_;
    int depth_ = 0;
};

}  // namespace dino
