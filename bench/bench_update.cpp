// One frame tick over 1,000 ticked objects, and the heap allocations it makes.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "core/Singleton.h"
#include "core/UpdateSystem.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/NullRenderer.h"

namespace {

using namespace dino;

// A minimal ticked object: each tick adds 1.5 degrees and writes the result to the transform, so
// the tick includes a real transform change and not just an empty virtual call.
class Spinner : public platform::Behaviour, public IUpdate {
public:
    bool IsEnable() const override { return enabled(); }
    // Depends on the parents too: an object under an inactive parent counts as inactive even if
    // its own flag is set.
    bool IsActive() const override { return gameObject().activeInHierarchy(); }
    void UpdateDo() override {
        angle_ += 1.5f;
        transform().SetLocalEulerZ(angle_);
    }

private:
    float angle_ = 0;
};

void BM_UpdateTick1000(benchmark::State& state) {
    platform::Log::SetQuiet(true);
    platform::Engine engine(std::make_unique<platform::NullRenderer>(),
                            std::make_unique<platform::ScriptedPlatform>(), false);
    UpdateSystem& updates = UpdateSystem::Instance();
    for (int i = 0; i < 1000; ++i)
        updates.AddToList(&platform::GameObject::Create("spinner").AddComponent<Spinner>());
    // These frames come before the counter is read, so one-off allocations stay out of the
    // reported figure.
    for (int i = 0; i < 10; ++i) engine.Frame(1.0f / 60.0f);  // warm-up: starts, capacities
    const long long before = bench::g_allocations.load();
    // Calls the update list directly and not through engine.Frame, so the rest of the engine's
    // frame is left out of the time.
    for (auto _ : state) updates.UpdateDo();
    // The right side of an assignment is evaluated first, so the count is read before the counters
    // map allocates its node for this entry. 500 allocations over 1,000 ticks would show as 0.5.
    state.counters["allocs/tick"] = static_cast<double>(bench::g_allocations.load() - before) /
                                    static_cast<double>(state.iterations());
    // The library may call this function several times to settle the iteration count; the reset
    // keeps one run's singletons from carrying over into the next.
    SingletonRegistry::ResetAll();
}
BENCHMARK(BM_UpdateTick1000);

// A whole engine frame (tick, scheduler, tweens, animators) with the same objects.
void BM_EngineFrame1000(benchmark::State& state) {
    platform::Log::SetQuiet(true);
    platform::Engine engine(std::make_unique<platform::NullRenderer>(),
                            std::make_unique<platform::ScriptedPlatform>(), true);
    UpdateSystem& updates = UpdateSystem::Instance();
    for (int i = 0; i < 1000; ++i)
        updates.AddToList(&platform::GameObject::Create("spinner").AddComponent<Spinner>());
    for (int i = 0; i < 10; ++i) engine.Frame(1.0f / 60.0f);
    const long long before = bench::g_allocations.load();
    for (auto _ : state) engine.Frame(1.0f / 60.0f);
    state.counters["allocs/frame"] = static_cast<double>(bench::g_allocations.load() - before) /
                                     static_cast<double>(state.iterations());
    SingletonRegistry::ResetAll();
}
BENCHMARK(BM_EngineFrame1000);

}  // namespace

BENCHMARK_MAIN();
