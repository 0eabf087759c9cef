#pragma once
// Hooks the desktop's platform services into the game at start-up: finished tips
// go to analytics, the debug aid's cheat flag gates analytics, shared pictures go
// to the desktop's share stand-in, and the ads show the popup layer's loading popup.
namespace dino {

void InstallServices();

}  // namespace dino
