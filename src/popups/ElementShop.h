#pragma once
// One row of the shop: a dinosaur kind with its picture (a silhouette until owned), its
// level, its current price, its lock (which names the level of the dinosaur it waits
// for), and the two advertisement offers that show while the player's highest kind is the
// one the table names, one above the other in the middle of the row. The buy button
// follows the money even while the shop is closed.
#include <string>
#include <string_view>

#include "core/BigNumber.h"
#include "economy/ValueObservers.h"
#include "platform/Component.h"

namespace dino::platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace dino::platform

namespace dino {

class Dinosaur;
class DinosaurTable;
class ShopTable;

class ElementShop : public platform::Behaviour, public IMoneyObserver {
public:
    static constexpr const char* ClassName = "ElementShop";
    // Where the offers stand in the middle of the row: the discount (or the mark of a
    // discount won) above the free offer, or either alone at the row's middle line.
    static constexpr float OfferX = -60;
    static constexpr float OfferY = 52;
    // Set by the template.
    platform::Image* ImageDinosaurIcon = nullptr;
    platform::Text* TextLevel = nullptr;
    platform::Button* ButtonBuy = nullptr;
    platform::GameObject* ImageLock = nullptr;
    // The lock's text: the level of the dinosaur that opens the row.
    platform::Text* TextUnlockLevel = nullptr;
    platform::Button* ButtonDiscount = nullptr;
    platform::Button* ButtonFree = nullptr;
    platform::GameObject* DiscountMark = nullptr;
    platform::Text* TextCost = nullptr;

    std::string ID;

    const BigNumber& Cost() const { return cost; }
    void SetCost(const BigNumber& value);
    bool IsLocked() const { return locked_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SetData(std::string_view id);
    void Show();
    void OnMoneyChange(const BigNumber& money) override;

    void Buy();
    void DoDiscount();
    void DoFree();
    void CallBackDiscount();
    void CallBackFree();
    bool CanUpgrade();

private:
    void UpdatePrice();
    void RefreshOffers();
    bool CheckRow();
    bool BoardIsFull() const;

    const DinosaurTable* dinosaurTable_ = nullptr;
    const ShopTable* shopTable_ = nullptr;
    BigNumber cost;
    // The table row can be sold at all: a known kind, a price, a known unlock.
    bool sellable_ = false;
    bool locked_ = true;
};

}  // namespace dino
