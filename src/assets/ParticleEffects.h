#pragma once
// The particle effects of the game as object templates of the Particle bundle. The
// pooled one-shot effects play when taken from the pool and give themselves back when
// they have stopped (every one ends within 1.2 s); "ParticleStar", ParticleFull and
// ParticleMain5X loop until their owner stops them. The ones shown in popups and on
// the main screen also lay out inside a canvas.
#include <array>
#include <string_view>

#include "platform/GameObject.h"

namespace dino {

class ResourceStation;
namespace platform {
class TrailRenderer;
}

class ParticleEffects {
public:
    static constexpr std::array<std::string_view, 9> Names = {
        "ParticleEarn",   "ParticleSmoke",      "ParticleBuyEffect", "ParticleCloner",
        "ParticleRemove", "ParticleAdsUpgrade", "ParticleStar",      "ParticleSmokeNewDinosaur",
        "ParticleMain5X",
    };

    // Every effect above as a template of the Particle bundle.
    static void Register(ResourceStation& station);
    // A new instance of the named effect under parent; null for a name not above.
    static platform::GameObject* Build(std::string_view name, platform::Transform* parent);
    // "ParticleFull", the full track's bonus: gold twinkles along the lane.
    static platform::GameObject& BuildFull(platform::Transform* parent);
    // The runners' speed trail: glowing, 0.35 s long, narrowing to a point.
    static void SetupSpeedTrail(platform::TrailRenderer& trail);
};

}  // namespace dino
