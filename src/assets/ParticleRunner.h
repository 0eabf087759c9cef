#pragma once
// On a pooled particle effect: when the effect reports that it has stopped, its
// object goes back to the pool.
#include "platform/Component.h"

namespace dino {

class ParticleRunner : public platform::Behaviour {
public:
    // The particle effect's stopped callback.
    void OnParticleSystemStopped();
};

}  // namespace dino
