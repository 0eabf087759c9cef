/*
 * Owns the game objects and decides when they start and when they die. Destroy only marks and
 * queues an object; FlushDestroyed later runs the callbacks and frees the memory, so pointers hold
 * until then. RunPendingStarts gives waiting behaviours their Start once they are active. The
 * constructor publishes the world through a global pointer that Get and Exists read.
 */
#include "platform/World.h"

#include <algorithm>
#include <cassert>

namespace dino::platform {
namespace {
World* g_world = nullptr;
}

World::World() {
    assert(!g_world && "one world at a time");
    g_world = this;
    objects_.reserve(1024);
}

World::~World() {
    // Runs while the global is still set, so callbacks can reach the world through Get.
    DestroyAll();
    g_world = nullptr;
}

void World::DestroyAll() {
    for (auto& o : objects_) Destroy(*o);
    FlushDestroyed();
}

World& World::Get() {
    assert(g_world && "no engine running");
    return *g_world;
}

bool World::Exists() {
    return g_world != nullptr;
}

GameObject& World::Create(std::string name, Transform* parent) {
    auto obj = std::make_unique<GameObject>(*this, std::move(name), nextId_++);
    GameObject& ref = *obj;
    // The vector holds owning pointers, so the returned reference survives its growth.
    objects_.push_back(std::move(obj));
    ref.SetSceneRecursive(activeScene_);
    if (parent) ref.transform().SetParent(parent, false);
    return ref;
}

void World::Destroy(GameObject& object) {
    if (object.destroyed()) return;
    object.MarkDestroyed();
    destroyQueue_.push_back(&object);
}

void World::DontDestroyOnLoad(GameObject& object) {
    object.transform().SetParent(nullptr, true);
    // UnloadScene picks objects by scene number, so this one is passed over when another scene
    // unloads.
    object.SetSceneRecursive(PersistentScene);
}

void World::AddDestroyListener(Action<void(GameObject&)> listener) {
    destroyListeners_.push_back(std::move(listener));
}

void World::FlushDestroyed() {
    // Every destroyed object came through Destroy: with nothing queued, no frame walks
    // the whole list.
    if (destroyQueue_.empty()) return;
    // OnDestroy may destroy or create more objects: repeat until nothing is left,
    // walking by index because the list may grow.
    while (!destroyQueue_.empty()) {
        // Emptied before the walk: a Destroy made inside a callback fills it again and forces
        // another pass.
        destroyQueue_.clear();
        for (size_t i = 0; i < objects_.size(); ++i) {
            GameObject* o = objects_[i].get();
            if (!o->destroyed() || o->destroyNotified) continue;
            // Set before the callbacks run, so later passes do not notify the object twice.
            o->destroyNotified = true;
            o->SetActive(false);
            o->RunOnDestroy();
            for (auto& l : destroyListeners_) l(*o);
        }
    }
    auto isDead = [](const Behaviour* b) { return b->gameObject().destroyed(); };
    // These are plain pointers into objects about to be freed, so they must go before the erase
    // below.
    pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(), isDead),
                        pendingStart_.end());
    // Unlink every dead object first, then free them, so no destructor walks a freed child.
    for (auto& o : objects_)
        if (o->destroyed()) o->transform().SetParent(nullptr, false);
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                  [](const auto& o) { return o->destroyed(); }),
                   objects_.end());
}

void World::UnloadScene(int scene) {
    for (auto& o : objects_)
        if (o->scene() == scene && !o->destroyed()) Destroy(*o);
    // Frees at once, including objects queued from other scenes; pointers to them are dead on
    // return.
    FlushDestroyed();
}

GameObject* World::Find(std::string_view name) const {
    for (const auto& o : objects_)
        if (!o->destroyed() && o->activeInHierarchy() && o->name() == name) return o.get();
    return nullptr;
}

void World::RunPendingStarts() {
    if (pendingStart_.empty() || !startsQueued_) return;
    startsQueued_ = false;
    startNow_.clear();
    // Moves the ready behaviours behind the waiting ones and keeps the order within both groups:
    // ready A, inactive B, ready C becomes B, then A, C. B stays queued.
    auto split = std::stable_partition(pendingStart_.begin(), pendingStart_.end(),
                                       [](const Behaviour* b) { return !b->isActiveAndEnabled(); });
    startNow_.assign(split, pendingStart_.end());
    pendingStart_.erase(split, pendingStart_.end());
    // Walks a separate list, so additions to pendingStart_ during a Start cannot upset the loop.
    for (Behaviour* b : startNow_) {
        // Checked again here because an earlier Start in this loop may have destroyed a later
        // object.
        if (b->started_ || b->gameObject().destroyed()) continue;
        b->started_ = true;
        b->Start();
    }
}

}  // namespace dino::platform
