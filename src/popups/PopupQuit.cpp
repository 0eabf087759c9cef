#include "popups/PopupQuit.h"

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
    if (SaveBeforeQuit) SaveBeforeQuit();
    platform::Engine::Get().RequestQuit();
}

}  // namespace dino
