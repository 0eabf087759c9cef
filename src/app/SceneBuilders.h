#pragma once
// What a scene editor would hold: the objects of each scene, their references,
// positions and layouts.
namespace dino {

// stepSeconds: the real time each frame gives the loading steps.
void BuildLoadingScene(double stepSeconds);
void BuildGameScene();
// The game scene's object templates, into the catalogue: before the preload, so that
// it caches them all however soon it ends.
void RegisterGameTemplates();

}  // namespace dino
