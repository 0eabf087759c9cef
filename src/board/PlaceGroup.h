#pragma once
// The board: the ordered places, built for the player's level and filled with the views
// of what the model's places hold; it answers the board questions of the cloner, the
// drag states, the shop, the sell area and the tutorial.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/PlaceCloneStrategy.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "save/PlayerData.h"
#include "track/IHaveDinosaurRunObserver.h"

namespace dino::platform {
class BoxCollider2D;
class Transform;
}  // namespace dino::platform

namespace dino {

class Dinosaur;
struct GameModel;
class DinosaurCloner;
class DinosaurRunGroup;
class SellGroup;
class DinosaurTable;
class Place;

class PlaceGroup : public platform::Behaviour, public IHaveDinosaurRunObserver {
public:
    static constexpr int MaxPlaceCount = ::dino::MaxPlaceCount;

    // The group's own transform; places are its children.
    platform::Transform* TransformThis = nullptr;
    // Set by the scene.
    ::dino::DinosaurRunGroup* Runners = nullptr;
    ::dino::DinosaurCloner* Cloner = nullptr;
    ::dino::SellGroup* Sell = nullptr;
    // What the places show; the game actions change it.
    GameModel* Model = nullptr;
    // One dinosaur at a time is held: while one is, the others and the buttons
    // ignore touches.
    bool IsDragDinosaur = false;
    std::vector<Place*> Places;
    ::dino::PlaceCloneStrategyContext PlaceCloneStrategyContext;

    void Awake() override;

    void Init();
    // After a level-up: one more place while the level still grows the board.
    void AddPlace();
    void SetPlaceCloneStrategy();
    void AddPlaceList(Place& place);
    void RecoverPlaceState();

    // ---- queries ----
    Place* GetOnPlace(const platform::BoxCollider2D& collider, platform::Vec3 pos) const;
    // Fills out with the empty places in list order (out is cleared first).
    void ListEmptyPlace(std::vector<Place*>& out) const;
    std::vector<Place*> ListEmptyPlace() const;
    bool IsFull() const;
    bool IsAllDifferent() const;
    static bool CanMergeState(const Dinosaur& dinosaur);

    // ---- drag hints ----
    void ShowSameIDPlaceTips(std::string_view id, const Place* samePlace);
    void HidePlaceTips();
    void ShowPlaceMergeTips(const Dinosaur& dinosaur);

    // ---- tutorial queries ----
    platform::Vec3 FingerPositionWithDinosaur() const;
    platform::Vec3 FingerPositionWithBox() const;
    platform::Vec3 MaxDinosaurFinger_Position() const;
    bool HasAnyIdleDinosaur() const;
    Place* GetPlaceWithMinimumIdleDinosaur() const;
    Place* GetPlaceWithMinimumDinosaur() const;
    std::optional<std::string> Stage2ndDinosaur() const;
    // The sale lesson takes every idle, running or homing dinosaur in, and at its end lets
    // the idle and running ones go again.
    void ChangeAllDinosaurState();
    void UndoAllDinosaurState();

    // ---- tutorial actions ----
    void SetTutorial();
    // The tutorial's gift box, on place 2, else place 1.
    void NewBox();
    void ShowOpenBoxTip();
    void RefreshHaveDinosaurRun(bool haveDinosaurRun) override;

private:
    const ::dino::DinosaurTable* Table() const;
    // A runner whose pose lies off the track starts again from the right straight; a
    // place whose view cannot be made is emptied in the model too (both logged).
    void RecoverOnePlace(Place& place, int index);

    mutable const ::dino::DinosaurTable* dinosaurTable_ = nullptr;
};

}  // namespace dino
