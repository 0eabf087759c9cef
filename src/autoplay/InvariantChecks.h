#pragma once
// The promises the game keeps at every moment, checked while the bot plays:
//   every frame:  no place holds a dinosaur and a box; a place and what stands on it
//                 point at each other; the money is never negative;
//   every minute: each runner belongs to a dinosaur on the board and the count of
//                 runners equals the dinosaurs that run; pooled and scheduled things
//                 stay within bounds; the saved game in the store reads back whole
//                 and describes a board the game can show.
// A broken promise is logged once per kind and counted.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "save/PlayerData.h"

namespace dino::autoplay {

// Counts of the things that come and go; their peaks show whether a pool grows.
struct PoolFigures {
    int64_t worldObjects = 0;
    int64_t dinosaurs = 0;
    int64_t boxes = 0;
    int64_t runners = 0;
    int64_t routines = 0;
    int64_t tweens = 0;
    void KeepPeak(const PoolFigures& now);
};

class InvariantChecks {
public:
    // Far beyond what a full late board needs: passing one means something leaks.
    static constexpr int64_t MaxWorldObjects = 20000;
    static constexpr int64_t MaxPooled = 64;  // dinosaurs, boxes or runners ever made
    static constexpr int64_t MaxScheduled = 4000;

    void EveryFrame();
    void EveryMinute();
    // The stored game, read back from its slots, against the tree the game holds.
    bool SavedGameEquals(const PlayerData& expected);
    // A fresh start shows the board that the saved game describes.
    void BoardMatches(const PlayerData& saved);

    int64_t checks() const { return checks_; }
    int64_t failures() const { return failures_; }
    const std::vector<std::string>& messages() const { return messages_; }
    const PoolFigures& peak() const { return peak_; }
    static PoolFigures CountPools();

    // Public so that tests can feed it a stored game of their own.
    void CheckStoredGame(const PlayerData& data);
    // Counts a broken promise; logged the first time of each kind.
    void Fail(const std::string& kind, const std::string& detail);

private:
    int64_t checks_ = 0;
    int64_t failures_ = 0;
    std::map<std::string, int64_t> byKind_;
    std::vector<std::string> messages_;
    PoolFigures peak_;
};

}  // namespace dino::autoplay
