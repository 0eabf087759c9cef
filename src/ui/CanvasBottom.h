#pragma once
// The bottom of the main screen: the buy button with its price and the shop button.
#include <memory>
#include <optional>
#include <string>

#include "core/BigNumber.h"
#include "economy/ValueObservers.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "ui/CanvasBottomState.h"
#include "ui/Dpi.h"

namespace dino::platform {
class Button;
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace dino::platform

namespace dino {

class PlaceGroup;

class CanvasBottom : public platform::Behaviour, public IDpiObserver, public IMoneyObserver {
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

    void Init();
    void SetTutorial();
    void ActiveButtons();
    // The dinosaur that the buy button buys; none when the tables cannot say.
    std::optional<std::string> DEFAULT_BUY_DINOSAUR() const;
    void RefreshMinLvCost();
    void RefreshCanBuy();
    void BuyClick();
    void BuyLvMin();
    // A purchase of the tutorial: paid like BuyLvMin, placed on the lesson's places.
    void BuyLvMinTutorial(int placeIndex);
    // Points the finger at the shop button once the shop is unlocked.
    void FingerShop();
    void Shop();
    void ShowTip(bool show);
    platform::Vec2 BuyButtonPos() const;
    // The world point under a button's centre.
    static platform::Vec2 WorldPos(const platform::GameObject& button);

    void SetState(std::unique_ptr<CanvasBottomState> state);
    CanvasBottomState* state() const { return state_.get(); }

private:
    std::unique_ptr<CanvasBottomState> state_;
};

}  // namespace dino
