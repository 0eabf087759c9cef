/*
 * Creates the board's places and computes where each one sits. ClonePlace instances a place and
 * appends it to the board, and the layouts then derive position and scale from its index in that
 * list. RecoverPlace builds the whole board, while AddPlace appends one place and lays all of them
 * out again, since spacing and scale change with the count. The level is fixed at construction, so
 * a new level needs a new strategy.
 */
#include "board/PlaceCloneStrategy.h"

#include "assets/Bundle.h"
#include "assets/ResourceStation.h"
#include "board/Place.h"
#include "board/PlaceGroup.h"
#include "dinosaur/SceneContext.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace dino {

using platform::Vec3;

namespace {

void SetLayout(Place& place, float x, float y) {
    place.transform().SetLocalPosition({x, y, 0});
}

void SetLayout(Place& place, float x, float y, float scale) {
    // Position and scale are independent here; SetScale also readjusts the badge.
    SetLayout(place, x, y);
    place.SetScale(scale);
}

}  // namespace

Place* IPlaceCloneStrategy::ClonePlace() {
    Place* place = placeGroup().Context->Resources->Load<Place>(
        Bundle::Game, "Place", FileExtension::Template, placeGroup().TransformThis);
    if (place == nullptr) {
        platform::Log::Error("The board cannot create a place: template Game_Place is missing");
        return nullptr;
    }
    // Registering gives the place its PlaceID, so creation order decides its index.
    placeGroup().AddPlaceList(*place);
    return place;
}

void PlaceCloneLv1::RecoverPlace() {
    for (int i = 0; i < 4; ++i) {
        Place* place = ClonePlace();
        if (place == nullptr) return;
        // Fills rows from the bottom, left to right: index 3 gets x = -1.5 + 3 = 1.5 and y = -2 +
        // 4 = 2.
        SetLayout(*place, -1.5f + SpaceX * static_cast<float>(i % 2),
                  -2.0f + SpaceY * static_cast<float>(i / 2));
    }
}

// Level 2 adds 1 place to the basic four, level 7 adds 6.
PlaceCloneLv2_7::PlaceCloneLv2_7(PlaceGroup& placeGroup, int level)
    : IPlaceCloneStrategy(placeGroup), AddPlaceCount(level - 1), level_(level) {}

void PlaceCloneLv2_7::Layout(Place& place, int index) const {
    // Indexes the six-entry tables, so the level must be 2 to 7. At level 2, k is 0 and count 5;
    // index 4 lands at y = -3.1 + 2 * 3.1 = 3.1 with x centred to 0.
    const int k = AddPlaceCount - 1;
    const int count = AddPlaceCount + 4;
    const platform::Vec2 start = Starts[k];
    const platform::Vec2 space = Spaces[k];
    float x = start.x + space.x * static_cast<float>(index % 2);
    const float y = start.y + space.y * static_cast<float>(index / 2);
    // An odd board leaves its last place alone in the top row, centred.
    if (AddPlaceCount % 2 == 1 && index == count - 1) x = 0;
    SetLayout(place, x, y, Scales[k]);
}

void PlaceCloneLv2_7::RecoverPlace() {
    const int count = AddPlaceCount + 4;
    for (int i = 0; i < count; ++i) {
        Place* place = ClonePlace();
        if (place == nullptr) return;
        Layout(*place, i);
    }
}

void PlaceCloneLv2_7::AddPlace() {
    if (level_ < 2 || level_ > 7) return;
    if (ClonePlace() == nullptr) return;
    const auto& places = placeGroup().Places;
    // The older places move too: going from level 3 to 4 changes the start from -3.1 to -4 and the
    // scale from 1 to 0.9.
    for (int i = 0; i < static_cast<int>(places.size()); ++i) Layout(*places[i], i);
}

// Level 8 adds 1 place to ten, level 11 adds 4, and from level 12 on it stays at 5, a board of 15.
PlaceCloneLv8_More::PlaceCloneLv8_More(PlaceGroup& placeGroup, int level)
    : IPlaceCloneStrategy(placeGroup), AddPlaceCount(level < 12 ? level - 7 : 5), level_(level) {}

void PlaceCloneLv8_More::Layout() const {
    const auto& places = placeGroup().Places;
    const int count = static_cast<int>(places.size());
    for (int i = 0; i < count && i < 10; ++i)
        SetLayout(*places[i], -1.5f + 3.0f * static_cast<float>(i % 2),
                  -4.0f + 2.0f * static_cast<float>(i / 2), 0.8f);
    // The third column fills from the top down: index 10 at y = 4, index 11 at y = 2.
    for (int i = 10; i < count; ++i)
        SetLayout(*places[i], 2.0f, 4.0f - 2.0f * static_cast<float>(i - 10), 0.65f);
    // Each row that got a third place becomes three columns.
    for (int j = 9; j >= 10 - 2 * AddPlaceCount && j >= 0; --j) {
        if (j >= count) continue;
        // Keeps the y set by the first loop, so it has to run after it. At level 9, j runs from 9
        // to 6: the rows at y = 4 and 2 move to x = -2 and 0, beside the third place at 2.
        Place& place = *places[j];
        SetLayout(place, j % 2 == 1 ? 0.0f : -2.0f, place.transform().localPosition().y, 0.65f);
    }
}

void PlaceCloneLv8_More::RecoverPlace() {
    const int count = AddPlaceCount + 10;
    for (int i = 0; i < count; ++i)
        if (ClonePlace() == nullptr) break;
    // Runs even after a failed clone, so the places that were created are still laid out.
    Layout();
}

void PlaceCloneLv8_More::AddPlace() {
    // Level 12 brings the last new place.
    if (level_ > 12) return;
    if (ClonePlace() == nullptr) return;
    Layout();
}

}  // namespace dino
