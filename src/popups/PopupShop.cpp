/*
 * Fills a scrolling list with a row for each kind the shop table gives for the current stage, and
 * keeps the money label current as an observer of ValueSystem. The first Show builds the rows and
 * later ones reuse them. Each Show refreshes the rows before it scrolls, because the scroll
 * position depends on which rows are locked.
 */
#include "popups/PopupShop.h"

#include <fmt/format.h>

#include "actions/GameActions.h"
#include "assets/ResourceStation.h"
#include "core/Common.h"
#include "data/ShopTable.h"
#include "economy/ValueSystem.h"
#include "platform/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/RichText.h"
#include "platform/ui/ScrollRect.h"
#include "popups/ElementShop.h"
#include "ui/UIStation.h"

namespace dino {

void PopupShop::PopShow(const PopupArgs&) {
    UIStation::Instance().Show<PopupShop>();
}

void PopupShop::Awake() {
    GUIBase::Awake();
    ValueSystem::Instance().RegisterMoney(this);
}

void PopupShop::Start() {
    if (ButtonX) ButtonX->AddListener([this] { Close(); });
}

void PopupShop::OnDestroy() {
    // Undoes the registration from Awake, but only while ValueSystem exists, so that tearing down
    // does not reach for an instance that is gone.
    if (ValueSystem::HasInstance()) ValueSystem::Instance().UnRegisterMoney(this);
}

void PopupShop::CreateRows() {
    const auto* shop = ResourceStation::Instance().LoadJson<ShopTable>();
    // Set before the checks, so the rows are attempted once, whatever the outcome.
    rowsMade_ = true;
    if (!shop || !ScrollRectShop || !ScrollRectShop->content) return;
    platform::RectTransform& content = *ScrollRectShop->content;
    const std::vector<std::string> ids = shop->GetStageShopList(Common::NowStage());
    for (const std::string& id : ids) {
        auto* row = UIStation::Instance().LoadElement<ElementShop>(ElementShop::ClassName,
                                                                   &content.transform());
        if (!row) continue;
        // The place comes from the rows made so far, so an id without an element leaves no gap
        // between rows. With a height of 260 the first three rows sit at -130, -390 and -650.
        if (auto* rt = row->gameObject().GetComponent<platform::RectTransform>())
            rt->SetAnchoredPosition(
                {0, -RowHeight * (static_cast<float>(ElementShops.size()) + 0.5f)});
        row->SetData(id);
        ElementShops.push_back(row);
    }
    content.SetSizeDelta({content.sizeDelta().x, RowHeight * static_cast<float>(ids.size())});
}

// Searches the rows in list order; before the first Show there are none, so the result is null.
ElementShop* PopupShop::Row(std::string_view id) const {
    for (ElementShop* row : ElementShops)
        if (row->ID == id) return row;
    return nullptr;
}

void PopupShop::Show() {
    // The template sets the list after the popup woke up, so the rows come with the
    // first opening; they live on from there.
    if (!rowsMade_) CreateRows();
    GUIBase::Show();
    GameActions::Instance().PresentPopup(PopupKind::Shop, PresentMoment::Opened);
    if (RectTransformGroup) ShowPopupScale(*RectTransformGroup);
    // Fills the label now instead of waiting for the next change of money.
    OnMoneyChange(ValueSystem::Instance().Money());
    for (ElementShop* row : ElementShops) row->Show();
    ScrollToBuyable();
}

void PopupShop::ScrollToBuyable() {
    if (!ScrollRectShop) return;
    // The last unlocked row is the dearest the player may buy now; it sits second from
    // the top so the cheaper ones above it and the next locked ones below show too.
    int last = 0;
    // The highest unlocked index wins, even if locked rows lie before it; with none unlocked, last
    // stays 0.
    for (size_t i = 0; i < ElementShops.size(); ++i)
        if (!ElementShops[i]->IsLocked()) last = static_cast<int>(i);
    // With last at 4 the list scrolls to 260 * 3 = 780. For 0 or 1 the maximum keeps the offset at
    // 0, the top of the list.
    ScrollRectShop->ScrollTo({0, RowHeight * static_cast<float>(std::max(0, last - 1))});
}

void PopupShop::OnMoneyChange(const BigNumber& money) {
    if (TextMoney)
        TextMoney->SetText(fmt::format("<sprite=0> {0}", Common::BigNumberString(money)));
}

void PopupShop::Close() {
    GameActions::Instance().PressButton(ButtonKind::No);
    Hide();
}

void PopupShop::Hide() {
    UIStation::Instance().RemoveAction(UI::Shop);
    GUIBase::Hide();
}

}  // namespace dino
