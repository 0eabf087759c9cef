#include "popups/PopupQuit.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/IPlatform.h"
#include "platform/RectTransform.h"
#include "platform/ui/Button.h"

namespace dino {

void PopupQuit::Start() {
    if (ButtonQuit) ButtonQuit->AddListener([this] { Quit(); });
    if (ButtonClose) ButtonClose->AddListener([this] { Close(); });
}

void PopupQuit::Show() {
    GUIBase::Show();
    // Where the game cannot be left from inside (a web page opened on its own), only
    // staying is offered, in the middle.
    const bool canLeave = platform::Engine::Get().platform().CanLeave();
    if (ButtonQuit) ButtonQuit->gameObject().SetActive(canLeave);
    if (auto* stay = ButtonClose ? ButtonClose->gameObject().GetComponent<platform::RectTransform>()
                                 : nullptr) {
        if (!stayX_) stayX_ = stay->anchoredPosition().x;
        stay->SetAnchoredPosition({canLeave ? *stayX_ : 0.0f, stay->anchoredPosition().y});
    }
    if (RectTransformGroup) ShowPopupScale(*RectTransformGroup);
}

void PopupQuit::Quit() {
    if (SaveBeforeQuit) SaveBeforeQuit();
    platform::Engine& engine = platform::Engine::Get();
    // A page goes back to where the player came from; should the player come back to
    // it, the game is there without the question.
    if (engine.platform().Leave())
        Close();
    else
        engine.RequestQuit();
}

}  // namespace dino
