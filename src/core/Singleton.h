#pragma once
// Plain singletons: created on first use, replaceable, and reset together by the
// test harness so that no test sees another test's services.
#include <functional>
#include <memory>
#include <vector>

namespace dino {

class SingletonRegistry {
public:
    // Destroys every plain singleton and forgets every scene singleton.
    static void ResetAll();
    static void Add(void (*reset)());

private:
    static std::vector<void (*)()>& Resets();
};

template <class T>
class Singleton {
public:
    static T& Instance() {
        if (!instance_) SetInstance(std::make_unique<T>());
        return *instance_;
    }
    static bool HasInstance() { return instance_ != nullptr; }
    static void SetInstance(std::unique_ptr<T> instance) {
        static bool registered = false;
        if (!registered) {
            registered = true;
            SingletonRegistry::Add(&Singleton::Reset);
        }
        instance_ = std::move(instance);
    }

protected:
    Singleton() = default;

private:
    static void Reset() { instance_.reset(); }
    static inline std::unique_ptr<T> instance_;
};

}  // namespace dino
