/*
 * Fills a PlayerData in memory from one number, without clock or randomness, so equal variants
 * give equal trees and different ones can be told apart.
 */
#pragma once
// A late-game saved tree: 15 places, 10 of them running, 36 purchase records, all 36
// dinosaurs owned. The variant number changes every value that a save would change.
#include <string>

#include "save/PlayerData.h"

namespace dino::testing_save {

inline PlayerData LateGameTree(int variant) {
    PlayerData data;
    data.AppVersion = "0.1.0";
    // The offset is 120 minutes and the variant counts ticks of 100 ns, so neighbouring variants
    // differ in the last written digit of the time.
    data.CloseAppTime = platform::DateTime::FromCivil(2026, 5, 1, 10, 0, 0, 120, variant);
    // The mask keeps the low 17 bits: variant 1 gives 977, and variant 135 gives 131895 - 131072 =
    // 823.
    data.FeatureTip = static_cast<FeatureTip>(0x1FFFF & (variant * 977));
    data.FeatureDeco = static_cast<FeatureDeco>(variant & 0xFF);
    SceneData& scene = data.SceneDatas[1];
    // Money is text because it outgrows 64-bit integers; variant 7 gives a 25-digit number that
    // starts with 7.
    scene.Money = std::to_string(variant) + "123456789012345678901234";
    scene.MoneyPer = std::to_string(variant % 1000) + "98765432109876.5";
    scene.Level = 40 + variant % 7;
    scene.Exp = variant;
    scene.LeaveStageTime = data.CloseAppTime;
    scene.SpeedUpEndTime = data.CloseAppTime.AddSeconds(180);
    scene.Profit5XEndTime = data.CloseAppTime.AddSeconds(300.5);
    for (int level = 1; level <= 36; ++level) {
        const std::string id = "Dinosaur1_" + std::to_string(level);
        scene.DinosaurHave.push_back(id);
        scene.DinosaurBuyStates[id] = {(variant + level) % 90, (variant + level) % 5 == 0};
    }
    scene.MaxDinosaur = "Dinosaur1_36";
    for (int place = 0; place < 15; ++place) {
        PlaceSaveState& state = scene.PlaceState[place];
        // Ids run from 20 to 35. Fifteen places in a row modulo 16 cannot meet, so no dinosaur
        // stands on two places.
        state.DinosaurID = "Dinosaur1_" + std::to_string(20 + (place + variant) % 16);
        if (place < 10) {
            // Variant 10 at place 2 gives t = 10.74, so x is -2.3 + 0.1074 = -2.1926.
            const float t = static_cast<float>(variant % 360) + place * 0.37f;
            state.IsRun = true;
            state.DinosaurRunSaveState = {{-2.3f + 0.01f * t, 4.1f - 0.003f * t},
                                          {0, 0, t},
                                          static_cast<DinosaurRunState>(1 + place % 4)};
        } else if (place == 12) {
            state.BoxType = BoxType::Common;
        }
    }
    return data;
}

}  // namespace dino::testing_save
