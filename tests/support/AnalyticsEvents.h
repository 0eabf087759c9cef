#pragma once
// The names of the analytics events a game wrote to its engine sink, oldest first.
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "services/AnalyticsSystem.h"
#include "support/GameHarness.h"

namespace dino::test {

inline std::vector<std::string> Events(const GameHarness& game) {
    std::vector<std::string> names;
    std::ifstream in(game.dataDir() / AnalyticsSystem::EngineFileName);
    for (std::string line; std::getline(in, line);)
        names.push_back(nlohmann::json::parse(line)["name"]);
    return names;
}

}  // namespace dino::test
