#pragma once
// The current state object of a small state machine. A switch ends the old state,
// builds a fresh one and starts it; a state may switch again inside its own start.
// Replaced states stay alive until the next outermost switch, so that a state whose
// handler is still on the stack never runs on freed memory.
#include <memory>
#include <utility>
#include <vector>

namespace dino {

template <class State>
class StateSlot {
public:
    State* Current() const { return current_.get(); }

    template <class Build>
    void Switch(Build&& build) {
        if (depth_ == 0) retired_.clear();
        ++depth_;
        if (current_) {
            current_->StateEnd();
            retired_.push_back(std::move(current_));
        }
        current_ = build();
        State* started = current_.get();
        started->StateStart();
        --depth_;
    }

private:
    std::unique_ptr<State> current_;
    std::vector<std::unique_ptr<State>> retired_;
    int depth_ = 0;
};

}  // namespace dino
