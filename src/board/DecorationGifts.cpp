/*
 * Works out what each decoration gift slot holds and whether it can be claimed. Nothing is stored
 * here: a slot's state is derived on every call from the dinosaurs and decorations in the player's
 * data and the stage's dinosaur table.
 */
#include "board/DecorationGifts.h"

#include "assets/ResourceStation.h"
#include "board/BackgroundSystem.h"
#include "board/DecorationAttribute.h"
#include "core/Common.h"
#include "data/DinosaurTable.h"
#include "save/PlayerDataSystem.h"

namespace dino {

// Decoration indexes the table by slot, so a table of another size would read past its end or
// leave entries without a slot.
static_assert(DecorationAttributes.size() == DecorationGifts::Count, "one gift per decoration");

FeatureDeco DecorationGifts::Decoration(int slot) {
    if (slot < 1 || slot > Count) return FeatureDeco::None;
    // Slots count from 1: slot 1 reads index 0 (TrackLand), slot 8 index 7 (Pool).
    return DecorationAttributes[static_cast<size_t>(slot - 1)].Value();
}

int DecorationGifts::SlotOf(FeatureDeco decoration) {
    for (int slot = 1; slot <= Count; ++slot)
        if (Decoration(slot) == decoration) return slot;
    // None gets here too, since no slot from 1 to 8 holds it.
    return 0;
}

bool DecorationGifts::IsUnlocked(const PlayerDataSystem& data, const DinosaurTable& table,
                                 int stage, int slot) {
    // Slot 3 asks for the dinosaur of level 4 * 3 = 12. A stage without that level gives no id,
    // and the slot stays locked.
    const auto id = table.LevelToID(stage, UnlockLevel(slot));
    return id && data.HaveDinosaur(*id);
}

DecorationGifts::SlotState DecorationGifts::State(const PlayerDataSystem& data,
                                                  const DinosaurTable& table, int stage, int slot) {
    // The stage's own dinosaur opens the slot; a decoration owned from an earlier stage
    // shows once it does, and stays on the scene meanwhile.
    if (!IsUnlocked(data, table, stage, slot)) return SlotState::Locked;
    return BackgroundSystem::HadFurniture(data, Decoration(slot)) ? SlotState::Owned
                                                                  : SlotState::Available;
}

bool DecorationGifts::AnyAvailable(ResourceStation& station, const PlayerDataSystem& data) {
    const auto* table = station.LoadJson<DinosaurTable>();
    // Without the table no slot can be judged, so no gift is announced.
    if (!table) return false;
    const int stage = Common::NowStage();
    for (int slot = 1; slot <= Count; ++slot)
        if (State(data, *table, stage, slot) == SlotState::Available) return true;
    return false;
}

}  // namespace dino
