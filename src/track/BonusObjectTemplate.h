#pragma once
// The object template "BonusObject" of bundle Game: the bonus runner's picture with
// its running frames, the collider that takes taps, and the runner itself.
namespace dino {

class ResourceStation;

void RegisterBonusObjectTemplate(ResourceStation& station);

}  // namespace dino
