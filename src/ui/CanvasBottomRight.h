#pragma once
// The bottom right of the main screen: the album button, its glow and its mark.
#include "core/Dpi.h"
#include "platform/Component.h"

namespace dino::platform {
class Button;
class GameObject;
class RectTransform;
}  // namespace dino::platform

namespace dino {

class PlaceGroup;

class CanvasBottomRight : public platform::Behaviour, public IDpiObserver {
public:
    // Set by the scene builder: no button answers while the board holds a dinosaur.
    const PlaceGroup* Board = nullptr;
    // Set by the scene builder.
    platform::RectTransform* RectTransformAlbum = nullptr;
    platform::Button* ButtonAlbum = nullptr;
    platform::GameObject* Light = nullptr;
    platform::RectTransform* RectTransformLight = nullptr;
    platform::GameObject* AlbumTip = nullptr;

    void Start() override;
    void OnDestroy() override;
    void UpdateDPI(const DpiValue& dpiValue) override;
    void ActiveButtons();
    void Album();
    // A decoration gift waits: a dinosaur of its level is owned and the gift is not.
    bool IsNewFurniture() const;
    void ShowTip();
};

}  // namespace dino
