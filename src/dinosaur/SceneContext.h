#pragma once
// What the game scene's play objects work with: filled by the scene builder and held by
// the game root. The board, the runner group and the tutorial are handed it; the objects
// they take from the pool (dinosaurs, runners, the bonus runner, the floating money) get
// it from them.
#include "platform/Action.h"
#include "platform/Math.h"

namespace dino {

class AtlasStation;
class Boosts;
class GameActions;
class PlayerDataSystem;
class PoolSystem;
class ResourceStation;
class TutorialSystem;
class UpdateSystem;
class ValueSystem;

struct SceneContext {
    GameActions* Actions = nullptr;
    TutorialSystem* Tutorial = nullptr;
    PlayerDataSystem* Data = nullptr;
    ValueSystem* Values = nullptr;
    ::dino::Boosts* Boosts = nullptr;
    ResourceStation* Resources = nullptr;
    AtlasStation* Atlas = nullptr;
    PoolSystem* Pool = nullptr;
    UpdateSystem* Updates = nullptr;
    // Where a lesson purchase flies in from: the buy button, in world units.
    platform::Action<platform::Vec2()> PurchaseFrom;
    // The main screen shows the buttons the lessons have reached.
    platform::Action<void()> RefreshMainButtons;
};

}  // namespace dino
