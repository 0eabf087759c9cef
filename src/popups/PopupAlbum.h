#pragma once
// The collection book of the stage: one entry per dinosaur (in colour once owned) in
// a scrolling list, and the track of decoration gifts, one for every fourth level,
// that the player opens as the dinosaurs arrive.
#include <array>
#include <vector>

#include "board/DecorationGifts.h"
#include "platform/Math.h"
#include "ui/GUIBase.h"
#include "ui/UiLineUp.h"

namespace dino::platform {
class Button;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace dino::platform

namespace dino {

class ElementAlbum;

class PopupAlbum : public GUIBase {
public:
    static constexpr const char* ClassName = "PopupAlbum";
    template <class T>
    using Slots = std::array<T*, DecorationGifts::Count>;

    // Set by the template. The slot arrays are indexed by slot - 1.
    platform::RectTransform* RectTransformGroup = nullptr;
    platform::ScrollRect* ScrollRectAlbum = nullptr;
    platform::Button* ButtonX = nullptr;
    Slots<platform::GameObject> LineOns{};  // the lit connector leading to the slot
    Slots<platform::GameObject> Circles{};  // the locked marker
    Slots<platform::Text> CircleNo{};
    Slots<platform::Image> ItemImgs{};   // the decoration, once owned
    Slots<platform::Image> GiftIcons{};  // the gift, while available
    // The entries' grid in the list's content, top left first.
    int GridColumns = 4;
    platform::Vec2 GridCell{220, 260};

    std::vector<ElementAlbum*> ElementAlbums;

    // No parameters.
    static void PopShow(const PopupArgs& parameters);

    void Start() override;
    void Show() override;
    void Hide() override;
    void Close();
    void CheckHave();
    void RefreshFurniture();
    // A gift or decoration of the track was tapped; its object carries the decoration's
    // name.
    void DoOpenGift(platform::GameObject& clicked);

private:
    // The entries and the gift track, built the first time the album shows.
    void Create();
    void CreateEntries();
    void CreateGiftTrack();
    bool created_ = false;
};

}  // namespace dino
