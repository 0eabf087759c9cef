#pragma once
// The track of the game scene and the templates of what runs on it.
namespace dino {

class DinosaurRunGroup;

// The runner group (drop area, ten place markers, run-count text, full-track
// particles), the goal trigger, and the templates "DinosaurRun", "MoneyEarn",
// "ParticleEarn" and the running figures "<Asset>_Run".
DinosaurRunGroup& BuildTrack();

}  // namespace dino
