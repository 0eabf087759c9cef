#pragma once
// The track of the game scene and the templates of what runs on it.
namespace dino {

class DinosaurRunGroup;
struct SceneContext;

// The runner group (drop area, ten place markers, run-count text, full-track
// particles) and the goal trigger.
DinosaurRunGroup& BuildTrack(SceneContext& context);
// "DinosaurRun", "MoneyEarn", the bonus runner's object and the running figures
// "<Asset>_Run", into the catalogue.
void RegisterTrackTemplates();

}  // namespace dino
