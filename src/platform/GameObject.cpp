/*
 * Keeps each object's effective activity in step with its own flag, its parents and its
 * destruction, and calls the behaviour hooks when that activity changes. Changes to the active
 * flag or the parent both end in one recursive refresh. Creation and destruction are passed on to
 * the world, which also queues the Start calls.
 */
#include "platform/GameObject.h"

#include "platform/World.h"

namespace dino::platform {

Transform& Component::transform() const {
    return owner_->transform();
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Under an inactive object only the flag changes; RefreshActivity calls OnEnable later, when
    // the object becomes active.
    if (!gameObject().activeInHierarchy()) return;
    if (enabled_) {
        OnEnable();
        // started_ keeps a behaviour that is switched off and on again from being queued for a
        // second Start.
        if (!started_) World::Get().QueueStart(*this);
    } else {
        OnDisable();
    }
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject().activeInHierarchy();
}

GameObject::GameObject(World& world, std::string name, uint64_t id)
    : world_(&world), name_(std::move(name)), id_(id), transform_(*this) {}

GameObject::~GameObject() {
    // Children are owned by the world; unlink so nobody points here.
    transform_.SetParent(nullptr, false);
    while (!transform_.children().empty()) transform_.children().back()->SetParent(nullptr, false);
}

GameObject& GameObject::Create(std::string name, Transform* parent) {
    return World::Get().Create(std::move(name), parent);
}

void GameObject::Destroy(GameObject& object) {
    World::Get().Destroy(object);
}

void GameObject::DontDestroyOnLoad(GameObject& object) {
    World::Get().DontDestroyOnLoad(object);
}

void GameObject::OnBehaviourAdded(Behaviour& b) {
    b.Awake();
    // Tested after Awake, which may itself have disabled the behaviour or deactivated the object.
    if (activeInHierarchy_ && b.enabled()) {
        b.OnEnable();
        world_->QueueStart(b);
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Transform* p = transform_.parent();
    // A root has no parent to hold it back, so its parent counts as active.
    RefreshActivity(p ? p->gameObject().activeInHierarchy() : true);
}

void GameObject::RefreshActivity(bool parentActive) {
    // An active child under an inactive parent is inactive and wakes with the parent, while a
    // child switched off by itself stays off.
    bool now = activeSelf_ && parentActive && !destroyed_;
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        for (const auto& c : components_) {
            auto* b = dynamic_cast<Behaviour*>(c.get());
            if (!b || !b->enabled()) continue;
            if (now) {
                b->OnEnable();
                if (!b->started_) world_->QueueStart(*b);
            } else {
                b->OnDisable();
            }
        }
    }
    for (Transform* child : transform_.children()) child->gameObject().RefreshActivity(now);
}

void GameObject::OnParentChanged() {
    Transform* p = transform_.parent();
    // A child takes its parent's scene; an object moved to the root keeps the scene it had.
    if (p) SetSceneRecursive(p->gameObject().scene());
    RefreshActivity(p ? p->gameObject().activeInHierarchy() : true);
}

void GameObject::SetSceneRecursive(int scene) {
    scene_ = scene;
    for (Transform* child : transform_.children()) child->gameObject().SetSceneRecursive(scene);
}

// Only sets flags down the tree; activeInHierarchy_ takes them into account at the next
// RefreshActivity. The early return makes a repeated call harmless.
void GameObject::MarkDestroyed() {
    if (destroyed_) return;
    destroyed_ = true;
    for (Transform* child : transform_.children()) child->gameObject().MarkDestroyed();
}

void GameObject::RunOnDestroy() {
    // Disabled behaviours are told too, so they can release what they took in Awake.
    for (const auto& c : components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) b->OnDestroy();
}

}  // namespace dino::platform
