#pragma once
// Presents a kind of dinosaur produced for the first time: replays the merge that
// made it, reveals it with its name and offers a screenshot share; what follows its
// closing (the main screen's hints, the rating) is the reaction tables'.
#include <string>

#include "platform/Routine.h"
#include "ui/GUIBase.h"
#include "ui/UiLineUp.h"

namespace dino::platform {
class Animator;
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace dino::platform

namespace dino {

class DinosaurTable;
class LocalizationTable;

class PopupNewDinosaur : public GUIBase {
public:
    static constexpr const char* ClassName = "PopupNewDinosaur";
    static constexpr int SHOP_LEVEL = 6;
    static constexpr int INTERVAL_Furniture = 4;
    static constexpr int START_LEVEL = 7;
    static constexpr int END_LEVEL = 21;
    static constexpr int INTERVAL = 3;
    // The highest levels whose close lines up the rate popup: 7, 9, 12, 15, 18, 21.
    static bool IsRateLevel(int level);

    // Set by the template.
    platform::RectTransform* RectTransformDinosaurParent = nullptr;
    platform::Text* TextDinosaurName = nullptr;
    platform::Animator* AnimatorNewDinosaur = nullptr;
    platform::Image* ImageOldL = nullptr;
    platform::Image* ImageOldR = nullptr;
    // The still picture of the new kind, shown when no animated one is available.
    platform::Image* ImageNew = nullptr;
    platform::GameObject* Logo = nullptr;
    platform::Button* ButtonShare = nullptr;
    platform::Button* ButtonX = nullptr;
    float FuseTweenTime = 0.25f;

    platform::Transform* TransformDinosaurAnimate = nullptr;
    std::string ID;

    // Parameter 0: the new dinosaur id.
    static void PopShow(const PopupArgs& parameters);

    void Start() override;
    void OnDestroy() override;
    using GUIBase::Show;  // the plain Show stays in reach beside this one
    void Show(const std::string& id);
    void Hide() override;
    void Share();
    void Close();

private:
    bool LoadTables();
    void SetScreen();
    void RecoverAnimate();
    platform::Routine Fusion();

    const DinosaurTable* dinosaurTable_ = nullptr;
    const LocalizationTable* localizationTable_ = nullptr;
    platform::Disposable fusion_;
};

}  // namespace dino
