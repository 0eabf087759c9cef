#include "ui/CanvasBottom.h"

#include "assets/MusicSystem.h"
#include "assets/PoolSystem.h"
#include "assets/ResourceStation.h"
#include "board/DinosaurCloner.h"
#include "board/PlaceGroup.h"
#include "core/Common.h"
#include "core/GameSystem.h"
#include "data/CloneTable.h"
#include "data/DinosaurTable.h"
#include "economy/ValueSystem.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "popups/PopupNoSpace.h"
#include "popups/PopupShop.h"
#include "save/PlayerDataSystem.h"
#include "tutorial/MainBtmTutorialState.h"
#include "tutorial/TutorialSystem.h"
#include "ui/DpiPlacement.h"
#include "ui/DpiSystem.h"
#include "ui/UIStation.h"

namespace dino {

void MainBtmNormalState::Buying() {
    canvasBottom.BuyLvMin();
}
void MainBtmNormalState::RefreshCanBuy() {
    canvasBottom.RefreshCanBuy();
}

void CanvasBottom::Awake() {
    ValueSystem::Instance().RegisterMoney(this);
}

void CanvasBottom::Start() {
    DpiSystem::Instance().Register(this);
    if (ButtonBuyLvMin) ButtonBuyLvMin->AddListener([this] { BuyClick(); });
    if (ButtonShop) ButtonShop->AddListener([this] { Shop(); });
    ShowTip(false);
    SetTutorial();
}

void CanvasBottom::OnDestroy() {
    DpiSystem::UnRegisterIfAlive(this);
    if (ValueSystem::HasInstance()) ValueSystem::Instance().UnRegisterMoney(this);
}

void CanvasBottom::UpdateDPI(const DpiValue& v) {
    SetAnchoredY(RectTransformBuyLvMin, v.BottomButtonY);
    SetAnchoredY(RectTransformShop, v.BottomButtonY);
}

void CanvasBottom::SetTutorial() {
    TutorialSystem& tutorial = TutorialSystem::Instance();
    if (tutorial.HadTip(FeatureTip::DragToTrack2)) {
        SetState(std::make_unique<MainBtmNormalState>(*this));
    } else {
        for (const FeatureTip tip : {FeatureTip::ClickBuy1st, FeatureTip::ClickBuy2nd})
            tutorial.SetAction(tip, [this, tip] {
                const platform::Vec2 button = BuyButtonPos();
                const platform::Vec3 at{button.x + 1.5f, button.y - 1};
                TutorialSystem::Instance().ShowTip(tip, at, nullptr, true);
            });
        SetState(std::make_unique<MainBtmTutorialState>(*this));
    }
    tutorial.SetPolling(FeatureTip::OpenShop, [this] { FingerShop(); });
}

void CanvasBottom::FingerShop() {
    TutorialSystem& tutorial = TutorialSystem::Instance();
    if (!tutorial.HadTip(FeatureTip::DinosaurLv6) || RectTransformShop == nullptr) return;
    // The button may not be shown yet, and a hidden button has no place on the screen.
    ActiveButtons();
    const platform::Vec2 shop = WorldPos(RectTransformShop->gameObject());
    tutorial.ShowTip(FeatureTip::OpenShop, platform::Vec3{shop.x + 1, shop.y - 1}, nullptr, true);
}

void CanvasBottom::Init() {
    RefreshMinLvCost();
    if (state_) state_->RefreshCanBuy();
}

void CanvasBottom::OnMoneyChange(const BigNumber&) {
    RefreshMinLvCost();
    if (state_) state_->RefreshCanBuy();
}

std::optional<std::string> CanvasBottom::DEFAULT_BUY_DINOSAUR() const {
    ResourceStation& station = ResourceStation::Instance();
    const auto* dinosaurs = station.LoadJson<DinosaurTable>();
    const auto* clones = station.LoadJson<CloneTable>();
    if (!dinosaurs || !clones) return std::nullopt;
    const int level = dinosaurs->Level(PlayerDataSystem::Instance().GetMaxDinosaur());
    const int min = clones->Min(std::to_string(level));
    return dinosaurs->LevelToID(GameSystem::Instance().NowStage(), min);
}

void CanvasBottom::RefreshMinLvCost() {
    const auto id = DEFAULT_BUY_DINOSAUR();
    if (!id) return;
    const auto cost = PlayerDataSystem::Instance().GetNewCost(*id);
    if (!cost) return;
    MinLvCost = *cost;
    if (TextLvMinCost) TextLvMinCost->SetText(Common::BigNumberString(MinLvCost));
}

void CanvasBottom::RefreshCanBuy() {
    if (ButtonBuyLvMin)
        ButtonBuyLvMin->SetInteractable(ValueSystem::Instance().Money() >= MinLvCost);
}

void CanvasBottom::BuyClick() {
    if (GameSystem::Instance().IsDragDinosaur) return;
    const auto* board = platform::World::Get().FindObjectOfType<PlaceGroup>();
    if (board && board->IsFull()) {
        UIStation::Instance().AddToLine(UI::NoSpace, {&PopupNoSpace::PopShow, {}});
        return;
    }
    if (state_) state_->Buying();
}

void CanvasBottom::BuyLvMin() {
    if (ValueSystem::Instance().Money() < MinLvCost) return;
    const auto id = DEFAULT_BUY_DINOSAUR();
    if (!id) return;
    auto* cloner = platform::World::Get().FindObjectOfType<DinosaurCloner>();
    if (!cloner) return;
    if (TransformButtonBuyLvMin)
        if (auto* effect = PoolSystem::Instance().GetInstance(Bundle::Particle, "ParticleBuyEffect",
                                                              FileExtension::Template, nullptr))
            effect->transform().SetPosition(BuyButtonPos());
    cloner->BuyLvMinDinosaur();
    PlayerDataSystem::Instance().AddDinosaurBuyStateTimes(*id);
    ValueSystem::Instance().MinusMoney(MinLvCost);
    RefreshMinLvCost();
}

void CanvasBottom::BuyLvMinTutorial(int placeIndex) {
    if (ValueSystem::Instance().Money() < MinLvCost) return;
    const auto id = DEFAULT_BUY_DINOSAUR();
    if (!id) return;
    auto* cloner = platform::World::Get().FindObjectOfType<DinosaurCloner>();
    if (!cloner) return;
    if (TransformButtonBuyLvMin)
        if (auto* effect = PoolSystem::Instance().GetInstance(Bundle::Particle, "ParticleBuyEffect",
                                                              FileExtension::Template, nullptr))
            effect->transform().SetPosition(BuyButtonPos());
    cloner->TutorialCloneDinosaur(*id, placeIndex);
    PlayerDataSystem::Instance().AddDinosaurBuyStateTimes(*id);
    ValueSystem::Instance().MinusMoney(MinLvCost);
    RefreshMinLvCost();
}

void CanvasBottom::Shop() {
    if (GameSystem::Instance().IsDragDinosaur) return;
    MusicSystem::Instance().PlaySound(SoundName::ButtonYes);
    ShowTip(false);
    UIStation::Instance().AddToLine(UI::Shop, {&PopupShop::PopShow, {}});
}

void CanvasBottom::ShowTip(bool show) {
    if (ShopTip) ShopTip->SetActive(show);
}

platform::Vec2 CanvasBottom::BuyButtonPos() const {
    return TransformButtonBuyLvMin ? WorldPos(TransformButtonBuyLvMin->gameObject())
                                   : platform::Vec2{};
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

void CanvasBottom::ActiveButtons() {
    const TutorialSystem& tutorial = TutorialSystem::Instance();
    if (RectTransformShop)
        RectTransformShop->gameObject().SetActive(tutorial.HadTip(FeatureTip::DinosaurLv6));
    if (tutorial.HadTip(FeatureTip::DragToTrack2))
        SetState(std::make_unique<MainBtmNormalState>(*this));
}

void CanvasBottom::SetState(std::unique_ptr<CanvasBottomState> state) {
    // The same kind of state stays: only a different one replaces it.
    if (state_ && state && typeid(*state_) == typeid(*state)) return;
    state_ = std::move(state);
}

}  // namespace dino
