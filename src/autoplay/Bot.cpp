/*
 * Paces the bot: each frame goes to the current gesture, to waiting, or to a fresh look and
 * decision. A hash of what the bot sees is kept from one decision to the next, so an action that
 * left no trace can be rested in the brain.
 */
#include "autoplay/Bot.h"

#include <string_view>

#include "autoplay/BotInput.h"

namespace dino::autoplay {

namespace {

constexpr uint64_t FnvPrime = 1099511628211ull;

// One FNV-1a style step on a whole 64-bit value: xor first, then multiply, so the order of the
// values matters.
uint64_t Mix(uint64_t hash, uint64_t value) {
    return (hash ^ value) * FnvPrime;
}

uint64_t Mix(uint64_t hash, std::string_view text) {
    for (char c : text) hash = Mix(hash, static_cast<uint64_t>(static_cast<unsigned char>(c)));
    return hash;
}

}  // namespace

Bot::Bot(platform::Engine& engine, BotInput& input, bool watchAds)
    : input_(input), view_(engine), brain_(watchAds) {}

// What an action is meant to change: the board, the track, the popups.
uint64_t Bot::Signature() const {
    uint64_t h = 14695981039346656037ull;
    for (int i = 0; i < view_.placeCount; ++i) {
        const PlaceView& p = view_.places[static_cast<size_t>(i)];
        // Three flags share one number: box 1, running 2, dinosaur 4. A place with a running
        // dinosaur gives 2 + 4 = 6.
        h = Mix(Mix(h, p.kind), static_cast<uint64_t>(p.box) |
                                    static_cast<uint64_t>(p.running) << 1 |
                                    static_cast<uint64_t>(p.dinosaur != nullptr) << 2);
    }
    h = Mix(h, static_cast<uint64_t>(view_.runners));
    return Mix(h, static_cast<uint64_t>(view_.popupOpen) |
                      static_cast<uint64_t>(view_.adShowing) << 1 |
                      static_cast<uint64_t>(view_.bonus.shown) << 2 |
                      static_cast<uint64_t>(view_.speedUpRunning) << 3);
}

void Bot::BeforeFrame() {
    // Runs before the early returns, so rest times shrink during gestures and waits too.
    brain_.Tick();
    if (finger_.Busy()) {
        finger_.Step(input_);
        return;
    }
    if (wait_ > 0) {
        --wait_;
        return;
    }
    if (!view_.Refresh(brain_.watchAds())) {
        wait_ = SettleFrames;
        return;
    }
    const uint64_t now = Signature();
    // The same hash as before the last action means it changed nothing. This must precede Decide,
    // which would otherwise pick that action again.
    if (pending_ != BotAction::None && now == before_) brain_.Rest(pending_);
    before_ = now;
    pending_ = brain_.Decide(view_, finger_);
    if (pending_ == BotAction::None) {
        wait_ = IdleFrames;
        return;
    }
    // The first event of the new gesture goes out in this same frame.
    finger_.Step(input_);
    // Counts down only once the finger is free, because a busy finger returns before the wait is
    // looked at.
    wait_ = SettleFrames;
}

}  // namespace dino::autoplay
