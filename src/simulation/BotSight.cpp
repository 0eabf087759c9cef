/*
 * Looks for a free place among those in use; none in use counts as full.
 */
#include "simulation/BotSight.h"

namespace dino::simulation {

bool BotSight::BoardFull() const {
    for (int i = 0; i < placeCount; ++i)
        if (!At(i).dinosaur && !At(i).box) return false;
    return true;
}

}  // namespace dino::simulation
