#pragma once
// The saved game: the player's whole progress as one tree, written as one document.
// Members are public and named as the document names them; PlayerDataSystem is the
// only code that reads or changes them.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/WallClock.h"
#include "save/SaveEnums.h"

namespace dino {

// A text that the document may hold as null; null and "" are kept apart.
using NullableString = std::optional<std::string>;

struct PlaceSaveState {
    NullableString DinosaurID = std::string();
    ::dino::BoxType BoxType = ::dino::BoxType::None;
    bool IsRun = false;
    ::dino::DinosaurRunSaveState DinosaurRunSaveState;

    bool operator==(const PlaceSaveState&) const = default;
};

struct SceneData {
    // The three times start at the moment the record is created.
    SceneData();

    NullableString Money = std::string("2000");
    NullableString MoneyPer = std::string("0");
    int Level = 1;
    int Exp = 0;
    platform::DateTime LeaveStageTime;
    platform::DateTime SpeedUpEndTime;
    platform::DateTime Profit5XEndTime;
    std::vector<NullableString> DinosaurHave;
    NullableString MaxDinosaur = std::string();
    std::map<int, ::dino::PlaceSaveState> PlaceState;
    std::map<std::string, ::dino::DinosaurBuyState> DinosaurBuyStates;

    bool operator==(const SceneData&) const = default;
};

struct PlayerData {
    PlayerData();

    NullableString AppVersion = std::string();
    platform::DateTime CloseAppTime;
    ::dino::TutorialStep TutorialStep = ::dino::TutorialStep::None;
    ::dino::FeatureTip FeatureTip = ::dino::FeatureTip::None;
    ::dino::FeatureDeco FeatureDeco = ::dino::FeatureDeco::None;
    std::map<int, SceneData> SceneDatas;

    bool operator==(const PlayerData&) const = default;
};

}  // namespace dino
