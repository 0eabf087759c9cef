#include "popups/PopupQuit.h"

#include "core/GameSystem.h"
#include "platform/Engine.h"
#include "platform/RectTransform.h"
#include "platform/ui/Button.h"

namespace dino {

void PopupQuit::Start() {
    if (ButtonQuit) ButtonQuit->AddListener([this] { Quit(); });
    if (ButtonClose) ButtonClose->AddListener([this] { Close(); });
}

void PopupQuit::Show() {
    GUIBase::Show();
    if (RectTransformGroup) ShowPopupScale(*RectTransformGroup);
}

void PopupQuit::Quit() {
    // The game root's quit saves (and schedules the reminders) before the loop ends.
    GameSystem::Instance().OnApplicationQuit();
    platform::Engine::Get().RequestQuit();
}

}  // namespace dino
