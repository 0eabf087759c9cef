#pragma once
// Presents a decoration from the album's gift track: a new one with its reveal, the
// star particle and the lap profit it adds; one owned already with its idle bob.
// Closing after a new one closes the album too, so the player sees the decoration
// highlighted on the scene.
#include "platform/Routine.h"
#include "save/SaveEnums.h"
#include "ui/GUIBase.h"

namespace dino::platform {
class Animator;
class Button;
class Image;
class ParticleSystem;
class Text;
class Transform;
}  // namespace dino::platform

namespace dino {

class PopupNewItem : public GUIBase {
public:
    static constexpr const char* ClassName = "PopupNewItem";

    // Set by the template.
    platform::Animator* AnimatorNew = nullptr;
    platform::Image* ImageItem = nullptr;
    platform::Animator* AnimatorAddItem = nullptr;
    platform::Text* TextDecorationName = nullptr;
    platform::Text* TextMoneyAddTip = nullptr;
    platform::Transform* ParticleStarParent = nullptr;
    platform::Button* ButtonX = nullptr;

    FeatureDeco Furniture = FeatureDeco::None;
    bool IsNew = true;
    platform::ParticleSystem* ParticleStar = nullptr;

    void Start() override;
    void OnDestroy() override;
    using GUIBase::Show;  // the plain Show stays in reach beside this one
    void Show(FeatureDeco decoration, bool isNew);
    void Hide() override;
    void Close();

private:
    void LoadParticle();
    platform::Routine Reveal();
    platform::Disposable reveal_;
};

}  // namespace dino
