#pragma once
// The buy button during the tutorial: the first two presses buy onto the fixed places
// of the merge lesson and complete their tips; later presses do nothing until the
// tutorial hands the button over to normal buying.
#include "ui/CanvasBottomState.h"

namespace dino {

class MainBtmTutorialState : public CanvasBottomState {
public:
    using CanvasBottomState::CanvasBottomState;
    void Buying() override;
};

}  // namespace dino
