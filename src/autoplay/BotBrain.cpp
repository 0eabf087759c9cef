/*
 * Hands what the view sees to the shared choices and has the finger play the returned move in
 * screen coordinates. The action goes back to the caller, which can then tell whether it had an
 * effect.
 */
#include "autoplay/BotBrain.h"

#include "autoplay/BotView.h"
#include "autoplay/Finger.h"
#include "platform/IPlatform.h"

namespace dino::autoplay {

BotAction BotBrain::Decide(const BotView& view, Finger& finger) {
    const simulation::BotMove move = choices_.Decide(view.Sight());
    // Looked up only in the cases that use a place, so from and to need to be valid indexes just
    // for those moves.
    auto at = [&](int i) { return view.places[static_cast<size_t>(i)].screen; };
    switch (move.action) {
        case BotAction::Popup:
            finger.Tap(view.popupButton.screen);
            break;
        case BotAction::Back:
            finger.Key(platform::Key::Escape);
            break;
        case BotAction::Bonus:
            finger.Tap(view.bonus.screen);
            break;
        case BotAction::OpenBox:
        case BotAction::Recall:
            finger.Tap(at(move.from));
            break;
        case BotAction::SaleLesson:
        case BotAction::Sell:
            finger.Drag(at(move.from), view.sellScreen);
            break;
        case BotAction::Merge:
            finger.Drag(at(move.from), at(move.to));
            break;
        case BotAction::ToTrack:
            finger.Drag(at(move.from), view.trackScreen);
            break;
        case BotAction::Buy:
            finger.Tap(view.buy.screen);
            break;
        case BotAction::SpeedUp:
            finger.Tap(view.speedUp.screen);
            break;
        // No gesture for these; naming them instead of using a default lets the compiler point out
        // an action added later.
        case BotAction::None:
        case BotAction::Count:
            break;
    }
    return move.action;
}

}  // namespace dino::autoplay
