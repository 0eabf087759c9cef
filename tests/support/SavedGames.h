#pragma once
// Saved games written before the harness boots, as the game itself would have saved
// them: through PlayerDataSystem's writers into the data folder's save slots. The
// default is a player past the tutorial (every tip done) on an empty level-1 board.
//
//   test::SavedGame save;
//   save.level = 3;
//   save.Dinosaur(0, "Dinosaur1_2").Box(1, BoxType::Common, "Dinosaur1_1")
//       .Runner(2, "Dinosaur1_3", {4.4f, 0.0f}, DinosaurRunState::StraightUp);
//   test::GameHarness game(test::BootWith(save));
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "save/PlayerData.h"
#include "support/GameHarness.h"

namespace dino::test {

// Every tip of the tutorial, its milestones and its polled tips.
inline constexpr FeatureTip AllTips = AllFeatureTips;

struct SavedGame {
    std::string money = "2000";
    int level = 1;
    int exp = 0;
    FeatureTip tips = AllTips;
    FeatureDeco decorations = FeatureDeco::None;
    // Empty: the highest kind among the placed dinosaurs and boxes (by id number).
    std::string maxDinosaur;
    // Discovered kinds besides those placed (placed ones are always discovered).
    std::vector<std::string> have;
    std::map<int, PlaceSaveState> places;     // written through the game's writers
    std::map<int, PlaceSaveState> rawPlaces;  // written as they stand
    // Paid purchases and pending discounts by kind.
    std::map<std::string, DinosaurBuyState> buyStates;

    SavedGame& Dinosaur(int place, std::string id);
    SavedGame& Box(int place, BoxType type, std::string id);
    // A dinosaur running on the track with its saved pose.
    SavedGame& Runner(int place, std::string id, platform::Vec2 pos, DinosaurRunState state,
                      float angleZ = 0.0f);
    // A place record exactly as given, for saves the game would never write.
    SavedGame& Raw(int place, PlaceSaveState state);
};

// Writes the saved game into dataDir's save slots (and points the data folder there).
void WriteSavedGame(const std::filesystem::path& dataDir, const SavedGame& game);

// Harness options whose every boot starts from this saved game when the data folder
// holds none yet; a Restart() keeps what the game saved since.
HarnessOptions BootWith(SavedGame game, HarnessOptions options = {});

}  // namespace dino::test
