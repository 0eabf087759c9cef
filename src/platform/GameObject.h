/*
 * Stores an object's state and components, and offers typed access to them by testing each
 * component's dynamic type. Adding a component hands its ownership to the object and, for
 * behaviours, starts their life cycle at once. The searches read the component list and walk the
 * transform tree, up through parents or down through children. Downward searches rely on the
 * cached activity flag, which the implementation keeps current for the whole tree.
 */
#pragma once
// A scene object: a name, an active flag, a transform and its components.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Component.h"
#include "platform/Transform.h"

namespace dino::platform {

class World;

class GameObject {
public:
    GameObject(World& world, std::string name, uint64_t id);
    ~GameObject();
    // Components and the transform hold pointers or references back to their object, so it must
    // stay at one address.
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // Creates an object in the active scene, under parent when given.
    static GameObject& Create(std::string name, Transform* parent = nullptr);
    // Destroyed at the end of the frame, with its children.
    static void Destroy(GameObject& object);
    // Keeps the object (moved to the root) when the scene changes.
    static void DontDestroyOnLoad(GameObject& object);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    uint64_t id() const { return id_; }
    int scene() const { return scene_; }
    bool destroyed() const { return destroyed_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        // The owner is set only in Attach, so T's constructor must not use gameObject() or
        // transform(); Awake is the first place that can.
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        // Stays valid as components_ grows, because the vector moves the owning pointers and not
        // the components.
        T& ref = *owned;
        Attach(std::move(owned), ref);
        return ref;
    }

    // Matches base classes and interfaces as well, so asking for Graphic finds an Image or a Text.
    // The first match in the order of adding wins, enabled or not; null when there is none.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }

    // Nearest T on this object or its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        // Activity is not checked here, so a component on an inactive ancestor is found too.
        for (const Transform* t = &transform_; t; t = t->parent())
            if (T* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }

    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        // Stopping here skips the whole subtree, which loses nothing, since descendants of an
        // inactive object are inactive as well. Disabled components on active objects are still
        // collected.
        if (!includeInactive && !activeInHierarchy_) return;
        // Results are appended and out is not cleared, which the recursion needs; a caller reusing
        // a vector must empty it first.
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (Transform* child : transform_.children())
            child->gameObject().GetComponentsInChildren(out, includeInactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // An inactive start object gives null even when it holds a T itself, unless
        // includeInactive is set.
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* c = GetComponent<T>()) return c;
        // Depth first: everything below the first child is searched before the second child is
        // looked at.
        for (Transform* child : transform_.children())
            if (T* c = child->gameObject().GetComponentInChildren<T>(includeInactive)) return c;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Engine only.
    void OnParentChanged();
    void MarkDestroyed();
    void SetSceneRecursive(int scene);
    void RunOnDestroy();
    bool destroyNotified = false;

private:
    template <class T>
    void Attach(std::unique_ptr<T> owned, T& ref) {
        owned->owner_ = this;
        // Stored before Awake runs, so a behaviour can already find itself and the components
        // added earlier.
        components_.push_back(std::move(owned));
        // Decided at compile time from T, so plain components get no life-cycle calls.
        if constexpr (std::is_base_of_v<Behaviour, T>) OnBehaviourAdded(ref);
    }
    void OnBehaviourAdded(Behaviour& b);
    void RefreshActivity(bool parentActive);

    World* world_;
    std::string name_;
    uint64_t id_;
    int scene_ = 0;
    bool activeSelf_ = true;
    // Cached result of activeSelf_, the parents and destroyed_; change it only through
    // RefreshActivity, or the hooks are missed.
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    Transform transform_;
    // Declared after transform_, so components are destroyed first, while the transform still
    // exists.
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace dino::platform
