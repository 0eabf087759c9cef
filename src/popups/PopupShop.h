#pragma once
// The shop: every kind of the stage in one scrolling list, bought for money. Its rows
// are made once and live for the run; every Show refreshes their pictures, prices and
// offers and scrolls to the rows the player can buy now.
#include <vector>

#include "economy/ValueObservers.h"
#include "ui/GUIBase.h"
#include "ui/UiLineUp.h"

namespace dino::platform {
class Button;
class RectTransform;
class RichText;
class ScrollRect;
}  // namespace dino::platform

namespace dino {

class ElementShop;

class PopupShop : public GUIBase, public IMoneyObserver {
public:
    static constexpr const char* ClassName = "PopupShop";
    // Height of one row in the list, canvas units.
    static constexpr float RowHeight = 260;

    // Set by the template.
    platform::RectTransform* RectTransformGroup = nullptr;
    platform::ScrollRect* ScrollRectShop = nullptr;
    platform::RichText* TextMoney = nullptr;
    platform::Button* ButtonX = nullptr;

    std::vector<ElementShop*> ElementShops;

    static void PopShow(const PopupArgs& parameters);
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Show() override;
    void Hide() override;
    void Close();
    void OnMoneyChange(const BigNumber& money) override;

    // The row of a kind, or null.
    ElementShop* Row(std::string_view id) const;

private:
    void CreateRows();
    void ScrollToBuyable();

    bool rowsMade_ = false;
};

}  // namespace dino
