/*
 * Runs the main screen's buy and shop buttons: it keeps the price and the buy button's state
 * current, turns presses into GameActions requests and gives the tutorial the positions its finger
 * points at. A money change, a purchase and a new kind of dinosaur all lead to the same two
 * refreshes, price first, then availability. Both ask GameActions::QueryBuy, so no buying rule is
 * repeated here. While the tutorial teaches buying, TutorialRules decides instead whether a press
 * counts.
 */
#include "ui/CanvasBottom.h"

#include "actions/GameActions.h"
#include "board/PlaceGroup.h"
#include "core/Common.h"
#include "core/DpiSystem.h"
#include "economy/ValueSystem.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "save/PlayerDataSystem.h"
#include "tutorial/FingerClick.h"
#include "tutorial/TutorialRules.h"
#include "tutorial/TutorialSystem.h"
#include "ui/DpiPlacement.h"

namespace dino {

void CanvasBottom::Awake() {
    ValueSystem::Instance().RegisterMoney(this);
    GameSettings::Register(this);
}

// The price itself has not changed, so the stored MinLvCost is formatted again without a new
// query.
void CanvasBottom::OnTextSettingsChange() {
    if (TextLvMinCost) TextLvMinCost->SetText(Common::BigNumberString(MinLvCost));
}

void CanvasBottom::Start() {
    DpiSystem::Instance().Register(this);
    if (ButtonBuyLvMin) ButtonBuyLvMin->AddListener([this] { BuyClick(); });
    if (ButtonShop) ButtonShop->AddListener([this] { Shop(); });
    ShowTip(false);
    SetTutorial();
    GameEvents& events = GameActions::Instance().events();
    // Both tickets are kept because OnDestroy needs them to unsubscribe.
    boughtTicket_ =
        events.Subscribe(GameEventType::DinosaurBought, [this](const GameEvent&) { Init(); });
    newKindTicket_ =
        events.Subscribe(GameEventType::NewDinosaurFound, [this](const GameEvent&) { Init(); });
}

void CanvasBottom::OnDestroy() {
    // The event handlers capture this, so they must be gone before the component is. HasInstance
    // comes first so that teardown does not reach for a singleton that no longer exists.
    if (GameActions::HasInstance()) {
        GameActions::Instance().events().Unsubscribe(boughtTicket_);
        GameActions::Instance().events().Unsubscribe(newKindTicket_);
    }
    DpiSystem::UnRegisterIfAlive(this);
    GameSettings::UnRegister(this);
    if (ValueSystem::HasInstance()) ValueSystem::Instance().UnRegisterMoney(this);
}

void CanvasBottom::UpdateDPI(const DpiValue& v) {
    SetAnchoredY(RectTransformBuyLvMin, v.BottomButtonY);
    SetAnchoredY(RectTransformShop, v.BottomButtonY);
}

// The two buying lessons get their actions only while DragToTrack2 is not done; the shop tip is
// polled in either case. The lambda calls BuyFingerPos when the tip runs, not at registration, so
// the position follows the layout of that moment.
void CanvasBottom::SetTutorial() {
    TutorialSystem& tutorial = TutorialSystem::Instance();
    if (!tutorial.HadTip(FeatureTip::DragToTrack2)) {
        for (const FeatureTip tip : {FeatureTip::ClickBuy1st, FeatureTip::ClickBuy2nd})
            tutorial.SetAction(tip, [this, tip] {
                TutorialSystem::Instance().ShowTip(tip, BuyFingerPos(), nullptr, true);
            });
    }
    tutorial.SetPolling(FeatureTip::OpenShop, [this] { FingerShop(); });
}

void CanvasBottom::FingerShop() {
    TutorialSystem& tutorial = TutorialSystem::Instance();
    if (!tutorial.HadTip(FeatureTip::DinosaurLv6) || RectTransformShop == nullptr) return;
    // The button may not be shown yet, and a hidden button has no place on the screen.
    ActiveButtons();
    const platform::Vec2 shop = WorldPos(RectTransformShop->gameObject());
    // The finger stands one world unit right of and one below the button's centre: a centre at (2,
    // -4) gives (3, -5).
    tutorial.ShowTip(FeatureTip::OpenShop, platform::Vec3{shop.x + 1, shop.y - 1}, nullptr, true);
}

void CanvasBottom::Init() {
    RefreshMinLvCost();
    RefreshCanBuy();
}

// The amount passed in is not used, as both refreshes query GameActions themselves.
void CanvasBottom::OnMoneyChange(const BigNumber&) {
    RefreshMinLvCost();
    RefreshCanBuy();
}

bool CanvasBottom::IsTeaching() const {
    return TutorialRules(TutorialSystem::Instance()).BuyButtonTeaches();
}

// An empty id or a cost of zero or less leaves the last price in MinLvCost and on the label.
void CanvasBottom::RefreshMinLvCost() {
    GameActions& actions = GameActions::Instance();
    const std::string id = actions.DEFAULT_BUY_DINOSAUR();
    if (id.empty()) return;
    // The price the purchase will charge, asked of the purchase itself.
    const BigNumber cost = actions.QueryBuy(id, BuySource::Button).Cost;
    if (cost <= BigNumber(0)) return;
    MinLvCost = cost;
    if (TextLvMinCost) TextLvMinCost->SetText(Common::BigNumberString(MinLvCost));
}

// During the buying lessons this returns early, so the result of QueryBuy does not switch off the
// button being taught.
void CanvasBottom::RefreshCanBuy() {
    if (ButtonBuyLvMin == nullptr || IsTeaching()) return;
    GameActions& actions = GameActions::Instance();
    ButtonBuyLvMin->SetInteractable(
        actions.QueryBuy(actions.DEFAULT_BUY_DINOSAUR(), BuySource::Button).Offered());
}

// The teaching state is read once, so the check and the chosen BuySource agree for the whole
// press. During a lesson, a press is dropped unless LessonBuysNow allows it.
void CanvasBottom::BuyClick() {
    const bool teaching = IsTeaching();
    if (teaching && !TutorialRules(TutorialSystem::Instance()).LessonBuysNow()) return;
    GameActions& actions = GameActions::Instance();
    const platform::Vec2 at = BuyButtonPos();
    actions.Buy(actions.DEFAULT_BUY_DINOSAUR(), teaching ? BuySource::Tutorial : BuySource::Button,
                {at.x, at.y, 0});
}

void CanvasBottom::Shop() {
    if (Board && Board->IsDragDinosaur) return;
    GameActions& actions = GameActions::Instance();
    actions.PressButton(ButtonKind::Yes);
    ShowTip(false);
    actions.RequestPopup(PopupKind::Shop);
}

void CanvasBottom::ShowTip(bool show) {
    if (ShopTip) ShopTip->SetActive(show);
}

platform::Vec2 CanvasBottom::BuyButtonPos() const {
    return TransformButtonBuyLvMin ? WorldPos(TransformButtonBuyLvMin->gameObject())
                                   : platform::Vec2{};
}

platform::Vec3 CanvasBottom::BuyFingerPos() const {
    TutorialSystem& tutorial = TutorialSystem::Instance();
    // CheckFinger must run before the pointer is read. If the button, finger or camera is still
    // missing, the result is the zero vector.
    tutorial.CheckFinger();
    const FingerClick* finger = tutorial.Finger();
    platform::Camera* camera = platform::Camera::main();
    if (!TransformButtonBuyLvMin || !finger || !camera) return {};
    // The fingertip touches the button's lower edge under the egg at its left end: the
    // hand hangs below the button and leaves the label and the price to be read.
    platform::UiLayout& ui = platform::Engine::Get().ui();
    // The layout is built for the current output size before any ScreenRect is read from it.
    ui.Build(platform::Engine::Get().renderer().OutputSize());
    const platform::GameObject& button = TransformButtonBuyLvMin->gameObject();
    const platform::Rect r = ui.ScreenRect(button);
    // A fifth of the width is the fallback: with x 100 and width 300 it gives 160. A child named
    // "Icon" replaces it with its own centre.
    float x = r.x + r.w / 5;
    for (const platform::Transform* child : TransformButtonBuyLvMin->children())
        if (child->gameObject().name() == "Icon") x = ui.ScreenRect(child->gameObject()).Center().x;
    const platform::Vec3 tip = camera->ScreenToWorldPoint({x, r.y + r.h * 0.97f});
    // Subtracting TipOffset turns the place of the fingertip into the place of the finger object:
    // a tip at (1, -4) with offset (-0.5, 1) gives (1.5, -5).
    return {tip.x - finger->TipOffset.x, tip.y - finger->TipOffset.y, 0};
}

platform::Vec2 CanvasBottom::WorldPos(const platform::GameObject& button) {
    // UI lives in screen space: the world point is the one under the button's centre.
    platform::Camera* camera = platform::Camera::main();
    if (!camera) return {};
    platform::UiLayout& ui = platform::Engine::Get().ui();
    ui.Build(platform::Engine::Get().renderer().OutputSize());
    const platform::Rect r = ui.ScreenRect(button);
    return camera->ScreenToWorldPoint(r.Center()).XY();
}

// The shop button stays hidden until DinosaurLv6 is done. FingerShop relies on this call before it
// measures the button.
void CanvasBottom::ActiveButtons() {
    const TutorialSystem& tutorial = TutorialSystem::Instance();
    if (RectTransformShop)
        RectTransformShop->gameObject().SetActive(tutorial.HadTip(FeatureTip::DinosaurLv6));
    RefreshCanBuy();
}

}  // namespace dino
