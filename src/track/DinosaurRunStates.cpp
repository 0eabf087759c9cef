#include "track/DinosaurRunStates.h"

#include "track/LapRunner.h"

namespace dino {

void DinosaurRunStateReady::StateUpdate() {
    runner_.RunToStart();
    // Up at the top of the right straight, where its piece would have ended; it waits there
    // while a runner of its lane is close by, so that the two do not run as one.
    if (runner_.ArrivalStraightUpEndPoint() && runner_.MayEnterTrack())
        runner_.SetState(DinosaurRunState::UpperCircle);
}
void DinosaurRunStateReady::StateEnd() {
    runner_.SetRunEndPosition(DinosaurRunState::Ready);
}

void DinosaurRunStateStraightUp::StateUpdate() {
    runner_.RunStraightUp();
    if (runner_.ArrivalStraightUpEndPoint()) runner_.SetState(DinosaurRunState::UpperCircle);
}
void DinosaurRunStateStraightUp::StateEnd() {
    runner_.SetRunEndPosition(DinosaurRunState::StraightUp);
}

void DinosaurRunStateUpperCircle::StateUpdate() {
    runner_.RunUpperCircle();
    if (runner_.ArrivalUpperCircleEndPoint()) runner_.SetState(DinosaurRunState::StraightDown);
}
void DinosaurRunStateUpperCircle::StateEnd() {
    runner_.SetRunEndPosition(DinosaurRunState::UpperCircle);
}

void DinosaurRunStateStraightDown::StateUpdate() {
    runner_.RunStraightDown();
    if (runner_.ArrivalStraightDownEndPoint()) runner_.SetState(DinosaurRunState::DownCircle);
}
void DinosaurRunStateStraightDown::StateEnd() {
    runner_.SetRunEndPosition(DinosaurRunState::StraightDown);
}

void DinosaurRunStateDownCircle::StateUpdate() {
    runner_.RunDownCircle();
    if (runner_.ArrivalDownCircleEndPoint()) runner_.SetState(DinosaurRunState::StraightUp);
}
void DinosaurRunStateDownCircle::StateEnd() {
    runner_.SetRunEndPosition(DinosaurRunState::DownCircle);
}

}  // namespace dino
