#include "ui/CanvasBottomRight.h"

#include <array>
#include <utility>

#include "assets/ResourceStation.h"
#include "board/PlaceGroup.h"
#include "core/Common.h"
#include "data/DinosaurTable.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/ui/Button.h"
#include "save/PlayerDataSystem.h"
#include "tutorial/TutorialSystem.h"
#include "ui/DpiPlacement.h"
#include "ui/DpiSystem.h"

namespace dino {

void CanvasBottomRight::Start() {
    DpiSystem::Instance().Register(this);
    if (ButtonAlbum) ButtonAlbum->AddListener([this] { Album(); });
    ShowTip();
}

void CanvasBottomRight::OnDestroy() {
    DpiSystem::UnRegisterIfAlive(this);
}

void CanvasBottomRight::UpdateDPI(const DpiValue& v) {
    SetAnchoredY(RectTransformAlbum, v.ButtonAlbumY);
    SetAnchoredY(RectTransformLight, v.ButtonAlbumY);
}

void CanvasBottomRight::ActiveButtons() {
    if (RectTransformAlbum)
        RectTransformAlbum->gameObject().SetActive(
            TutorialSystem::Instance().HadTip(FeatureTip::DragToTrack2));
}

void CanvasBottomRight::Album() {
    if (Board && Board->IsDragDinosaur) return;
}

bool CanvasBottomRight::IsNewFurniture() const {
    static constexpr std::array<std::pair<FeatureDeco, int>, 8> Gifts{{
        {FeatureDeco::TrackLand, 4},
        {FeatureDeco::Endline, 8},
        {FeatureDeco::Shed, 12},
        {FeatureDeco::Tree, 16},
        {FeatureDeco::Trilobite, 20},
        {FeatureDeco::Egg, 24},
        {FeatureDeco::Volcanic, 28},
        {FeatureDeco::Pool, 32},
    }};
    const auto* table = ResourceStation::Instance().LoadJson<DinosaurTable>();
    if (!table) return false;
    PlayerDataSystem& data = PlayerDataSystem::Instance();
    const int stage = Common::NowStage();
    for (const auto& [deco, level] : Gifts) {
        const auto id = table->LevelToID(stage, level);
        if (id && data.HaveDinosaur(*id) && !Common::IsFlagTrue(data.FeatureDeco(), deco))
            return true;
    }
    return false;
}

void CanvasBottomRight::ShowTip() {
    const bool show = IsNewFurniture();
    if (AlbumTip) AlbumTip->SetActive(show);
    if (Light) Light->SetActive(show);
}

}  // namespace dino
