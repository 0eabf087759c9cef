#pragma once
// The saved game's document: one JSON object without indentation, members in the
// order of the tree, null strings as null, enumerations as integers, local times in
// the round-trip ISO 8601 form with their offset, vectors as {"x","y"[,"z"]}, floats in
// their shortest round-trip text.
#include <optional>
#include <string>
#include <string_view>

#include "save/PlayerData.h"

namespace dino {

class PlayerDataJson {
public:
    static std::string Write(const PlayerData& data);
    // Never throws. A document that is not an object, holds a member of the wrong type,
    // a time, a key or a money text that does not read is refused as a whole, with the
    // reason in error: half a saved game is worse than the other slot.
    static std::optional<PlayerData> Read(std::string_view text, std::string& error);
};

}  // namespace dino
