#pragma once
// The album's track of decoration gifts: slot k (1 to Count) holds the k-th decoration
// and opens once the player owns the dinosaur of level LevelInterval * k of the stage.
// A slot is locked, available (its dinosaur owned, the decoration not yet) or owned.
#include "save/SaveEnums.h"

namespace dino {

class DinosaurTable;
class PlayerDataSystem;
class ResourceStation;

class DecorationGifts {
public:
    static constexpr int Count = 8;
    static constexpr int LevelInterval = 4;

    enum class SlotState { Locked, Available, Owned };

    // The decoration of slot (1 to Count); None outside.
    static FeatureDeco Decoration(int slot);
    // The slot of a single decoration; 0 for None, combined or unknown bits.
    static int SlotOf(FeatureDeco decoration);
    static int UnlockLevel(int slot) { return LevelInterval * slot; }

    // Whether the player owns the dinosaur that opens slot on stage.
    static bool IsUnlocked(const PlayerDataSystem& data, const DinosaurTable& table, int stage,
                           int slot);
    static SlotState State(const PlayerDataSystem& data, const DinosaurTable& table, int stage,
                           int slot);
    // A gift waits on the current stage: some slot is available.
    static bool AnyAvailable(ResourceStation& station, const PlayerDataSystem& data);
};

}  // namespace dino
