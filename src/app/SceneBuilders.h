#pragma once
// What a scene editor would hold: the objects of each scene, their references,
// positions and layouts.
namespace dino {

void BuildLoadingScene();
void BuildGameScene();

}  // namespace dino
