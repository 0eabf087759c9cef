/*
 * Turns tutorial presses of the buy button into the two lesson purchases, told apart by which tips
 * are already done.
 */
#include "tutorial/MainBtmTutorialState.h"

#include "tutorial/TutorialSystem.h"
#include "ui/CanvasBottom.h"

namespace dino {

void MainBtmTutorialState::Buying() {
    TutorialSystem& tutorial = TutorialSystem::Instance();
    if (!tutorial.HadTip(FeatureTip::ClickBuy1st)) {
        canvasBottom.BuyLvMinTutorial(1);
        tutorial.TouchTip(FeatureTip::ClickBuy1st);
    } else if (!tutorial.HadTip(FeatureTip::ClickBuy2nd)) {
        // The merge drag starts on place 2 and ends on place 1.
        canvasBottom.BuyLvMinTutorial(2);
        tutorial.TouchTip(FeatureTip::ClickBuy2nd);
    }
}

}  // namespace dino
