#pragma once
// A developer aid in the game scene: behind its cheat flag, a button that adds a lot
// of money; and a board of one dinosaur of every kind in place order.
#include "core/SceneSingleton.h"

namespace dino::platform {
class Button;
}

namespace dino {

class PlaceGroup;

class DebugMode : public SceneSingleton<DebugMode> {
public:
    static constexpr long long CheatMoney = 10000000000LL;

    // Set by the scene.
    bool cancheat = false;
    platform::Button* ButtonAddMoney = nullptr;
    PlaceGroup* Board = nullptr;

    void Start() override;
    void AddMoney();
    // Empties every place, then the n-th place (from 1) gets "Dinosaur1_n".
    void CloneAllDifferent();
};

}  // namespace dino
