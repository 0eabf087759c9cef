#pragma once
// What a whole install has: the sprite folders the screens draw from and every game
// table. A missing one is a broken install, and the start-up stops on the error
// screen instead of drawing invisible dinosaurs or running on half its data.
#include <string>

namespace dino {

class ResourceStation;

// "" for a whole install; otherwise what is missing or broken, one line each.
std::string FindBrokenFiles(ResourceStation& station);

}  // namespace dino
