/*
 * Fills one album entry from the dinosaur table and decides whether it appears in colour or as a
 * black shape. SetData has to run before CheckHave: it sets the ID and notes whether the atlas had
 * a picture, and CheckHave reads both. Ownership is read at the moment of the call, so CheckHave
 * must run again after a dinosaur is gained.
 */
#include "popups/ElementAlbum.h"

#include <string>

#include "actions/GameActions.h"
#include "assets/AtlasStation.h"
#include "assets/ResourceStation.h"
#include "data/DinosaurTable.h"
#include "platform/Canvas.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "save/PlayerDataSystem.h"

namespace dino {

using platform::Log;

void ElementAlbum::Start() {
    if (ButtonShare) ButtonShare->AddListener([this] { Share(); });
}

void ElementAlbum::SetData(const std::string& id) {
    ID = id;
    const auto* table = ResourceStation::Instance().LoadJson<DinosaurTable>();
    if (!table) return;
    const std::string& asset = table->Asset(ID);
    const platform::Sprite* picture =
        asset.empty() ? nullptr
                      : AtlasStation::Instance().GetSprite(Bundle::DinosaurSpriteAtlas, asset);
    hasPicture_ = picture != nullptr;
    if (!hasPicture_) {
        // A stand-in shape that only ever shows as a silhouette.
        Log::Warning("Album: {0} has no picture \"{1}\"; it shows as a silhouette", ID, asset);
        picture = AtlasStation::Instance().GetSceneSprite("ui/Dino_Unknown");
    }
    if (ImageDinosaur) ImageDinosaur->SetSprite(picture);
    if (TextLevel) TextLevel->SetText(std::to_string(table->Level(ID)));
}

void ElementAlbum::CheckHave() {
    if (!ImageDinosaur) return;
    // Both must hold: an owned dinosaur without a picture stays black and gets no share button.
    const bool shown = hasPicture_ && PlayerDataSystem::Instance().HaveDinosaur(ID);
    ImageDinosaur->SetColor(shown ? platform::Color::White() : platform::Color::Black());
    // A silhouette has nothing to share, so it shows no share button.
    if (ButtonShare) ButtonShare->gameObject().SetActive(shown);
}

void ElementAlbum::Share() {
    // A silhouette keeps its secret: no sound, no popup.
    if (ID.empty() || !PlayerDataSystem::Instance().HaveDinosaur(ID)) return;
    GameActions& actions = GameActions::Instance();
    actions.PressButton(ButtonKind::Yes);
    actions.Present(
        {.Type = GameEventType::PopupRequested, .DinosaurID = ID, .Popup = PopupKind::Share});
}

}  // namespace dino
