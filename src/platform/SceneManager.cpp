/*
 * Runs the builder registered for a scene index, either at once or from a queue that Update works
 * through front first. Both ways end in LoadScene, which drops the old scene and sets the new
 * index active before the builder runs.
 */
#include "platform/SceneManager.h"

#include "platform/Log.h"
#include "platform/World.h"

namespace dino::platform {

void SceneManager::Register(int index, Builder builder) {
    builders_[index] = std::move(builder);
}

int SceneManager::activeScene() const {
    return World::Get().activeScene();
}

void SceneManager::LoadScene(int index) {
    auto it = builders_.find(index);
    if (it == builders_.end()) {
        Log::Error("Scene {} is not registered", index);
        return;
    }
    World& world = World::Get();
    const int old = world.activeScene();
    if (anyLoaded_) world.UnloadScene(old);
    anyLoaded_ = true;
    world.SetActiveScene(index);
    it->second();
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int index) {
    auto op = std::make_shared<AsyncOperation>();
    pending_.push_back({index, op, 0});
    return op;
}

void SceneManager::Update() {
    if (pending_.empty()) return;
    // Loads take two frames, so progress can be watched like a real load.
    Pending& p = pending_.front();
    // Only the front entry counts frames, so two loads queued together finish on the second and
    // fourth Update.
    if (++p.framesWaited < 2) {
        p.op->progress = 0.5f;
        return;
    }
    // Copied out because erase invalidates p, and the builder may itself queue another load.
    Pending done = p;
    pending_.erase(pending_.begin());
    LoadScene(done.index);
    done.op->progress = 1;
    done.op->isDone = true;
}

}  // namespace dino::platform
