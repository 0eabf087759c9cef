// The effects each event shows in the world.
#include "assets/FileExtension.h"
#include "assets/PoolSystem.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "reactions/Reaction.h"

namespace dino {

namespace {

// A pooled effect gives itself back when it stops.
void Play(std::string_view name, platform::Vec3 at) {
    if (platform::GameObject* effect = PoolSystem::Instance().GetInstance(
            Bundle::Particle, name, FileExtension::Template, nullptr))
        effect->transform().SetPosition(at);
}

constexpr Reaction Table[] = {
    {GameEventType::DinosaurBought,
     [](const GameEvent& e) { Play("ParticleBuyEffect", e.Position); }},
    {GameEventType::DinosaurSold, [](const GameEvent& e) { Play("ParticleRemove", e.Position); }},
};

}  // namespace

std::span<const Reaction> ParticleReactions() {
    return Table;
}

}  // namespace dino
