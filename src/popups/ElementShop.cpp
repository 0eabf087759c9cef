/*
 * Drives one shop row, from checking its table data to buying and the two advertisement offers.
 * SetData comes first, because it loads the tables and sets sellable_, which the price, the buy
 * button, the lock and Buy all depend on. Show then refreshes what depends on the player's
 * progress. Prices and refusals are asked of GameActions instead of being worked out here, so the
 * row and the purchase agree. After a purchase or a won discount the row refreshes its price and
 * offers itself.
 */
#include "popups/ElementShop.h"

#include "actions/GameActions.h"
#include "assets/AtlasStation.h"
#include "assets/ResourceStation.h"
#include "core/Common.h"
#include "data/DinosaurTable.h"
#include "data/LocalizationTable.h"
#include "data/ShopTable.h"
#include "data/ValueTable.h"
#include "dinosaur/Dinosaur.h"
#include "economy/ValueSystem.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/RectTransform.h"
#include "platform/ui/Button.h"
#include "save/PlayerDataSystem.h"

namespace dino {

using platform::Log;

// Paired with OnDestroy: the money system is handed a plain pointer to this row, which must be
// withdrawn before the row goes away.
void ElementShop::Awake() {
    ValueSystem::Instance().RegisterMoney(this);
}

void ElementShop::Start() {
    if (ButtonBuy) ButtonBuy->AddListener([this] { Buy(); });
    if (ButtonDiscount) ButtonDiscount->AddListener([this] { DoDiscount(); });
    if (ButtonFree) ButtonFree->AddListener([this] { DoFree(); });
}

void ElementShop::OnDestroy() {
    // At shutdown the money system may already be gone, and then there is nothing to withdraw
    // from.
    if (ValueSystem::HasInstance()) ValueSystem::Instance().UnRegisterMoney(this);
}

void ElementShop::SetCost(const BigNumber& value) {
    cost = value;
    if (TextCost) TextCost->SetText(Common::BigNumberString(cost));
}

void ElementShop::SetData(std::string_view id) {
    ID = std::string(id);
    ResourceStation& station = ResourceStation::Instance();
    dinosaurTable_ = station.LoadJson<DinosaurTable>();
    shopTable_ = station.LoadJson<ShopTable>();
    // Settled before the lock text and the price below, which both read it.
    sellable_ = CheckRow();
    if (ImageDinosaurIcon && dinosaurTable_)
        ImageDinosaurIcon->SetSprite(AtlasStation::Instance().GetSprite(Bundle::DinosaurSpriteAtlas,
                                                                        dinosaurTable_->Asset(ID)));
    if (TextLevel && dinosaurTable_)
        TextLevel->SetText("Lv." + std::to_string(dinosaurTable_->Level(ID)));
    const auto* texts = station.LoadJson<LocalizationTable>();
    if (TextUnlockLevel && shopTable_ && dinosaurTable_ && texts) {
        const std::string& unlock = shopTable_->Unlock(ID);
        // Three cases: no condition leaves the text empty, a row marked as locked or one that
        // failed CheckRow shows "?", and otherwise the level of the unlocking dinosaur is filled
        // in. If that dinosaur is level 7, the text is formatted with 7.
        if (shopTable_->IsUnlockNone(ID))
            TextUnlockLevel->SetText("");
        else if (shopTable_->IsUnlockLock(ID) || !sellable_)
            TextUnlockLevel->SetText(texts->LocalizationFormat("Shop_Unlock", "?"));
        else
            TextUnlockLevel->SetText(
                texts->LocalizationFormat("Shop_Unlock", dinosaurTable_->Level(unlock)));
        TextUnlockLevel->SetFont(LocalizationTable::DefaultFont());
    }
    UpdatePrice();
}

// Tests the kind, then the price, then the unlock, and logs the first one that fails. A false
// result keeps the row on show but locked, and keeps the purchase query from being asked about it.
bool ElementShop::CheckRow() {
    if (!dinosaurTable_ || !shopTable_) return false;
    if (!dinosaurTable_->ContainsKey(ID)) {
        Log::Error("ShopTable row {0} names no dinosaur: shown locked", ID);
        return false;
    }
    if (shopTable_->Cost(ID) <= BigNumber(0)) {
        Log::Error("ShopTable row {0} has no price: shown locked", ID);
        return false;
    }
    const std::string& unlock = shopTable_->Unlock(ID);
    // The none and lock markers are not dinosaur names, so they are let through before the lookup.
    if (!shopTable_->IsUnlockNone(ID) && !shopTable_->IsUnlockLock(ID) &&
        !dinosaurTable_->ContainsKey(unlock)) {
        Log::Error("ShopTable row {0} unlocks with the unknown {1}: shown locked", ID, unlock);
        return false;
    }
    return true;
}

void ElementShop::Show() {
    if (ImageDinosaurIcon)
        ImageDinosaurIcon->SetColor(PlayerDataSystem::Instance().HaveDinosaur(ID)
                                        ? platform::Color::White()
                                        : platform::Color::Black());
    UpdatePrice();
    RefreshOffers();
}

void ElementShop::UpdatePrice() {
    // The price the purchase will charge, asked of the purchase itself.
    if (sellable_) SetCost(GameActions::Instance().QueryBuy(ID, BuySource::Shop).Cost);
    // A new price can change what the player can afford without the money moving, so the button is
    // refreshed here too.
    OnMoneyChange(ValueSystem::Instance().Money());
}

// The amount passed in is not used; the purchase query decides, so the button follows the same
// rules as Buy. Testing sellable_ first spares a bad row the query.
void ElementShop::OnMoneyChange(const BigNumber&) {
    if (ButtonBuy)
        ButtonBuy->SetInteractable(sellable_ &&
                                   GameActions::Instance().QueryBuy(ID, BuySource::Shop).Offered());
}

void ElementShop::RefreshOffers() {
    const GameActions& actions = GameActions::Instance();
    locked_ = !sellable_ || actions.IsLocked(ID);
    if (ImageLock) ImageLock->SetActive(locked_);
    const bool discount = !locked_ && actions.Rules().model().PurchaseOf(ID).HaveDiscount;
    const std::string max = actions.Rules().model().Highest;
    // The player's highest kind must be the very one the table names. While there is no highest
    // kind, neither offer shows, whatever the table holds.
    const bool showFree = !locked_ && shopTable_ && !max.empty() && shopTable_->AdsFree(ID) == max;
    const bool showDiscount =
        !locked_ && !discount && shopTable_ && !max.empty() && shopTable_->AdsDiscount(ID) == max;
    if (ButtonFree) ButtonFree->gameObject().SetActive(showFree);
    if (ButtonDiscount) ButtonDiscount->gameObject().SetActive(showDiscount);
    if (DiscountMark) DiscountMark->SetActive(discount);
    // The discount button and the mark of a won discount cannot show together, so they share the
    // upper place. With the free offer also showing, the upper one stands at y 52 and the free one
    // at -52; either alone stands at 0.
    const bool upper = showDiscount || discount;
    const auto stand = [](platform::GameObject* o, float y) {
        if (o) o->GetComponent<platform::RectTransform>()->SetAnchoredPosition({OfferX, y});
    };
    stand(ButtonDiscount ? &ButtonDiscount->gameObject() : nullptr, showFree ? OfferY : 0);
    stand(DiscountMark, showFree ? OfferY : 0);
    stand(ButtonFree ? &ButtonFree->gameObject() : nullptr, upper ? -OfferY : 0);
}

void ElementShop::Buy() {
    if (!sellable_) return;
    // The action shows the no-space notice over the shop when the board is full.
    if (GameActions::Instance().QueryBuy(ID, BuySource::Shop).Refusal ==
        ActionRefusal::NotEnoughMoney)
        return;
    const platform::Vec3 at = ButtonBuy ? ButtonBuy->transform().position() : platform::Vec3{};
    Dinosaur* bought = nullptr;
    // On a refusal nothing below runs, so the row keeps its price and no upgrade is offered.
    if (GameActions::Instance().Buy(ID, BuySource::Shop, at, &bought) != ActionRefusal::None)
        return;
    // The purchase may have changed both the next price and the player's highest kind, so the
    // offers are looked at again as well.
    UpdatePrice();
    RefreshOffers();
    // The order matters: CanUpgrade draws a random number, so it is asked only when the purchase
    // handed back a dinosaur.
    if (bought && CanUpgrade())
        GameActions::Instance().Present({.Type = GameEventType::PopupRequested,
                                         .DinosaurID = ID,
                                         .Popup = PopupKind::UpgradeOffer,
                                         .Subject = bought});
}

bool ElementShop::CanUpgrade() {
    const auto* values = ResourceStation::Instance().LoadJson<ValueTable>();
    if (!values || !shopTable_) return false;
    // Drawn first, whatever the rest says, so the sequence of draws does not depend on it.
    const float r = platform::Random::Value();
    // With a probability of 0.3, a draw of 0.2 goes on to the next test and 0.45 ends here; a draw
    // equal to the probability still passes.
    if (r > values->UpgradeProbability()) return false;
    // Only the row that opens with the player's highest dinosaur can lead to the upgrade offer.
    return shopTable_->Unlock(ID) == PlayerDataSystem::Instance().GetMaxDinosaur();
}

void ElementShop::DoDiscount() {
    GameActions::Instance().PressButton(ButtonKind::Yes);
    GameActions::Instance().WatchAd(RewardKind::Discount, [this] { CallBackDiscount(); });
}

void ElementShop::CallBackDiscount() {
    GameActions& actions = GameActions::Instance();
    actions.CollectReward(RewardKind::Discount, BigNumber(0));
    // Granted before the refresh, since the price and the discount mark are both read back from
    // the game's state.
    actions.GrantDiscount(ID);
    UpdatePrice();
    RefreshOffers();
}

void ElementShop::DoFree() {
    GameActions& actions = GameActions::Instance();
    actions.PressButton(ButtonKind::Yes);
    // Asked before the video, so the player does not watch one for a dinosaur that has no place to
    // stand.
    if (BoardIsFull()) {
        actions.RequestPopup(PopupKind::NoSpace);
        return;
    }
    actions.WatchAd(RewardKind::Free, [this] { CallBackFree(); });
}

void ElementShop::CallBackFree() {
    GameActions& actions = GameActions::Instance();
    actions.CollectReward(RewardKind::Free, BigNumber(0));
    actions.GrantFree(ID);
}

bool ElementShop::BoardIsFull() const {
    return GameActions::Instance().BoardFull();
}

}  // namespace dino
