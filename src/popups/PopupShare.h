#pragma once
// An owned dinosaur of the album on its photo backdrop with its name: tapping the
// photo makes it call out and hurry for a moment; the share button hands a
// screenshot (logo shown, buttons hidden) to the share sheet.
#include <string>

#include "platform/Routine.h"
#include "ui/GUIBase.h"

namespace dino::platform {
class Animator;
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace dino::platform

namespace dino {

class DinosaurTable;

class PopupShare : public GUIBase {
public:
    static constexpr const char* ClassName = "PopupShare";
    static constexpr float ClickSpeed = 2;
    static constexpr double ClickSpeedTime = 0.5;

    // Set by the template.
    platform::RectTransform* RectTransformGroup = nullptr;
    platform::RectTransform* RectTransformDinosaurParent = nullptr;
    platform::Text* TextDinosaurName = nullptr;
    platform::Image* Photo = nullptr;
    platform::GameObject* Logo = nullptr;
    platform::Button* ButtonShare = nullptr;
    platform::Button* ButtonX = nullptr;

    std::string ID;
    // The animated dinosaur taken from the pool while shown.
    platform::Animator* AnimatorDinosaur = nullptr;

    void Start() override;
    void OnDestroy() override;
    using GUIBase::Show;  // the plain Show stays in reach beside this one
    void Show(const std::string& id);
    void Hide() override;
    void Share();
    void Close();
    // The photo was tapped.
    void DoClick();

private:
    void SetDinosaur(const std::string& id);
    void RecoverDinosaur();

    const DinosaurTable* dinosaurTable_ = nullptr;
    platform::Disposable ResetSpeed;
};

}  // namespace dino
