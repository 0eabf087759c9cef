#include "popups/PopupNoSpace.h"

#include "platform/RectTransform.h"
#include "platform/ui/Button.h"
#include "ui/UIStation.h"

namespace dino {

void PopupNoSpace::PopShow(const PopupArgs&) {
    UIStation::Instance().Show<PopupNoSpace>();
}

void PopupNoSpace::Start() {
    if (ButtonX) ButtonX->AddListener([this] { Close(); });
}

void PopupNoSpace::Show() {
    GUIBase::Show();
    if (RectTransformGroup) ShowPopupScale(*RectTransformGroup);
}

void PopupNoSpace::Hide() {
    // Raised from inside the shop it holds no entry: the shop's entry must stay.
    UIStation& station = UIStation::Instance();
    if (!station.IsOpen(UI::Shop)) station.RemoveAction(UI::NoSpace);
    GUIBase::Hide();
}

void PopupNoSpace::Close() {
    Hide();
}

}  // namespace dino
