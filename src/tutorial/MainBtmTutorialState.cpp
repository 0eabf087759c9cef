#include "tutorial/MainBtmTutorialState.h"

#include "tutorial/TutorialSystem.h"
#include "ui/CanvasBottom.h"

namespace dino {

void MainBtmTutorialState::Buying() {
    TutorialSystem& tutorial = TutorialSystem::Instance();
    if (!tutorial.HadTip(eFeatureTip::ClickBuy1st)) {
        canvasBottom.BuyLvMinTutorial(1);
        tutorial.TouchTip(eFeatureTip::ClickBuy1st);
    } else if (!tutorial.HadTip(eFeatureTip::ClickBuy2nd)) {
        canvasBottom.BuyLvMinTutorial(2);
        tutorial.TouchTip(eFeatureTip::ClickBuy2nd);
    }
}

}  // namespace dino
