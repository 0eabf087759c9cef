#pragma once
// The tutorial's template "FingerClick": the pointing hand in a canvas of its own,
// above the main screen and below the popups.
namespace dino {

void RegisterTutorialTemplates();

}  // namespace dino
