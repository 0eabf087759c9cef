/*
 * Hands out popups by type and builds them on demand. Canvas turns T::ClassName into an id, then
 * returns the popup stored under it or loads the template, passes it both layers and stores it;
 * Show adds the opening. Awake sets up the layers and the queue, so it has to run before popups
 * are asked for or lined up. The static Find helpers need no station and serve to reach children
 * by a slash-separated path.
 */
#pragma once
// The popup root: finds a popup by its class, builds it the first time, keeps it
// for the run, and moves it between the visible layer (the station's own
// rectangle) and the hidden one (its child "Disable"). Holds the popup queue.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assets/ResourceStation.h"
#include "core/Dpi.h"
#include "core/SceneSingleton.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "ui/GUIBase.h"
#include "ui/UIAttribute.h"
#include "ui/UiLineUp.h"

namespace dino::platform {
class CanvasScaler;
}

namespace dino {

class UIStation : public SceneSingleton<UIStation>, public IDpiObserver {
public:
    // The version text of the build.
    std::string AppVersion = DINO_VERSION;

    void Awake() override;
    void OnDestroy() override;
    void UpdateDPI(const DpiValue& dpiValue) override;

    template <class T>
    T* Canvas();
    // Opens at once without passing through the queue. Null means the popup could not be built.
    template <class T>
    T* Show() {
        T* popup = Canvas<T>();
        if (popup) popup->Show();
        return popup;
    }
    template <class T>
    T* Load(std::string_view name);
    platform::GameObject* LoadElement(std::string_view name, platform::Transform* parent);
    template <class T>
    T* LoadElement(std::string_view name, platform::Transform* parent) {
        platform::GameObject* o = LoadElement(name, parent);
        return o ? o->GetComponent<T>() : nullptr;
    }

    // True once Canvas has built the popup, whether it is open or not.
    bool IsExist(UI ui) const { return collection.contains(ui); }
    bool IsOpen(UI ui) const;
    void Hide(UI ui);

    // The queue calls dereference uiLineUp, which is null until Awake has run.
    void AddToLine(UI ui, LineUpEntry entry) { uiLineUp->AddToLine(ui, std::move(entry)); }
    void RemoveAction(UI ui) { uiLineUp->RemoveAction(ui); }
    bool IsLiningUp(UI ui) const { return uiLineUp->IsLiningUp(ui); }
    UiLineUp& lineUp() { return *uiLineUp; }

    // Closes the topmost open popup; false when none is open.
    bool EscapeDo();

    platform::RectTransform* enableLayer() const { return enableCanvas; }

    static platform::Transform* Find(platform::Transform* root, std::string_view path);
    template <class T>
    static T* Find(platform::Transform* root, std::string_view path);
    template <class T>
    static T* Find(platform::RectTransform* rect, std::string_view path);

private:
    static platform::Transform* FindPath(platform::Transform* root, std::string_view path);

    // Filled by Canvas with plain pointers; the station does not delete the popups through them.
    std::map<UI, GUIBase*> collection;
    platform::RectTransform* enableCanvas = nullptr;
    platform::RectTransform* disableCanvas = nullptr;
    platform::CanvasScaler* canvasScaler = nullptr;
    std::unique_ptr<UiLineUp> uiLineUp;
};

// The cast relies on ClassName being unique, because the id found from it selects the stored
// pointer. A class without an id gives None, which has no file name, so the result is null. A
// failed load is not stored.
template <class T>
T* UIStation::Canvas() {
    const UI ui = UIAttribute::GetUIClassType(T::ClassName);
    if (auto it = collection.find(ui); it != collection.end()) return static_cast<T*>(it->second);
    const auto name = UIAttribute::GetFileName(ui);
    if (!name) return nullptr;
    T* popup = Load<T>(*name);
    if (!popup) return nullptr;
    popup->SetAbleCanvas(enableCanvas, disableCanvas);
    collection[ui] = popup;
    return popup;
}

// Before the visible layer is known, the station's own transform serves as the parent.
template <class T>
T* UIStation::Load(std::string_view name) {
    platform::Transform* parent = enableCanvas ? &enableCanvas->transform() : &transform();
    platform::GameObject* o = ResourceStation::Instance().LoadInstance(Bundle::UI, name, parent);
    if (!o) return nullptr;
    T* popup = o->GetComponent<T>();
    if (!popup) platform::Log::Error("Popup template {} has no {}", name, T::ClassName);
    return popup;
}

// Logs a null root and a missing path. A child that exists but has no T is not logged here.
template <class T>
T* UIStation::Find(platform::Transform* root, std::string_view path) {
    if (!root) {
        platform::Log::Error("Find<{0}> root is null", TypeName<T>());
        return nullptr;
    }
    platform::Transform* t = FindPath(root, path);
    if (!t) {
        platform::Log::Error("{0} is null", path);
        return nullptr;
    }
    return t->gameObject().GetComponent<T>();
}

// Tests rect first, since its transform cannot be taken from a null pointer.
template <class T>
T* UIStation::Find(platform::RectTransform* rect, std::string_view path) {
    if (!rect) {
        platform::Log::Error("Find<{0}> rect is null", TypeName<T>());
        return nullptr;
    }
    return Find<T>(&rect->transform(), path);
}

}  // namespace dino
