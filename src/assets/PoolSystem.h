#pragma once
// Reuses the instances of objects that come and go (dinosaurs, boxes, runners,
// floating money, particle effects): one given back is deactivated and parked under
// the pool, and the next request for the same name takes the oldest parked one back
// instead of building a new one. Only the file name keys a pool.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "assets/Bundle.h"
#include "core/SceneSingleton.h"
#include "data/TableBase.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace dino {

class PoolSystem : public SceneSingleton<PoolSystem> {
public:
    // An instance of objName, active under parent; null when its template cannot be
    // loaded. New instances come from the template extension whatever extension is
    // passed.
    platform::GameObject* GetInstance(Bundle bundle, std::string_view objName,
                                      std::string_view extension, platform::Transform* parent);
    template <class T>
    T* Get(Bundle bundle, std::string_view objName, std::string_view extension,
           platform::Transform* parent) {
        platform::GameObject* instance = GetInstance(bundle, objName, extension, parent);
        return instance ? Component<T>(*instance) : nullptr;
    }
    // The oldest parked instance of filename; null (logged) when none is parked.
    template <class T>
    T* TakeOut(std::string_view filename, platform::Transform* parent) {
        auto it = pools_.find(filename);
        if (it == pools_.end() || it->second.empty()) {
            platform::Log::Error("TakeOut: no parked {}", filename);
            return nullptr;
        }
        return Component<T>(TakeOut(it->first, it->second, parent));
    }
    // Makes instances of objName until at least count exist, parked or handed out, so
    // that a burst of that many later takes none from the heap.
    void Prewarm(Bundle bundle, std::string_view objName, int count);
    // Gives an instance back; one the pool did not hand out is only deactivated.
    void Recover(platform::GameObject* instance);

private:
    using Parked = std::vector<platform::GameObject*>;  // oldest first
    struct Out {
        uint64_t id;
        const std::string* name;  // key of pools_, stable for the pool's life
    };

    // The pool of objName, made with room for a busy scene's instances on first use.
    std::unordered_map<std::string, Parked, TableKeyHash, std::equal_to<>>::iterator PoolOf(
        std::string_view objName);
    platform::GameObject& TakeOut(const std::string& name, Parked& parked,
                                  platform::Transform* parent);
    template <class T>
    static T* Component(platform::GameObject& instance) {
        T* component = instance.GetComponent<T>();
        if (component == nullptr)
            platform::Log::Error("Pooled {} lacks the requested component", instance.name());
        return component;
    }

    std::unordered_map<std::string, Parked, TableKeyHash, std::equal_to<>> pools_;
    std::vector<Out> outer_;  // instances in play
};

}  // namespace dino
