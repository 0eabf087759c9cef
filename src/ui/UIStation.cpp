/*
 * Runs the popup root: Awake finds the two layers and the scaler and creates the queue, DPI
 * changes reach the scaler, and popups are closed by id or by the escape action. Hiding and
 * escaping look at live popups first; the path helpers walk the transform tree by name.
 */
#include "ui/UIStation.h"

#include "core/DpiSystem.h"
#include "platform/Canvas.h"

namespace dino {

using platform::Log;

void UIStation::Awake() {
    enableCanvas = gameObject().GetComponent<platform::RectTransform>();
    if (platform::Transform* disable = transform().Find("Disable"))
        disableCanvas = disable->gameObject().GetComponent<platform::RectTransform>();
    // Fetched before registering, so the scaler is in place whenever UpdateDPI arrives.
    canvasScaler = gameObject().GetComponent<platform::CanvasScaler>();
    uiLineUp = std::make_unique<UiLineUp>(&gameObject());
    DpiSystem::Instance().Register(this);
}

void UIStation::OnDestroy() {
    DpiSystem::UnRegisterIfAlive(this);
}

void UIStation::UpdateDPI(const DpiValue& dpiValue) {
    if (canvasScaler) canvasScaler->SetReferenceResolution(dpiValue.Resolutions);
}

platform::GameObject* UIStation::LoadElement(std::string_view name, platform::Transform* parent) {
    return ResourceStation::Instance().LoadInstance(Bundle::Element, name, parent);
}

bool UIStation::IsOpen(UI ui) const {
    auto it = collection.find(ui);
    return it != collection.end() && it->second->IsOpen();
}

// An id that is not open may still be waiting in the queue, so its entry is dropped there instead.
void UIStation::Hide(UI ui) {
    auto it = collection.find(ui);
    if (it != collection.end() && it->second->IsOpen())
        it->second->Hide();
    else
        RemoveAction(ui);
}

bool UIStation::EscapeDo() {
    std::vector<GUIBase*> popups;
    gameObject().GetComponentsInChildren(popups);
    // Walks backwards because the topmost popup is the last one found; closed ones are skipped.
    for (auto it = popups.rbegin(); it != popups.rend(); ++it) {
        if (!(*it)->IsOpen()) continue;
        (*it)->EscapeDo();
        return true;
    }
    return false;
}

// Goes down one name at a time: "A/B" looks up A, then B under it. A missing part ends the walk
// with null, and an empty path gives the root itself.
platform::Transform* UIStation::FindPath(platform::Transform* root, std::string_view path) {
    platform::Transform* t = root;
    while (t && !path.empty()) {
        const size_t slash = path.find('/');
        const std::string part(path.substr(0, slash));
        t = t->Find(part.c_str());
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return t;
}

platform::Transform* UIStation::Find(platform::Transform* root, std::string_view path) {
    if (!root) {
        Log::Error("Find root id null");
        return nullptr;
    }
    platform::Transform* t = FindPath(root, path);
    if (!t) Log::Error("{0} is null", path);
    return t;
}

}  // namespace dino
