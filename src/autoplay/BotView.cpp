/*
 * Turns the live game into plain fields a bot can decide on, with screen points for its targets.
 * Refresh gathers them in one pass: places first, then the track, the main buttons, the tutorial,
 * the popup and the bonus object. BoardFull and Sight work from those stored fields alone, so
 * their answers are as fresh as the last Refresh that returned true. LookAtPopup finds the popup
 * to deal with, and PickPopupButton chooses its button by words in the object's name.
 */
#include "autoplay/BotView.h"

#include "app/GameSystem.h"
#include "assets/ResourceStation.h"
#include "board/Box.h"
#include "board/Place.h"
#include "board/PlaceGroup.h"
#include "board/SellGroup.h"
#include "core/Common.h"
#include "data/DinosaurTable.h"
#include "dinosaur/Dinosaur.h"
#include "platform/BoxCollider2D.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "save/PlayerDataSystem.h"
#include "services/RewardedBreak.h"
#include "track/DinosaurRunGroup.h"
#include "tutorial/TutorialSystem.h"
#include "ui/CanvasBottom.h"
#include "ui/CanvasBottomLeft.h"
#include "ui/CanvasMain.h"
#include "ui/GUIBase.h"
#include "ui/UIStation.h"

namespace dino::autoplay {

using platform::Vec2;
using platform::Vec3;

namespace {

constexpr std::string_view BonusName = "BonusObject";

bool Contains(std::string_view text, std::string_view word) {
    return text.find(word) != std::string_view::npos;
}

bool IsIdle(DinosaurState s) {
    return s == DinosaurState::Idle;
}
bool IsRunning(DinosaurState s) {
    return s == DinosaurState::Running;
}

// Null when the stage has no saved entry or the entry names no highest kind. Otherwise the pointer
// leads into the save data itself, so use it at once and do not keep it.
const std::string* MaxDinosaur(int stage) {
    const PlayerData& data = PlayerDataSystem::Instance().Data();
    const auto it = data.SceneDatas.find(stage);
    if (it == data.SceneDatas.end() || !it->second.MaxDinosaur) return nullptr;
    return &*it->second.MaxDinosaur;
}

}  // namespace

BotView::BotView(platform::Engine& engine) : engine_(engine) {
    buttons_.reserve(32);
}

// Without a main camera the world's x and y pass through unchanged.
Vec2 BotView::Screen(Vec3 world) const {
    const platform::Camera* camera = platform::Camera::main();
    return camera ? camera->WorldToScreenPoint(world) : world.XY();
}

// A missing, inactive or disabled button gives the default view, which is not shown. An active
// button that is not interactable still gets its screen point, so test shown before using the
// point.
ButtonView BotView::Look(const platform::Button* button) {
    ButtonView view;
    if (!button || !button->gameObject().activeInHierarchy() || !button->isActiveAndEnabled())
        return view;
    view.shown = button->interactable();
    view.screen = engine_.ui().ScreenRect(button->gameObject()).Center();
    return view;
}

// Needs a Refresh first: with placeCount at 0 the loop does not run and the answer is true.
bool BotView::BoardFull() const {
    for (int i = 0; i < placeCount; ++i) {
        const PlaceView& p = places[static_cast<size_t>(i)];
        if (!p.dinosaur && !p.box) return false;
    }
    return true;
}

// Copies the last look without reading the game again. The dinosaur pointer becomes a flag and the
// screen points are left out, so the result holds no pointer into the scene.
simulation::BotSight BotView::Sight() const {
    simulation::BotSight sight;
    sight.placeCount = placeCount;
    for (int i = 0; i < placeCount; ++i) {
        const PlaceView& p = places[static_cast<size_t>(i)];
        sight.places[static_cast<size_t>(i)] = {.kind = p.kind,
                                                .level = p.level,
                                                .dinosaur = p.dinosaur != nullptr,
                                                .canMerge = p.canMerge,
                                                .idle = p.idle,
                                                .running = p.running,
                                                .box = p.box,
                                                .isMax = p.isMax};
    }
    sight.runners = runners;
    sight.runnerSlots = runnerSlots;
    sight.holding = holding;
    sight.settled = settled;
    sight.buyOffered = buy.shown;
    sight.speedUpOffered = speedUp.shown;
    sight.speedUpRunning = speedUpRunning;
    sight.popupOpen = popupOpen;
    sight.popupButton = popupButton.shown;
    sight.adShowing = adShowing;
    sight.bonusShown = bonus.shown;
    sight.lesson = lesson;
    sight.tutorialDone = tutorialDone;
    sight.saleLessonPlace = saleLessonPlace;
    return sight;
}

// On false the public fields keep what the former look stored, so check the result before reading
// them. The table and the canvas are looked up until found and then kept.
bool BotView::Refresh(bool wantAds) {
    if (!GameSystem::HasInstance()) return false;
    GameSystem& root = GameSystem::Instance();
    if (root.startupStep() < 6 || !root.scene().board || !root.scene().runners ||
        !root.scene().sell)
        return false;
    if (!table_) table_ = ResourceStation::Instance().LoadJson<DinosaurTable>();
    if (!canvas_) {
        platform::GameObject* canvas = platform::World::Get().Find("CanvasMain");
        canvas_ = canvas ? canvas->GetComponent<CanvasMain>() : nullptr;
    }
    if (!table_ || !canvas_) return false;
    // Must come before the first Look, which takes its screen points from the same ui().
    engine_.ui().Build(engine_.renderer().OutputSize());

    const std::string* maxKind = MaxDinosaur(Common::NowStage());
    const auto& boardPlaces = root.scene().board->Places;
    // Places beyond MaxPlaces are not looked at, which keeps the index inside the fixed array.
    placeCount = std::min(static_cast<int>(boardPlaces.size()), MaxPlaces);
    settled = !root.scene().board->IsDragDinosaur;
    holding = root.scene().board->IsDragDinosaur;
    for (int i = 0; i < placeCount; ++i) {
        const Place& place = *boardPlaces[static_cast<size_t>(i)];
        PlaceView& view = places[static_cast<size_t>(i)];
        // Starts from defaults, so a place that has been emptied does not keep its former
        // dinosaur.
        view = PlaceView{};
        view.screen = Screen(place.transform().position());
        if (const Box* box = place.Box) {
            const BoxState s = box->StateNow();
            view.box = s == BoxState::Idle;
            // Inside this loop settled can only turn false. With an idle dinosaur, a box not yet
            // Idle and a running dinosaur, the box makes it false and the last place cannot bring
            // it back.
            settled = settled && view.box;
        }
        if (const Dinosaur* d = place.Dinosaur) {
            const DinosaurState s = d->GetNowState();
            view.dinosaur = d;
            view.kind = d->ID;
            view.idle = IsIdle(s);
            view.running = IsRunning(s);
            settled = settled && (view.idle || view.running);
            // An empty kind is not looked up in the table and keeps level 0 with canMerge and
            // isMax false.
            if (!view.kind.empty()) {
                view.level = table_->Level(view.kind);
                view.canMerge = !table_->NextKind(view.kind).empty();
                view.isMax = maxKind && *maxKind == view.kind;
            }
        }
    }

    const DinosaurRunGroup& track = *root.scene().runners;
    runners = track.NowRunPlaceCount();
    runnerSlots = track.CanRunPlaceCount();
    // Aims at the middle of the track's check range, or at the track's own position when it has no
    // such collider.
    trackScreen =
        Screen(track.BoxCollider2DCheckRange ? track.BoxCollider2DCheckRange->bounds().center
                                             : track.transform().position());
    sellScreen = Screen(root.scene().sell->SellPos());

    buy = Look(canvas_->CanvasBottom ? canvas_->CanvasBottom->ButtonBuyLvMin : nullptr);
    const CanvasBottomLeft* left = canvas_->CanvasBottomLeft;
    speedUp = Look(left ? left->ButtonSpeedUp : nullptr);
    speedUpRunning =
        left && left->TextSpeedUpTime && left->TextSpeedUpTime->gameObject().activeInHierarchy();

    const TutorialSystem& tutorial = TutorialSystem::Instance();
    lesson = tutorial.CurrentTip();
    tutorialDone = tutorial.HadTip(FeatureTip::DragToTrack2);
    toSell = tutorial.IsTeachingSale() ? tutorial.DinosaurToSell() : nullptr;
    // Stays -1 when no sale is being taught, or when the dinosaur to sell stands on none of the
    // places looked at.
    saleLessonPlace = -1;
    for (int i = 0; toSell && i < placeCount; ++i)
        if (places[static_cast<size_t>(i)].dinosaur == toSell) saleLessonPlace = i;

    adShowing = platform::World::Get().Find(RewardedBreak::ObjectName) != nullptr;
    LookAtPopup(wantAds);

    bonus = ButtonView{};
    if (const platform::GameObject* runner = platform::World::Get().Find(BonusName)) {
        bonus.shown = true;
        bonus.screen = Screen(runner->transform().position());
    }
    return true;
}

void BotView::LookAtPopup(bool wantAds) {
    popupOpen = false;
    popupButton = ButtonView{};
    if (!UIStation::HasInstance()) return;
    const platform::RectTransform* layer = UIStation::Instance().enableLayer();
    if (!layer) return;
    const auto& open = layer->transform().children();
    // Walks the children from last to first and stops at the first active one with a GUIBase. With
    // children A, B and C where C is inactive, B is taken. popupOpen can be true while popupButton
    // is not shown, when no button name fits.
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        platform::GameObject& popup = (*it)->gameObject();
        if (!popup.activeInHierarchy() || !popup.GetComponent<GUIBase>()) continue;
        popupOpen = true;
        buttons_.clear();
        popup.GetComponentsInChildren(buttons_);
        popupButton = Look(PickPopupButton(wantAds));
        return;
    }
}

// The word loop is the outer one, so the order of the words beats the order of the buttons: with
// buttons named GetGift and ButtonX, ButtonX wins because its word comes first. Matching is by
// case-sensitive part of the name.
const platform::Button* BotView::PickPopupButton(bool wantAds) const {
    auto usable = [](const platform::Button* b) {
        if (!b->interactable() || !b->gameObject().activeInHierarchy()) return false;
        // These words overrule the wanted ones: a name holding both Close and Rate is refused.
        for (std::string_view word : NeverPress)
            if (Contains(b->gameObject().name(), word)) return false;
        return true;
    };
    if (wantAds)
        for (std::string_view word : AdButtonWords)
            for (const platform::Button* b : buttons_)
                if (usable(b) && Contains(b->gameObject().name(), word)) return b;
    // Also reached when ads are wanted but no usable ad button was found.
    for (std::string_view word : CloseButtonWords)
        for (const platform::Button* b : buttons_)
            if (usable(b) && Contains(b->gameObject().name(), word)) return b;
    return nullptr;
}

}  // namespace dino::autoplay
