#pragma once
// Owns every scene object. Objects are created at once, destroyed at the end
// of the frame; scenes are numbered, and a persistent pseudo-scene keeps what
// survives scene changes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Action.h"
#include "platform/GameObject.h"

namespace dino::platform {

class World {
public:
    static constexpr int PersistentScene = -1;

    World();
    ~World();
    static World& Get();
    static bool Exists();

    GameObject& Create(std::string name, Transform* parent);
    void Destroy(GameObject& object);
    void DontDestroyOnLoad(GameObject& object);
    // Runs OnDestroy and frees what was destroyed this frame.
    void FlushDestroyed();
    // Destroys and frees every object, the persistent ones too (a restart).
    void DestroyAll();
    // Destroys every object of the scene at once (between frames).
    void UnloadScene(int scene);

    int activeScene() const { return activeScene_; }
    void SetActiveScene(int scene) { activeScene_ = scene; }

    // First active component of T in a loaded scene, in creation order.
    template <class T>
    T* FindObjectOfType() const {
        for (const auto& o : objects_)
            if (!o->destroyed() && o->activeInHierarchy())
                if (T* c = o->GetComponent<T>()) return c;
        return nullptr;
    }
    GameObject* Find(std::string_view name) const;

    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    // Called for each object as it is freed (routines and tweens stop with it).
    void AddDestroyListener(Action<void(GameObject&)> listener);

    // Behaviours waiting for their Start.
    void QueueStart(Behaviour& b) {
        pendingStart_.push_back(&b);
        startsQueued_ = true;
    }
    void RunPendingStarts();

private:
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Behaviour*> pendingStart_;
    std::vector<Behaviour*> startNow_;
    // A behaviour became active and enabled since the last look at the pending ones:
    // only then can one of them be due (the pooled objects waiting inactive are many).
    bool startsQueued_ = false;
    std::vector<Action<void(GameObject&)>> destroyListeners_;
    uint64_t nextId_ = 1;
    int activeScene_ = 0;
};

}  // namespace dino::platform
