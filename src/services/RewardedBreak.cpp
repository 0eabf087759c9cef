/*
 * Draws a rewarded break on its own overlay canvas, counts down, reports the reward and closes
 * itself after a further pause. Open stores the timing and events before Build, which already
 * shows the first countdown text, and then runs Tick on every update. The timed end, the close
 * button, Abandon and destruction from outside all end in Finish, with closed_ guarding against a
 * second close. Closing before the countdown is over gives no reward.
 */
#include "services/RewardedBreak.h"

#include <fmt/format.h>

#include <cmath>

#include "assets/SpriteHolder.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Time.h"

namespace dino {

using namespace platform;

namespace {

// Taps on the close button.
class BreakCloseButton : public Behaviour, public IPointerHandler {
public:
    RewardedBreak* owner = nullptr;
    void OnPointerClick(PointerEventData&) override {
        if (owner) owner->Close();
    }
};

GameObject& UiObject(const char* name, Transform& parent, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject& o = GameObject::Create(name, &parent);
    o.AddComponent<RectTransform>().Place(anchor, position, size);
    return o;
}

Text& AddText(GameObject& o, float size, Color color) {
    Text& text = o.AddComponent<Text>();
    text.SetFontSize(size);
    text.SetColor(color);
    return text;
}

}  // namespace

// The caller does not own the result: Close destroys its game object, so a kept pointer must be
// dropped by the time onClose arrives.
RewardedBreak& RewardedBreak::Open(const Timing& timing, Event onReward, Event onClose) {
    GameObject& root = CreateOverlayCanvas(ObjectName, CanvasOrder);
    // Has to be added before Build, which fetches it and dereferences it unchecked.
    root.AddComponent<SpriteHolder>();
    RewardedBreak& b = root.AddComponent<RewardedBreak>();
    b.timing_ = timing;
    b.onReward_ = std::move(onReward);
    b.onClose_ = std::move(onClose);
    b.Build();
    b.tick_ = Scheduler::Get().EveryUpdate([&b] { b.Tick(); }, &root);
    return b;
}

void RewardedBreak::Build() {
    Transform& root = transform();
    auto& sprites = *gameObject().GetComponent<SpriteHolder>();

    GameObject& backdrop = GameObject::Create("Backdrop", &root);
    backdrop.AddComponent<RectTransform>().Stretch();
    backdrop.AddComponent<Image>().SetColor(Color::Bytes(24, 58, 66));  // blocks every touch below

    GameObject& stage = UiObject("Stage", root, {0.5f, 0.55f}, {0, 0}, {900, 1100});
    auto& stageImage = stage.AddComponent<Image>();
    stageImage.SetSprite(sprites.Load("sprites/ui/Panel.svg"));
    // A flat colour replaces missing art, here and for the bar and the close button, so the break
    // stays usable without its sprites.
    if (!stageImage.sprite()) stageImage.SetColor(Color::Bytes(250, 238, 210));

    runFrames_[0] = sprites.Load("atlases/DinosaurSpriteAtlas/Dino01_Run1.svg", {0.5f, 0});
    runFrames_[1] = sprites.Load("atlases/DinosaurSpriteAtlas/Dino01_Run2.svg", {0.5f, 0});
    GameObject& runner = UiObject("Runner", stage.transform(), {0.5f, 0.35f}, {0, 0}, {360, 360});
    runner_ = &runner.AddComponent<Image>();
    runner_->SetPreserveAspect(true);
    runner_->SetRaycastTarget(false);
    runner_->SetSprite(runFrames_[0]);
    if (!runFrames_[0]) runner.SetActive(false);

    GameObject& title = UiObject("Title", stage.transform(), {0.5f, 0.86f}, {0, 0}, {800, 120});
    AddText(title, 72, Color::Bytes(92, 58, 34)).SetText("Dino Laps presents");

    GameObject& count =
        UiObject("Countdown", stage.transform(), {0.5f, 0.12f}, {0, 40}, {800, 100});
    countdown_ = &AddText(count, 60, Color::Bytes(92, 58, 34));

    GameObject& bar = UiObject("Bar", stage.transform(), {0.5f, 0.12f}, {0, -50}, {640, 60});
    auto& barBack = bar.AddComponent<Image>();
    barBack.SetSprite(sprites.Load("sprites/ui/ExpBar_Back.svg"));
    if (!barBack.sprite()) barBack.SetColor(Color::Bytes(120, 90, 60));
    barBack.SetRaycastTarget(false);
    GameObject& fill = GameObject::Create("Fill", &bar.transform());
    fill.AddComponent<RectTransform>().Stretch();
    fill_ = &fill.AddComponent<Image>();
    fill_->SetSprite(sprites.Load("sprites/ui/ExpBar_Fill.svg"));
    if (!fill_->sprite()) fill_->SetColor(Color::Bytes(255, 196, 40));
    fill_->SetRaycastTarget(false);
    fill_->SetFillAmount(0);

    GameObject& close = UiObject(CloseButtonName, root, {1, 1}, {-110, -150}, {140, 140});
    auto& closeImage = close.AddComponent<Image>();
    closeImage.SetSprite(sprites.Load("sprites/ui/Button_Close.svg"));
    if (!closeImage.sprite()) closeImage.SetColor(Color::Bytes(230, 80, 60));
    close.AddComponent<BreakCloseButton>().owner = this;

    // Puts up the first text before any Tick has run.
    ShowSeconds(static_cast<int>(std::ceil(timing_.countdownSeconds)));
}

void RewardedBreak::Tick() {
    if (closed_) return;
    // Unscaled time keeps the countdown running while the game's time scale is slowed or zero.
    elapsed_ += Time::unscaledDeltaTime();
    // A countdown of zero or less counts as complete, which avoids dividing by zero; the first
    // Tick then grants the reward.
    const double t =
        timing_.countdownSeconds > 0 ? std::min(1.0, elapsed_ / timing_.countdownSeconds) : 1.0;
    fill_->SetFillAmount(static_cast<float>(t));
    // The runner crosses the stage with a two-frame gait and a little bob.
    if (runner_) {
        auto* rect = runner_->gameObject().GetComponent<RectTransform>();
        // One crossing takes 2.5 s, from x = -330 to 330, and then starts over: at 1.25 s phase is
        // 0.5 and x is 0. The bob stays between 0 and 18, and the gait changes frame eight times a
        // second.
        const float phase = static_cast<float>(std::fmod(elapsed_, 2.5) / 2.5);
        const float bob = std::fabs(std::sin(static_cast<float>(elapsed_) * 12.0f)) * 18.0f;
        rect->SetAnchoredPosition({-330.0f + 660.0f * phase, bob});
        const int frame = static_cast<int>(elapsed_ * 8.0) % 2;
        if (runFrames_[frame]) runner_->SetSprite(runFrames_[frame]);
    }
    if (!rewarded_) {
        // Rounding up keeps a started second on display: with 4.2 s left it shows 5, and 0 appears
        // only once the time is up.
        ShowSeconds(static_cast<int>(std::ceil(timing_.countdownSeconds - elapsed_)));
        if (elapsed_ < timing_.countdownSeconds) return;
        // Set before the callback so that the reward is reported once. The return leaves the
        // members alone after onReward_, which may have closed the break, and puts the closing
        // test off to a later Tick even when endSeconds is 0.
        rewarded_ = true;
        countdown_->SetText("Reward earned!");
        if (onReward_) onReward_();
        return;
    }
    if (elapsed_ >= timing_.countdownSeconds + timing_.endSeconds) Close();
}

void RewardedBreak::ShowSeconds(int seconds) {
    // A long frame can overshoot: 6.5 s elapsed of 5 gives ceil(-1.5) = -1, shown as 0.
    if (seconds < 0) seconds = 0;
    if (seconds == shownSeconds_) return;  // one new text per second, not per frame
    shownSeconds_ = seconds;
    countdown_->SetText(fmt::format("Reward in {0} s", seconds));
}

// The canvas is hidden at once and handed over for destruction before Finish, so onClose runs with
// the break already off screen.
void RewardedBreak::Close() {
    if (closed_) return;
    gameObject().SetActive(false);
    GameObject::Destroy(gameObject());
    Finish();
}

void RewardedBreak::Finish() {
    // Marked closed before onClose runs, so a Close or Tick reached from the callback returns at
    // once.
    closed_ = true;
    tick_.Dispose();
    // Moved to a local so that the running callback does not live in a member of an object being
    // torn down.
    Event onClose = std::move(onClose_);
    onReward_ = nullptr;
    if (onClose) onClose();
}

// Ends the break silently: both events are cleared before Close, so Finish has nothing to call.
void RewardedBreak::Abandon() {
    onReward_ = nullptr;
    onClose_ = nullptr;
    Close();
}

void RewardedBreak::OnDestroy() {
    // Taken down from outside (a scene change): the showing ends as a close.
    if (!closed_) Finish();
}

}  // namespace dino
