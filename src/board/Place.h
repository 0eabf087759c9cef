#pragma once
// One cell of the board. It holds at most one dinosaur or one gift box, draws its
// tile (normal, same kind as the dragged dinosaur, merge target) and the level badge
// of its dinosaur, and moves content between itself and other places.
#include <array>
#include <string_view>

#include "platform/Component.h"
#include "platform/Math.h"
#include "save/PlayerData.h"

namespace dino::platform {
class BoxCollider2D;
class GameObject;
class SpriteRenderer;
struct Sprite;
class WorldText;
}  // namespace dino::platform

namespace dino {

class Box;
class Dinosaur;
class PlaceGroup;

class Place : public platform::Behaviour {
public:
    // Set by the template.
    platform::SpriteRenderer* SpriteRendererPlace = nullptr;
    std::array<const platform::Sprite*, 3> SpritesPlace{};
    platform::BoxCollider2D* BoxCollider2DCheckRange = nullptr;
    platform::GameObject* Badge = nullptr;
    // The badge's scale on a place of scale 1.
    float BadgeScale = 1;
    platform::SpriteRenderer* SpriteRendererNumberPlace = nullptr;
    platform::WorldText* TextNumberPlace = nullptr;

    int PlaceID = 0;
    // The board that holds it; its dinosaurs are handed it.
    PlaceGroup* Board = nullptr;
    ::dino::Dinosaur* Dinosaur = nullptr;
    ::dino::Box* Box = nullptr;
    PlaceSaveState PlaceSaveStateTemp;

    // Where the tutorial's finger points at this place.
    platform::Vec3 Finger_Position() const;
    platform::Vec3 Click_Position() const;
    platform::Vec3 OpenBox_Position() const;

    // ---- content ----
    // The views of what the model holds: the game actions and the board's restore put
    // them here after the model changed; nothing here writes the model. Each returns
    // null (false) when no object could be taken from the pool.
    void SetDinosaur(::dino::Dinosaur* dinosaur, bool showLevel);
    void SetBox(::dino::Box* box);
    ::dino::Dinosaur* CloneDinosaur(std::string_view id, bool isRun);
    ::dino::Dinosaur* BuyDinosaur(std::string_view id, bool isRun);
    ::dino::Dinosaur* BuyLvMinDinosaur(std::string_view id);
    ::dino::Dinosaur* TutorialCloneDinosaur(std::string_view id, bool isRun);
    bool CloneBox(BoxType boxType, std::string_view id);
    // Called on the place holding the box; other is the dragged dinosaur's place.
    void Swap_Dinosaur_Box(Place& other);
    // Called on the target place; other is the dragged dinosaur's place.
    void Swap_Dinosaur_Dinosaur(Place& other);
    // Called on the empty target place.
    void DinosaurMoveEmpty(Place& other);

    // ---- queries ----
    bool IsEmpty() const { return Dinosaur == nullptr && Box == nullptr; }
    bool HasDinosaur() const { return Dinosaur != nullptr; }
    bool HasBox() const { return Box != nullptr; }
    // Idle outside the tutorial's lesson, and idle in it.
    bool HasIdleDinosaur() const;
    bool HasIdleLessonDinosaur() const;
    bool IsOnPlace(const platform::BoxCollider2D& collider) const;
    const PlaceSaveState& PlaceSaveStateNow();

    // ---- drawing ----
    // The badge is never smaller in the world than this, so that its two-digit number
    // stays readable on the small places of a full board.
    static constexpr float LeastBadgeWorldScale = 1.3f;
    // Scales the place, its badge with it down to the badge's least size.
    void SetScale(float scale);
    void ShowLevel();
    void ShowSameID();
    void ShowMergeTarget();
    void CancelSameID();

private:
    ::dino::Dinosaur* TakeDinosaur();
    // The dinosaur's root under this place, at rest.
    void SeatDinosaur(::dino::Dinosaur& dinosaur, bool resetScale);
    void SetTile(int index);
};

}  // namespace dino
