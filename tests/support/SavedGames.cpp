/*
 * Turns a game described in a test into a real save, written through the game's own
 * PlayerDataSystem and preference store. The chained SavedGame methods fill places or rawPlaces,
 * WriteSavedGame stores them in a data folder, and BootWith wraps that in the beforeBoot hook that
 * GameHarness runs. The data folder, the current store and the singletons are shared by the whole
 * process, so the folder is set before any access and the store is let go after writing.
 */
#include "support/SavedGames.h"

#include <charconv>

#include "core/BigNumber.h"
#include "core/Singleton.h"
#include "platform/PreferenceStore.h"
#include "save/DataFolder.h"
#include "save/PlayerDataSystem.h"

namespace dino::test {

namespace {

// The level number of a stage-1 id ("Dinosaur1_12" -> 12); 0 for anything else.
int IdNumber(const std::string& id) {
    const auto underscore = id.rfind('_');
    if (underscore == std::string::npos) return 0;
    int n = 0;
    const char* first = id.data() + underscore + 1;
    const char* last = id.data() + id.size();
    const auto [end, ec] = std::from_chars(first, last, n);
    // The number must reach the end of the id: "Dinosaur1_12b" stops at the b and gives 0, as do
    // an empty tail and a value too large for int.
    return ec == std::errc() && end == last ? n : 0;
}

std::string HighestKind(const SavedGame& game) {
    std::string best;
    for (const auto& [place, state] : game.places) {
        const std::string id = state.DinosaurID.value_or("");
        // Compared as numbers, so 12 beats 9. On a tie the first place wins, and an id without a
        // number never beats the empty start, so the result can be empty.
        if (IdNumber(id) > IdNumber(best)) best = id;
    }
    return best;
}

// Opens the store of the data folder afresh: a store left open by an earlier game
// would belong to another folder.
void UseDataFolder(const std::filesystem::path& dataDir) {
    DataFolder::Set(dataDir);
    platform::PreferenceStore::ResetCurrent();
}

}  // namespace

SavedGame& SavedGame::Dinosaur(int place, std::string id) {
    // A place lives in only one of the two maps. Erasing it here and clearing the state below make
    // the last call for a place win, with nothing left of an earlier box or runner.
    rawPlaces.erase(place);
    PlaceSaveState& state = places[place];
    state = {};
    state.DinosaurID = std::move(id);
    return *this;
}

SavedGame& SavedGame::Box(int place, BoxType type, std::string id) {
    rawPlaces.erase(place);
    PlaceSaveState& state = places[place];
    state = {};
    state.DinosaurID = std::move(id);
    state.BoxType = type;
    return *this;
}

SavedGame& SavedGame::Runner(int place, std::string id, platform::Vec2 pos,
                             DinosaurRunState runState, float angleZ) {
    rawPlaces.erase(place);
    PlaceSaveState& state = places[place];
    state = {};
    state.DinosaurID = std::move(id);
    state.IsRun = true;
    state.DinosaurRunSaveState.Pos = pos;
    state.DinosaurRunSaveState.Angle = {0, 0, angleZ};
    state.DinosaurRunSaveState.State = runState;
    return *this;
}

SavedGame& SavedGame::Raw(int place, PlaceSaveState state) {
    // The reverse of the other methods: the normal record goes, so WriteSavedGame sets this place
    // only once.
    places.erase(place);
    rawPlaces[place] = std::move(state);
    return *this;
}

void WriteSavedGame(const std::filesystem::path& dataDir, const SavedGame& game) {
    UseDataFolder(dataDir);
    PlayerDataSystem& data = PlayerDataSystem::Instance();
    data.Load();

    data.SetMoney(BigNumber::ParseOr(game.money, BigNumber(), "saved game fixture money"));
    data.SetLevel(game.level);
    data.SetExp(game.exp);
    for (const std::string& id : game.have) data.AddDinosaurHave(id);
    for (const auto& [place, state] : game.places) {
        const std::string id = state.DinosaurID.value_or("");
        // A kind standing on a place is recorded as owned too, so a test need not repeat it in
        // have. Raw records get no such help.
        if (!id.empty()) data.AddDinosaurHave(id);
        data.SetPlaceState(place, state);
    }
    // Records no play makes (a null id, a run pose without IsRun), stored as given.
    for (const auto& [place, state] : game.rawPlaces) data.SetPlaceState(place, state);
    // Assigned through the reference the getter returns, so this has to come before the final
    // SetTip, which does the saving.
    for (const auto& [id, state] : game.buyStates) data.GetDinosaurBuyState(id) = state;
    // A kind named by the test wins over the highest one placed. If both are empty, the stored
    // maximum is left alone.
    const std::string max = game.maxDinosaur.empty() ? HighestKind(game) : game.maxDinosaur;
    if (!max.empty()) {
        data.AddDinosaurHave(max);
        data.SetMaxDinosaur(max);
    }
    data.SetFeatureDeco(game.decorations);
    data.SetTip(game.tips);  // saves
    platform::PreferenceStore::ResetCurrent();
}

HarnessOptions BootWith(SavedGame game, HarnessOptions options) {
    auto earlier = std::move(options.beforeBoot);
    options.beforeBoot = [game = std::move(game),
                          earlier = std::move(earlier)](const std::filesystem::path& dataDir) {
        UseDataFolder(dataDir);
        PlayerDataSystem::Instance().Load();
        // The hook runs before each boot, Restart included. Only a folder without a save gets the
        // fixture, so progress made before a Restart is kept.
        const bool fresh = PlayerDataSystem::Instance().LoadOutcome() == LoadOutcome::NewGame;
        // The check above has already loaded a PlayerDataSystem, so it is dropped and the writing
        // starts from a new one.
        SingletonRegistry::ResetAll();
        if (fresh) WriteSavedGame(dataDir, game);
        platform::PreferenceStore::ResetCurrent();
        // Runs last, so a test's own hook finds the finished save and can still alter it.
        if (earlier) earlier(dataDir);
    };
    return options;
}

}  // namespace dino::test
