/*
 * Turns key events into presses that last one frame: BeginFrame clears the old presses, Apply then
 * takes the new events, and GetKeyDown reads them, all from one shared static state.
 */
#pragma once
// Keys as the game reads them during a frame.
#include <array>

#include "platform/IPlatform.h"

namespace dino::platform {

class Input {
public:
    static bool GetKeyDown(Key k) { return S().down[Index(k)]; }

    // Engine only.
    static void BeginFrame() { S().down.fill(false); }
    static void Apply(const InputEvent& e) {
        if (e.type == InputEvent::Type::KeyDown) {
            // A repeated KeyDown with no KeyUp between is no new press, so a held key reports
            // once.
            if (!S().held[Index(e.key)]) S().down[Index(e.key)] = true;
            S().held[Index(e.key)] = true;
        } else if (e.type == InputEvent::Type::KeyUp) {
            S().held[Index(e.key)] = false;
        }
    }
    static void Reset() { S() = State{}; }

private:
    static constexpr size_t Count = 4;
    static size_t Index(Key k) { return static_cast<size_t>(k) % Count; }
    struct State {
        std::array<bool, Count> down{}, held{};
    };
    static State& S() {
        static State state;
        return state;
    }
};

}  // namespace dino::platform
