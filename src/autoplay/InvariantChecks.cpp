/*
 * Compares the board, the track, the object counts and the stored game with one another and
 * reports each mismatch through Fail. EveryFrame does the cheap link checks, while EveryMinute
 * adds the runner counts, the pool bounds and a load of the primary slot. CheckStoredGame judges a
 * loaded tree by itself, SavedGameEquals compares it with the tree in memory, and BoardMatches
 * compares a saved tree with the places on the board. The counters and messages add up over the
 * life of the object.
 */
#include "autoplay/InvariantChecks.h"

#include <algorithm>

#include "app/GameSystem.h"
#include "assets/ResourceStation.h"
#include "board/Box.h"
#include "board/Place.h"
#include "board/PlaceGroup.h"
#include "core/BigNumber.h"
#include "core/Common.h"
#include "data/DinosaurTable.h"
#include "dinosaur/Dinosaur.h"
#include "economy/ValueSystem.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "save/PlayerDataJson.h"
#include "save/PlayerDataSystem.h"
#include "save/SLMaster.h"
#include "track/DinosaurRun.h"
#include "track/DinosaurRunGroup.h"

namespace dino::autoplay {

namespace {

constexpr size_t MaxMessages = 50;

bool IsRunningState(DinosaurState s) {
    return s == DinosaurState::Running;
}

// Null until start-up reaches step 6 and a board exists, so the callers can tell a game that is
// still booting from a broken one. The list belongs to the board.
const std::vector<Place*>* BoardPlaces() {
    if (!GameSystem::HasInstance()) return nullptr;
    const GameSystem& root = GameSystem::Instance();
    if (root.startupStep() < 6 || !root.scene().board) return nullptr;
    return &root.scene().board->Places;
}

}  // namespace

void PoolFigures::KeepPeak(const PoolFigures& now) {
    worldObjects = std::max(worldObjects, now.worldObjects);
    dinosaurs = std::max(dinosaurs, now.dinosaurs);
    boxes = std::max(boxes, now.boxes);
    runners = std::max(runners, now.runners);
    routines = std::max(routines, now.routines);
    tweens = std::max(tweens, now.tweens);
}

// Keep kind a fixed text and put changing values in detail. The counter of a new kind starts at 0
// and the test reads it before the increase, so the first call passes and later ones return.
// failures_ still counts each call: three breaks of one kind give 3 failures and one message.
void InvariantChecks::Fail(const std::string& kind, const std::string& detail) {
    ++failures_;
    if (byKind_[kind]++ > 0) return;  // the first of a kind tells the story
    const std::string message = kind + ": " + detail;
    platform::Log::Error("Invariant broken: {}", message);
    // The log has no such cap; only the stored list stops growing.
    if (messages_.size() < MaxMessages) messages_.push_back(message);
}

// checks_ counts whole passes, not single comparisons, and a pass without a board is not counted.
void InvariantChecks::EveryFrame() {
    const std::vector<Place*>* places = BoardPlaces();
    if (!places) return;
    ++checks_;
    for (const Place* place : *places) {
        if (place->Dinosaur && place->Box)
            Fail("dinosaur and box", fmt::format("place {} holds both", place->PlaceID));
        if (place->Dinosaur && place->Dinosaur->Place != place)
            Fail("dinosaur link",
                 fmt::format("the dinosaur of place {} names another place", place->PlaceID));
        if (place->Box && place->Box->Place != place)
            Fail("box link",
                 fmt::format("the box of place {} names another place", place->PlaceID));
    }
    static const BigNumber zero(0);
    if (ValueSystem::HasInstance() && ValueSystem::Instance().Money() < zero)
        Fail("money", "below zero: " + ValueSystem::Instance().Money().ToString());
}

// Adds 1 for each object that has the component, so an object with two of them counts in both
// figures. Without a world all figures are 0; without an engine the routines and tweens stay 0.
PoolFigures InvariantChecks::CountPools() {
    PoolFigures f;
    if (!platform::World::Exists()) return f;
    const auto& objects = platform::World::Get().objects();
    f.worldObjects = static_cast<int64_t>(objects.size());
    for (const auto& o : objects) {
        f.dinosaurs += o->GetComponent<Dinosaur>() != nullptr;
        f.boxes += o->GetComponent<Box>() != nullptr;
        f.runners += o->GetComponent<DinosaurRun>() != nullptr;
    }
    if (platform::Engine::Exists()) {
        f.routines = static_cast<int64_t>(platform::Engine::Get().scheduler().Count());
        f.tweens = static_cast<int64_t>(platform::Engine::Get().tweens().Count());
    }
    return f;
}

// Call it rarely: it walks the world's whole object list and loads the saved game.
void InvariantChecks::EveryMinute() {
    const std::vector<Place*>* places = BoardPlaces();
    if (!places) return;
    ++checks_;
    const DinosaurRunGroup& track = *GameSystem::Instance().scene().runners;
    int withRunner = 0;
    for (const Place* place : *places) {
        const Dinosaur* d = place->Dinosaur;
        if (!d) continue;
        if (d->DinosaurRun) {
            ++withRunner;
            // Looks for the very same runner object, not an equal one.
            if (std::find(track.DinosaurRuns.begin(), track.DinosaurRuns.end(), d->DinosaurRun) ==
                track.DinosaurRuns.end())
                Fail("runner link",
                     fmt::format("the runner of place {} is not on the track", place->PlaceID));
        }
        if (IsRunningState(d->GetNowState()) && !d->DinosaurRun)
            Fail("runner link",
                 fmt::format("the dinosaur of place {} runs without a runner", place->PlaceID));
    }
    const int onTrack = static_cast<int>(track.DinosaurRuns.size());
    // Three counts must agree: the track's list, its own count and the dinosaurs holding a runner.
    // With 3 runners listed and 2 dinosaurs holding one, this fails even if the track also counts
    // 3.
    if (withRunner != onTrack || track.NowRunPlaceCount() != onTrack)
        Fail("runner count",
             fmt::format("{} runners on the track, {} counted, {} dinosaurs running", onTrack,
                         track.NowRunPlaceCount(), withRunner));

    const PoolFigures now = CountPools();
    peak_.KeepPeak(now);
    if (now.worldObjects > MaxWorldObjects)
        Fail("pool growth", fmt::format("{} objects", now.worldObjects));
    // Each figure is held against the bound by itself, not as a sum: 40 dinosaurs and 40 boxes
    // pass a bound of 64, while 65 boxes alone fail.
    if (std::max({now.dinosaurs, now.boxes, now.runners}) > MaxPooled)
        Fail("pool growth", fmt::format("{} dinosaurs, {} boxes, {} runners made", now.dinosaurs,
                                        now.boxes, now.runners));
    if (std::max(now.routines, now.tweens) > MaxScheduled)
        Fail("pool growth", fmt::format("{} routines, {} tweens", now.routines, now.tweens));

    LoadResult stored = SLMaster::GetSLMaster()->Load();
    if (stored.Outcome != LoadOutcome::Loaded)
        Fail("saved game", fmt::format("the primary slot did not load (outcome {})",
                                       static_cast<int>(stored.Outcome)));
    else
        CheckStoredGame(stored.Data);
}

void InvariantChecks::CheckStoredGame(const PlayerData& data) {
    const DinosaurTable* table = ResourceStation::Instance().LoadJson<DinosaurTable>();
    for (const auto& [stage, scene] : data.SceneDatas) {
        // Missing money and money that cannot be parsed both end as nullopt, so one test covers
        // them and negative amounts. Zero passes.
        const std::optional<BigNumber> money =
            scene.Money ? BigNumber::Parse(*scene.Money) : std::nullopt;
        if (!money || *money < BigNumber(0))
            Fail("saved game",
                 fmt::format("stage {} money {}", stage, scene.Money.value_or("null")));
        for (const auto& [id, place] : scene.PlaceState) {
            const std::string& kind = place.DinosaurID.value_or("");
            // Without a table no kind counts as known, so each place with a kind is reported.
            const bool known = !kind.empty() && table && table->ContainsKey(kind);
            if (!kind.empty() && !known)
                Fail("saved game", fmt::format("place {} holds the unknown kind {}", id, kind));
            if (place.BoxType != BoxType::None && place.IsRun)
                Fail("saved game", fmt::format("place {} holds a box that runs", id));
            // The kind may be empty only on a place with neither a box nor a runner.
            if ((place.BoxType != BoxType::None || place.IsRun) && kind.empty())
                Fail("saved game",
                     fmt::format("place {} holds a box or a runner without a kind", id));
        }
    }
}

// Compares the written JSON of both trees, so a difference counts only if the writer puts it into
// the text. The findings of CheckStoredGame are counted as failures but do not change the returned
// value.
bool InvariantChecks::SavedGameEquals(const PlayerData& expected) {
    ++checks_;
    LoadResult stored = SLMaster::GetSLMaster()->Load();
    if (stored.Outcome != LoadOutcome::Loaded) {
        Fail("save round trip", "the primary slot did not load");
        return false;
    }
    CheckStoredGame(stored.Data);
    if (PlayerDataJson::Write(stored.Data) == PlayerDataJson::Write(expected)) return true;
    Fail("save round trip", "the stored game differs from the game's own tree");
    return false;
}

void InvariantChecks::BoardMatches(const PlayerData& saved) {
    const std::vector<Place*>* places = BoardPlaces();
    if (!places) {
        Fail("restart", "the game did not come back up");
        return;
    }
    ++checks_;
    const auto scene = saved.SceneDatas.find(Common::NowStage());
    // A stage without a saved entry leaves nothing to compare, which is not a failure.
    if (scene == saved.SceneDatas.end()) return;
    for (const auto& [id, state] : scene->second.PlaceState) {
        // The saved id serves as the index into the board's list, so it must be in range before
        // the access below.
        if (id < 0 || id >= static_cast<int>(places->size())) {
            Fail("restart", fmt::format("saved place {} is not on the board", id));
            continue;
        }
        const Place& place = *(*places)[static_cast<size_t>(id)];
        const std::string& kind = state.DinosaurID.value_or("");
        const bool wantBox = state.BoxType != BoxType::None;
        const bool wantDinosaur = !wantBox && !kind.empty();
        // A saved box comes first: with a box type and a kind, the place must hold a box of that
        // kind, not a dinosaur. With a kind alone it must hold that dinosaur, with a runner
        // exactly when IsRun was saved. With neither it must be empty.
        const bool ok = wantBox        ? place.Box && place.Box->DinosaurID == kind
                        : wantDinosaur ? place.Dinosaur && place.Dinosaur->ID == kind &&
                                             (place.Dinosaur->DinosaurRun != nullptr) == state.IsRun
                                       : place.IsEmpty();
        if (!ok) Fail("restart", fmt::format("place {} does not show what was saved", id));
    }
}

}  // namespace dino::autoplay
