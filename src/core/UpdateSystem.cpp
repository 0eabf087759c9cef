/*
 * Keeps a list of raw IUpdate pointers and walks it on every scheduler update from Start() until
 * OnDestroy() drops the subscription. During a walk, additions go to the end and removals only
 * blank their slot; the list is compacted once the walk is over.
 */
#include "core/UpdateSystem.h"

#include <algorithm>

namespace dino {

void UpdateSystem::Awake() {
    updates.reserve(256);
    platform::GameObject::DontDestroyOnLoad(gameObject());
}

void UpdateSystem::Start() {
    subscription_ = platform::Scheduler::Get().EveryUpdate([this] { UpdateDo(); }, &gameObject());
}

void UpdateSystem::OnDestroy() {
    subscription_.Dispose();
    updates.clear();
}

void UpdateSystem::AddToList(IUpdate* u) {
    // Registering twice has no effect, so an object is ticked at most once per frame.
    if (!u || Contains(u)) return;
    updates.push_back(u);
}

void UpdateSystem::RemoveFromList(IUpdate* u) {
    auto it = std::find(updates.begin(), updates.end(), u);
    if (it == updates.end()) return;
    if (ticking_) {
        // Leave a hole so the walk neither skips nor repeats anyone.
        *it = nullptr;
        removedDuringTick_ = true;
    } else {
        updates.erase(it);
    }
}

bool UpdateSystem::Contains(const IUpdate* u) const {
    return u && std::find(updates.begin(), updates.end(), u) != updates.end();
}

size_t UpdateSystem::Count() const {
    // Holes left by removals during a walk are not counted.
    return static_cast<size_t>(
        std::count_if(updates.begin(), updates.end(), [](const IUpdate* u) { return u; }));
}

void UpdateSystem::UpdateDo() {
    ticking_ = true;
    // Objects added during the walk wait for the next frame.
    for (size_t i = updates.size(); i-- > 0;) {
        // Indexing stays valid when an AddToList() call makes the vector reallocate. With A, B, C
        // registered, C runs first; if it removes A, slot 0 becomes null and B still gets its
        // turn.
        IUpdate* u = updates[i];
        if (u && u->IsActive() && u->IsEnable()) u->UpdateDo();
    }
    ticking_ = false;
    if (removedDuringTick_) {
        updates.erase(std::remove(updates.begin(), updates.end(), nullptr), updates.end());
        removedDuringTick_ = false;
    }
}

}  // namespace dino
