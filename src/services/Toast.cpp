/*
 * Shows one message at a time on its own overlay canvas. Show removes the toast it finds by name,
 * builds the new one and starts a tick that fades it and finally dismisses it.
 */
#include "services/Toast.h"

#include <algorithm>

#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Time.h"
#include "platform/World.h"

namespace dino {

using namespace platform;

Toast& Toast::Show(std::string text) {
    if (GameObject* old = World::Get().Find(ObjectName)) Dismiss(*old);
    GameObject& root = CreateOverlayCanvas(ObjectName, CanvasOrder);
    Toast& toast = root.AddComponent<Toast>();

    GameObject& pill = GameObject::Create("Pill", &root.transform());
    pill.AddComponent<RectTransform>().Place({0.5f, 0.14f}, {0, 0}, {940, 150});
    toast.pill_ = &pill.AddComponent<Image>();
    toast.pill_->SetRaycastTarget(false);  // a message, not a wall: taps go through

    GameObject& label = GameObject::Create("Text", &pill.transform());
    label.AddComponent<RectTransform>().Stretch(30, 10, 30, 10);
    toast.label_ = &label.AddComponent<Text>();
    toast.label_->SetFontSize(42);
    toast.label_->SetText(std::move(text));

    // Needs both pill_ and label_, so it comes after the two are created.
    toast.Paint(1);
    toast.tick_ = Scheduler::Get().EveryUpdate([&toast] { toast.Tick(); }, &root);
    return toast;
}

const std::string& Toast::text() const {
    return label_->text();
}

void Toast::Tick() {
    // Unscaled time lets the toast run out whatever the game's time scale.
    elapsed_ += Time::unscaledDeltaTime();
    const double left = Seconds - elapsed_;
    // Full strength until the last 0.4 s, then a linear fade: at 2.3 s, 0.2 s are left and alpha
    // is 0.5, which Paint turns into 110 for the pill and 127 for the text.
    Paint(left >= FadeSeconds ? 1.0f : static_cast<float>(std::max(0.0, left / FadeSeconds)));
    if (left <= 0) Dismiss(gameObject());
}

void Toast::Paint(float alpha) {
    pill_->SetColor(Color::Bytes(40, 52, 60, static_cast<uint8_t>(220 * alpha)));
    label_->SetColor(Color::Bytes(255, 250, 235, static_cast<uint8_t>(255 * alpha)));
}

void Toast::Dismiss(GameObject& toast) {
    // Renamed first: the next toast must not find this one while it waits to be freed.
    toast.SetName("ToastGone");
    toast.SetActive(false);
    GameObject::Destroy(toast);
}

}  // namespace dino
