#pragma once
// What the buy button does: the tutorial decides during the first steps, then the
// normal state buys at the current price.
#include "core/Recycled.h"

namespace dino {

class CanvasBottom;

class CanvasBottomState : public Recycled {
public:
    explicit CanvasBottomState(CanvasBottom& canvasBottom) : canvasBottom(canvasBottom) {}
    virtual ~CanvasBottomState() = default;
    virtual void StateStart() {}
    virtual void StateEnd() {}
    virtual void Buying() {}
    virtual void RefreshCanBuy() {}

protected:
    CanvasBottom& canvasBottom;
};

class MainBtmNormalState : public CanvasBottomState {
public:
    using CanvasBottomState::CanvasBottomState;
    void Buying() override;
    void RefreshCanBuy() override;
};

}  // namespace dino
