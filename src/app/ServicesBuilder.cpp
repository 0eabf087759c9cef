/*
 * Hands small callbacks to the save, analytics, ads and share code; the scene, popup layer and
 * platform are looked up when a callback runs, not when it is installed.
 */
#include "app/ServicesBuilder.h"

#include "board/DebugMode.h"
#include "platform/Engine.h"
#include "platform/World.h"
#include "popups/PopupLoading.h"
#include "popups/ShareControl.h"
#include "save/PlayerDataSystem.h"
#include "services/AdsSystem.h"
#include "services/AnalyticsSystem.h"
#include "services/DesktopShareSheet.h"
#include "ui/UIStation.h"

namespace dino {

void InstallServices() {
    PlayerDataSystem::Instance().SetTipReporter(
        [](FeatureTip tips) { AnalyticsSystem::FinishTips(tips); });
    // Looked up per event: the aid lives in the game scene, which comes later.
    AnalyticsSystem::SetCheatMode([] {
        const DebugMode* debug = platform::World::Get().FindObjectOfType<DebugMode>();
        // With no DebugMode object in the world the answer is false, so events count as played
        // without cheats.
        return debug && debug->cancheat;
    });
    AdsSystem::Instance().SetLoadingOverlay(
        {.show = [] { UIStation::Instance().Show<PopupLoading>(); },
         .hide = [] { UIStation::Instance().Hide(UI::Loading); }});
    ShareControl::SetShareSheet([](const std::filesystem::path& file) {
        // The platform gets the first try; the desktop sheet takes the file only when ShareFile
        // returns false.
        if (!platform::Engine::Get().platform().ShareFile(file.string(), file.filename().string()))
            DesktopShareSheet::Share(file);
    });
}

}  // namespace dino
