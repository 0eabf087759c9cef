#include "app/ServicesBuilder.h"

#include "popups/ShareControl.h"
#include "save/PlayerDataSystem.h"
#include "services/AnalyticsSystem.h"
#include "services/DesktopShareSheet.h"

namespace dino {

void InstallServices() {
    PlayerDataSystem::Instance().SetTipReporter([](eFeatureTip tips) { AnalyticsSystem::FinishTips(tips); });
    ShareControl::SetShareSheet([](const std::filesystem::path& file) { DesktopShareSheet::Share(file); });
}

}  // namespace dino
