/*
 * Gives each type T one cached raw pointer, filled on the first Instance() call by searching the
 * world and, if that finds nothing, by creating an object. The pointer does not own the component;
 * the destructor and the SingletonRegistry reset clear it, and the next Instance() then searches
 * again.
 */
#pragma once
// Scene-object singletons: found among the active objects of the loaded scenes,
// or created on a new object named after the type.
#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "platform/GameObject.h"
#include "platform/World.h"

namespace dino {

// The compiler's own function signature supplies the name: from "T = dino::UpdateSystem]" the cut
// after "T = " and before "]" or ";" leaves "dino::UpdateSystem", and the last "::" reduces it to
// "UpdateSystem".
template <class T>
constexpr std::string_view TypeName() {
    std::string_view f = __PRETTY_FUNCTION__;
    const auto start = f.find("T = ") + 4;
    auto end = f.find_first_of(";]", start);
    std::string_view full = f.substr(start, end - start);
    const auto colon = full.rfind("::");
    return colon == std::string_view::npos ? full : full.substr(colon + 2);
}

template <class T>
class SceneSingleton : public platform::Behaviour {
public:
    static T& Instance() {
        if (!instance_) {
            Register();
            if (T* found = platform::World::Get().FindObjectOfType<T>()) {
                instance_ = found;
            } else {
                auto& go = platform::GameObject::Create(std::string(TypeName<T>()));
                instance_ = &go.AddComponent<T>();
            }
        }
        return *instance_;
    }
    static bool HasInstance() { return instance_ != nullptr; }
    static void SetInstance(T* instance) {
        Register();
        instance_ = instance;
    }

protected:
    SceneSingleton() = default;
    ~SceneSingleton() override {
        // Only the cached instance clears the pointer, so destroying a replaced or duplicate
        // component leaves the current one reachable.
        if (instance_ == this) instance_ = nullptr;
    }

private:
    static void Register() {
        // One flag per T, so refilling the pointer after a reset adds no second registry entry.
        static bool registered = false;
        if (registered) return;
        registered = true;
        SingletonRegistry::Add([] { instance_ = nullptr; });
    }
    static inline T* instance_ = nullptr;
};

}  // namespace dino
