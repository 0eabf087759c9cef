#pragma once
// Fills the caches of ResourceStation and AtlasStation while the loading screen shows,
// one bundle per frame (one atlas per frame for the atlas bundles, where rasterising
// takes the time), so that the loading bar keeps moving. When the check finds the
// caches empty it starts again; once it passes, every game table is parsed, and a
// table that does not load stops the start-up with Failure() set instead of letting
// the game run with half its data.
#include <string>

#include "platform/Component.h"
#include "platform/Routine.h"

namespace dino {

class PreLoadSystem : public platform::Behaviour {
public:
    static bool Preloaded() { return preloaded; }
    // Empty unless the start-up must stop; then what went wrong, for the error screen.
    static const std::string& Failure() { return failure_; }

    void Preload();
    void OnDestroy() override { routine_.Dispose(); }

    static inline bool preloaded = false;

private:
    platform::Routine Run();
    static void Reset();

    platform::Disposable routine_;
    static inline std::string failure_;
};

}  // namespace dino
