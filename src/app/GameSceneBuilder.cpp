/*
 * Registers the template builders, then puts the game scene together in one pass. The order
 * follows what each part needs: the camera, the root with its components, the shared SceneContext,
 * the track, the board, the actions, and then the UI, which takes the board and the sell group.
 * The context is filled in two goes, because the actions and the canvas come after the track and
 * board that were already given it. The finished set of pointers goes to GameSystem, whose
 * start-up works on it.
 */
#include "actions/GameActions.h"
#include "app/AlbumTemplates.h"
#include "app/BoardBuilder.h"
#include "app/DinosaurTemplates.h"
#include "app/GameSystem.h"
#include "app/PopupTemplates.h"
#include "app/SceneBuilders.h"
#include "app/TrackBuilder.h"
#include "app/TutorialBuilder.h"
#include "app/UiBuilder.h"
#include "assets/AtlasStation.h"
#include "assets/ParticleEffects.h"
#include "assets/PoolSystem.h"
#include "assets/ResourceStation.h"
#include "assets/SpriteHolder.h"
#include "board/DinosaurCloner.h"
#include "core/UpdateSystem.h"
#include "dinosaur/SceneContext.h"
#include "economy/Boosts.h"
#include "economy/ValueSystem.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "reactions/Reactions.h"
#include "save/PlayerDataSystem.h"
#include "tutorial/TutorialSystem.h"
#include "ui/CanvasBottom.h"
#include "ui/CanvasMain.h"
#include "ui/SaveNotice.h"

namespace dino {

using namespace platform;

namespace {

// A little below the track's centre: on the shortest (16:9) screens the sell bin then
// shows whole at the bottom while the money above stays clear of the track's top bend.
constexpr Vec3 CameraPosition{0, -0.15f, 0};

// The layer decides between pictures on different layers; order matters only between pictures that
// share one.
SpriteRenderer& WorldSprite(const char* name, SpriteHolder& sprites, const char* path, Vec3 pos,
                            SortingLayer layer, int order = 0) {
    GameObject& o = GameObject::Create(name);
    o.transform().SetPosition(pos);
    auto& r = o.AddComponent<SpriteRenderer>();
    r.SetSprite(sprites.Load(path));
    r.SetSortingLayer(layer);
    r.SetSortingOrder(order);
    return r;
}

}  // namespace

void RegisterGameTemplates() {
    ParticleEffects::Register(ResourceStation::Instance());
    RegisterDinosaurTemplates();
    RegisterTutorialTemplates();
    RegisterTrackTemplates();
    RegisterBoardTemplates();
    RegisterPopupTemplates();
    RegisterAlbumTemplates();
}

// Meant to run once per scene: a second call would point the Boosts and GameSystem instances at
// newer components.
void BuildGameScene() {
    GameObject& cameraObject = GameObject::Create("CameraMain");
    cameraObject.transform().SetPosition(CameraPosition);
    auto& camera = cameraObject.AddComponent<Camera>();
    // A first value; GameSystem::UpdateDPI replaces it with the size worked out for the screen.
    camera.SetOrthographicSize(9.6f);
    camera.SetBackgroundColor(Color::Bytes(143, 206, 104));

    GameObject& root = GameObject::Create("GameSystem");
    auto& sprites = root.AddComponent<SpriteHolder>();
    auto& boosts = root.AddComponent<Boosts>();
    Boosts::SetInstance(&boosts);
    boosts.Bind(PlayerDataSystem::Instance(), ResourceStation::Instance(), ValueSystem::Instance());
    auto& game = root.AddComponent<GameSystem>();
    GameSystem::SetInstance(&game);

    // Shares the camera's position, so the picture stays centred in view if CameraPosition is
    // changed; the track stays at the origin.
    WorldSprite("Background", sprites, "sprites/background/Background.svg", CameraPosition,
                SortingLayer::Background);
    WorldSprite("Track", sprites, "sprites/track/Track.svg", {0, 0}, SortingLayer::Track);
    // A reference into GameSystem, not a copy, so what is set further down also reaches the track
    // and board. While those two are being built, Actions, PurchaseFrom and RefreshMainButtons
    // have not been set yet.
    SceneContext& context = game.context();
    context.Tutorial = &TutorialSystem::Instance();
    context.Data = &PlayerDataSystem::Instance();
    context.Values = &ValueSystem::Instance();
    context.Boosts = &boosts;
    context.Resources = &ResourceStation::Instance();
    context.Atlas = &AtlasStation::Instance();
    context.Pool = &PoolSystem::Instance();
    context.Updates = &UpdateSystem::Instance();
    DinosaurRunGroup& runners = BuildTrack(context);
    const BoardObjects board = BuildBoard(runners, context);
    auto& actions = root.AddComponent<GameActions>();
    actions.Bind(board.board, board.cloner, runners, boosts, *context.Data, *context.Values);
    context.Actions = &actions;
    root.AddComponent<Reactions>();
    CanvasMain& canvasMain = BuildUi(board.board, board.sell);
    SaveNotice::Build();
    // Asks for the button's place at each call, so a moved button is followed; without a bottom
    // bar the answer is a default Vec2. Both callbacks hold canvasMain by reference and must not
    // be called after it is destroyed.
    context.PurchaseFrom = [&canvasMain] {
        return canvasMain.CanvasBottom ? canvasMain.CanvasBottom->BuyButtonPos() : platform::Vec2{};
    };
    context.RefreshMainButtons = [&canvasMain] { canvasMain.ActiveButtons(); };

    TutorialSystem::Instance().SetBoard(&board.board);
    // Must come before GameSystem::Start, which reads boosts from it. BoardObjects holds
    // references, so these addresses outlive the local board variable.
    game.SetScene({.camera = &camera,
                   .boosts = &boosts,
                   .runners = &runners,
                   .board = &board.board,
                   .cloner = &board.cloner,
                   .sell = &board.sell,
                   .background = &board.background,
                   .canvasMain = &canvasMain});
}

}  // namespace dino
