#pragma once
// Fills the caches of ResourceStation and AtlasStation while the loading screen shows,
// in steps of one bundle (one atlas for the atlas bundles, where rasterising takes the
// time): as many steps a frame as fit in the loading screen's slice of it, so that the
// loading bar keeps moving and a fast machine is not held back by the frame rate. When
// the check finds the caches empty it starts again in the next frame; once it passes,
// every game table is parsed, and a table that does not load stops the start-up with
// Failure() set instead of letting the game run with half its data.
#include <string>

#include "platform/Component.h"
#include "platform/FrameBudget.h"
#include "platform/Routine.h"

namespace dino {

class PreLoadSystem : public platform::Behaviour {
public:
    static bool Preloaded() { return preloaded; }
    // Empty unless the start-up must stop; then what went wrong, for the error screen.
    static const std::string& Failure() { return failure_; }

    // The budget is the loading screen's, shared with its own steps; it outlives the
    // preload.
    void Preload(platform::FrameBudget& budget);
    void OnDestroy() override { routine_.Dispose(); }

    static inline bool preloaded = false;

private:
    platform::Routine Run();
    static void Reset();

    platform::Disposable routine_;
    platform::FrameBudget* budget_ = nullptr;
    static inline std::string failure_;
};

}  // namespace dino
