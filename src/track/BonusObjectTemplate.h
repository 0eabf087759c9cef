#pragma once
// The object template "BonusObject" of bundle Game: the bonus runner's picture with
// its running frames, the collider that takes taps, and the runner itself.
namespace dino {

class AtlasStation;
class ResourceStation;

// The pictures come from atlas.
void RegisterBonusObjectTemplate(ResourceStation& station, AtlasStation& atlas);

}  // namespace dino
