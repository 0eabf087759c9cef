/*
 * Parks a finished effect by passing its own object to PoolSystem::Recover.
 */
#include "assets/ParticleRunner.h"

#include "assets/PoolSystem.h"
#include "platform/GameObject.h"

namespace dino {

void ParticleRunner::OnParticleSystemStopped() {
    PoolSystem::Instance().Recover(&gameObject());
}

}  // namespace dino
