#pragma once
// What a simulated game leaves behind: a line every game-hour on the progress stream and
// one JSON document with the checkpoints (the same "minutes" rows as the autoplay report,
// with the experience, the purchases by kind, the runners and the laps besides), the
// speed of the run and the player's move counts.
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "simulation/PlayLog.h"

namespace dino::simulation {

struct SimulationReport {
    static nlohmann::json Row(const Checkpoint& c, int highestLevel);
    static std::string Line(const Checkpoint& c);
    // Written whole to a sibling file first, then moved over the target.
    static bool Write(const std::filesystem::path& path, const nlohmann::json& document);
};

}  // namespace dino::simulation
