#pragma once
// The bottom of the main screen: the buy button with its price and the shop button.

#include "core/BigNumber.h"
#include "core/Dpi.h"
#include "economy/ValueObservers.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "ui/GameSettings.h"

namespace dino::platform {
class Button;
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace dino::platform

namespace dino {

class PlaceGroup;

class CanvasBottom : public platform::Behaviour,
                     public IDpiObserver,
                     public IMoneyObserver,
                     public ITextSettingsObserver {
public:
    // Set by the scene builder: no button answers while the board holds a dinosaur.
    const PlaceGroup* Board = nullptr;
    // Set by the scene builder.
    platform::Text* TextLvMinCost = nullptr;
    platform::Transform* TransformButtonBuyLvMin = nullptr;
    platform::RectTransform* RectTransformBuyLvMin = nullptr;
    platform::RectTransform* RectTransformShop = nullptr;
    platform::Button* ButtonBuyLvMin = nullptr;
    platform::Button* ButtonShop = nullptr;
    platform::GameObject* ShopTip = nullptr;

    BigNumber MinLvCost;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void UpdateDPI(const DpiValue& dpiValue) override;
    void OnMoneyChange(const BigNumber& money) override;
    void OnTextSettingsChange() override;

    void Init();
    void SetTutorial();
    void ActiveButtons();
    void RefreshMinLvCost();
    // The button follows the money once the tutorial's two purchases are behind.
    void RefreshCanBuy();
    void BuyClick();
    // Points the finger at the shop button once the shop is unlocked.
    void FingerShop();
    void Shop();
    void ShowTip(bool show);
    platform::Vec2 BuyButtonPos() const;
    // Where the tutorial's finger stands to point at the buy button without covering its
    // price.
    platform::Vec3 BuyFingerPos() const;
    // The world point under a button's centre.
    static platform::Vec2 WorldPos(const platform::GameObject& button);
    // While the tutorial teaches buying the button buys on the lesson's places.
    bool IsTeaching() const;

private:
    // A purchase and a new highest kind change the price.
    int boughtTicket_ = 0;
    int newKindTicket_ = 0;
};

}  // namespace dino
