#pragma once
// Every table class of the game, reachable by its class name.
#include <span>
#include <string_view>

#include "data/ITableBase.h"

namespace dino {

// The table through ResourceStation::LoadJson; null when it does not load or the
// name is not a table of the game.
const ITableBase* LoadGameTable(std::string_view className);
std::span<const std::string_view> GameTableNames();

}  // namespace dino
