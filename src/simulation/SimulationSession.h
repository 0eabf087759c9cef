#pragma once
// A simulated game from the command line (--simulate): the full game's bot plays the
// asked game-hours on the rules alone, a line every game-hour goes to the progress
// stream and the report (--report) holds a checkpoint every game-minute with the speed
// of the run.
#include <cstdint>
#include <cstdio>
#include <filesystem>

namespace dino::simulation {

struct SessionOptions {
    double hours = 1;
    uint64_t seed = 1;
    std::filesystem::path assetsRoot;
    std::filesystem::path reportPath;  // empty: no report
    bool watchAds = true;
    std::FILE* progress = stdout;
};

// The exit code: 0 when it played, 1 when the tables did not load or the report could
// not be written.
int RunSession(const SessionOptions& options);

}  // namespace dino::simulation
