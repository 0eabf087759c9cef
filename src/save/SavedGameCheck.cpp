/*
 * Repairs a loaded stage record in place, so a damaged or edited save is played with its bad parts
 * cut out instead of being refused. Apply runs the passes one after another over the same
 * SceneData, and each pass logs what it changes and leaves the rest alone. Later passes rely on
 * earlier ones: the runner check needs a level already held within the experience table and place
 * records already cleaned one by one. Unknown ids are judged against the dinosaur table, counters
 * and levels are clamped.
 */
#include "save/SavedGameCheck.h"

#include <algorithm>
#include <limits>
#include <string>

#include "data/DinosaurTable.h"
#include "data/ExpTable.h"
#include "data/ShopTable.h"
#include "model/GameModel.h"
#include "platform/Log.h"

namespace dino {

using platform::Log;

namespace {

// A null id is unknown, and is turned away before the table is asked.
bool IsKnown(const DinosaurTable& dinosaurs, const NullableString& id) {
    return id && dinosaurs.ContainsKey(*id);
}

// Ids are quoted in log lines; a crafted one can be megabytes long.
std::string Quoted(const NullableString& id) {
    // A null id prints as a bare null, so the log tells it from an empty id, which prints as a
    // pair of quotes. An id of 41 bytes shows its first 40, then its size.
    if (!id) return "null";
    constexpr size_t Shown = 40;
    if (id->size() <= Shown) return "\"" + *id + "\"";
    return "\"" + id->substr(0, Shown) + "...\" (" + std::to_string(id->size()) + " bytes)";
}

// Keeps the first mention of each known id, in the saved order. The search through kept stays
// short however long the saved list is, because kept holds no id twice and none that the table
// lacks.
void CheckDiscovered(SceneData& scene, const DinosaurTable& dinosaurs) {
    std::vector<NullableString> kept;
    kept.reserve(scene.DinosaurHave.size());
    for (NullableString& id : scene.DinosaurHave) {
        if (!IsKnown(dinosaurs, id)) {
            Log::Warning("Saved game: the discovered dinosaur {} is unknown; dropped", Quoted(id));
        } else if (std::find(kept.begin(), kept.end(), id) != kept.end()) {
            Log::Warning("Saved game: the discovered dinosaur {} is listed twice; once is kept",
                         Quoted(id));
        } else {
            kept.push_back(std::move(id));
        }
    }
    scene.DinosaurHave = std::move(kept);

    const NullableString& max = scene.MaxDinosaur;
    // A null or empty highest dinosaur is left as it is, not filled in from the list.
    if (!max || max->empty() || dinosaurs.ContainsKey(*max)) return;
    // The highest kind discovered stands in: it sets the buy button and the boxes.
    std::string best;
    // On equal levels the earlier id stays. With nothing discovered, best remains empty and the
    // highest dinosaur becomes the empty id.
    for (const NullableString& id : scene.DinosaurHave)
        if (best.empty() || dinosaurs.Level(*id) > dinosaurs.Level(best)) best = *id;
    // max refers to scene.MaxDinosaur itself, so the log line has to come before the assignment or
    // it would quote the new id.
    Log::Warning("Saved game: the highest dinosaur {} is unknown; it is \"{}\"", Quoted(max), best);
    scene.MaxDinosaur = best;
}

void CheckPurchases(SceneData& scene, const DinosaurTable& dinosaurs, const ShopTable* shop) {
    // The loop head has no increment: erase already returns the next entry, and only a kept entry
    // steps forward at the end.
    for (auto it = scene.DinosaurBuyStates.begin(); it != scene.DinosaurBuyStates.end();) {
        if (!dinosaurs.ContainsKey(it->first)) {
            Log::Warning("Saved game: purchases of the unknown dinosaur {}; dropped",
                         Quoted(it->first));
            it = scene.DinosaurBuyStates.erase(it);
            continue;
        }
        int& times = it->second.MoneyTimes;
        // For example, -3 becomes 0, 120 stays, and 25000 becomes 10000.
        const int kept = std::clamp(times, 0, SavedGameCheck::MaxMoneyTimes);
        if (kept != times) {
            Log::Warning("Saved game: {} purchases of {} cannot be; {} are counted", times,
                         it->first, kept);
            times = kept;
        }
        // A cost of zero or less counts as not sold. Without a shop the discount cannot be judged
        // and stays.
        if (it->second.HaveDiscount && shop != nullptr && shop->Cost(it->first) <= BigNumber(0)) {
            Log::Warning("Saved game: a discount on {}, which the shop does not sell; dropped",
                         it->first);
            it->second.HaveDiscount = false;
        }
        ++it;
    }
}

bool IsKnownBoxType(BoxType type) {
    // A saved type can be any integer, so it is tested as a range. This relies on the box types
    // lying between Common and Tutorial; one added outside would be turned into a common box.
    const int value = static_cast<int>(type);
    return value >= static_cast<int>(BoxType::Common) &&
           value <= static_cast<int>(BoxType::Tutorial);
}

void Empty(PlaceSaveState& place) {
    place = PlaceSaveState{};
}

// One place record as the board can show it: an unknown kind leaves the place empty, an
// unknown box type is a common box, a run flag stands only on a dinosaur.
void CheckPlace(int index, PlaceSaveState& place, const DinosaurTable& dinosaurs) {
    // Null and empty ids are treated alike from here on.
    const std::string id = place.DinosaurID.value_or("");
    const bool known = dinosaurs.ContainsKey(id);
    if (place.BoxType != BoxType::None) {
        if (!known) {
            Log::Error(
                "Place {0}: the saved box holds an unknown dinosaur {1}; the place is left "
                "empty",
                index, Quoted(place.DinosaurID));
            // Clears the whole record, id and box included, so it follows the log line that quotes
            // the id.
            Empty(place);
            return;
        }
        if (!IsKnownBoxType(place.BoxType)) {
            Log::Error("Place {0}: unknown box type {1}; the box comes back as a common box", index,
                       static_cast<int>(place.BoxType));
            // Only the box's look is replaced; the dinosaur inside is kept.
            place.BoxType = BoxType::Common;
        }
        if (place.IsRun) {
            Log::Warning("Place {0}: a box cannot run; it stays on its place", index);
            // The flag and the run state are cleared together, so no old track position is left
            // behind on a resting place.
            place.IsRun = false;
            place.DinosaurRunSaveState = {};
        }
        return;
    }
    if (id.empty()) {
        if (place.IsRun) {
            Log::Warning("Place {0}: a run flag on an empty place; dropped", index);
            Empty(place);
        }
        return;
    }
    if (!known) {
        Log::Error("Place {0}: unknown dinosaur {1}; the place is left empty", index,
                   Quoted(place.DinosaurID));
        Empty(place);
    }
}

void CheckPlaces(SceneData& scene, const DinosaurTable& dinosaurs, int maxPlaceCount) {
    for (auto it = scene.PlaceState.begin(); it != scene.PlaceState.end();) {
        // Valid indexes run from 0 to maxPlaceCount - 1: with 12 places, 11 is kept while 12 and
        // -1 are dropped.
        if (it->first >= 0 && it->first < maxPlaceCount) {
            CheckPlace(it->first, it->second, dinosaurs);
            ++it;
            continue;
        }
        Log::Warning("Saved game: place {} is not on the board of {} places; dropped", it->first,
                     maxPlaceCount);
        it = scene.PlaceState.erase(it);
    }
}

// Every runner is one place's: a second place claiming the same runner (its kind at the
// same spot of the track) is a copied record, and stands on its place. (A saved track
// fuller than the level allows comes back whole: the level only limits new runs.)
void CheckRunners(SceneData& scene) {
    const int onBoard = GameModel::PlaceCountFor(scene.Level);
    // These pointers lead into the map's own records and stay valid because this loop erases
    // nothing.
    std::vector<const PlaceSaveState*> runners;
    for (auto& entry : scene.PlaceState) {
        const int index = entry.first;
        PlaceSaveState& place = entry.second;
        // Places beyond what the level opens are skipped: they neither claim a runner nor lose
        // their flag.
        if (!place.IsRun || index >= onBoard) continue;
        // Both the kind and the run state must match, so two dinosaurs of one kind at different
        // spots remain two runners. The first record in the map's order keeps the runner.
        const bool copied = std::any_of(runners.begin(), runners.end(), [&](const auto* other) {
            return other->DinosaurID == place.DinosaurID &&
                   other->DinosaurRunSaveState == place.DinosaurRunSaveState;
        });
        if (!copied) {
            runners.push_back(&place);
            continue;
        }
        Log::Warning("Place {0}: another place claims its runner; it stands on its place", index);
        place.IsRun = false;
        place.DinosaurRunSaveState = {};
    }
}

void CheckLevel(SceneData& scene, const ExpTable& exp) {
    const int top = SavedGameCheck::TopLevel(exp);
    const int level = std::clamp(scene.Level, 1, top);
    if (level != scene.Level) {
        Log::Warning("Saved game: level {} is not a level of 1 to {}; it is {}", scene.Level, top,
                     level);
        scene.Level = level;
    }
    // At the top the experience adds up without a need; below it, the need is the most
    // the bar holds (the next merge levels up).
    const std::string key = std::to_string(level);
    // The top level has no row, so only the integer limit applies there. With a need of 50, a
    // saved 80 becomes 50 and -5 becomes 0.
    const int most = exp.ContainsKey(key) ? exp.Exp(key) : std::numeric_limits<int>::max();
    // A negative need in the table is raised to 0, since std::clamp is undefined when its upper
    // bound lies below its lower one.
    const int kept = std::clamp(scene.Exp, 0, std::max(most, 0));
    if (kept != scene.Exp) {
        Log::Warning("Saved game: experience {} does not fit level {}; it is {}", scene.Exp, level,
                     kept);
        scene.Exp = kept;
    }
}

}  // namespace

int SavedGameCheck::TopLevel(const ExpTable& exp) {
    // Counts rows from "1" until one is missing: rows 1 to 30 give 31, and a table without row 1
    // gives 1. Rows after a gap are never reached.
    int level = 1;
    while (exp.ContainsKey(std::to_string(level))) ++level;
    return level;
}

void SavedGameCheck::Apply(SceneData& scene, const DinosaurTable& dinosaurs, const ExpTable& exp,
                           int maxPlaceCount, const ShopTable* shop) {
    CheckDiscovered(scene, dinosaurs);
    CheckPurchases(scene, dinosaurs, shop);
    CheckPlaces(scene, dinosaurs, maxPlaceCount);
    // Has to run before CheckRunners, which derives the number of open places from the level.
    CheckLevel(scene, exp);
    CheckRunners(scene);
}

}  // namespace dino
