#include "simulation/BotSight.h"

namespace dino::simulation {

int BotSight::DinosaurCount() const {
    int n = 0;
    for (int i = 0; i < placeCount; ++i) n += At(i).dinosaur;
    return n;
}

bool BotSight::BoardFull() const {
    for (int i = 0; i < placeCount; ++i)
        if (!At(i).dinosaur && !At(i).box) return false;
    return true;
}

}  // namespace dino::simulation
