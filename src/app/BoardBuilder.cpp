/*
 * Creates the game scene's board side in code: the board, the cloner, the sell bin, the background
 * pieces and the debug button, and the factories for what appears on them later. BuildBoard first
 * makes the objects, then stores pointers between them, so that board, cloner and bin can reach
 * one another, and last registers the bin and the background with the systems that inform them.
 * RegisterBoardTemplates is separate: it fills the catalogue with places, boxes, box figures and
 * decorations, which are built on demand.
 */
#include "app/BoardBuilder.h"

#include <string>

#include "assets/AnimationClips.h"
#include "assets/AtlasStation.h"
#include "assets/ResourceStation.h"
#include "board/BackgroundSystem.h"
#include "board/Box.h"
#include "board/DebugMode.h"
#include "board/DecorationAttribute.h"
#include "board/DinosaurCloner.h"
#include "board/Place.h"
#include "board/PlaceGroup.h"
#include "board/SellGroup.h"
#include "core/DpiSystem.h"
#include "dinosaur/SceneContext.h"
#include "platform/Animator.h"
#include "platform/BoxCollider2D.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/SpriteRenderer.h"
#include "platform/WorldText.h"
#include "platform/ui/Button.h"
#include "save/PlayerDataSystem.h"
#include "track/DinosaurRunGroup.h"
#include "track/TrackPlanner.h"

namespace dino {

using namespace platform;

namespace {

// In the place's own units; under the board's scale of 0.9 it covers 1.98 world units.
constexpr Vec2 PlaceHitSize{2.2f, 2.2f};
// Figures stand on a place's tile, their feet this far below its centre.
constexpr float FeetY = -0.75f;
constexpr Vec3 BadgePosition{0.82f, -0.82f, 0};
// The level badge's disc is drawn this much larger than its picture, so that a number at
// BadgeTextSize keeps inside its rim (0.56 wide at this scale); a wider number, two
// digits, is drawn smaller to keep inside too. The number scales with the badge, so
// its size and width are in the badge's own units.
constexpr float BadgeScale = 1.2f;
constexpr float BadgeTextSize = 4.2f / BadgeScale;
constexpr float BadgeTextWidth = 0.44f / BadgeScale;
// Centred under the board; its y follows the screen ratio.
constexpr float SellX = 0.0f;
// Small enough to show whole below the track on the shortest screens.
constexpr float SellScale = 0.8f;
// The drop rectangle stays 1.8 units square.
constexpr Vec2 SellHitSize{1.8f / SellScale, 1.8f / SellScale};
// Every layout of the board fits between the buy and shop buttons and the row of
// track markers with room to spare: the bottom buttons sit at the same world height
// in every screen-ratio bucket, so one placement serves them all.
constexpr Vec3 BoardPosition{0.0f, 0.25f, 0};
constexpr float BoardScale = 0.9f;
// The start piece and the flag take their x from the planner's MINOR_AXIS and move with it. The
// finish piece and the goal marker below have fixed numbers, so a change of the axis has to be
// carried over to them by hand.
constexpr Vec3 StartPiecePosition{TrackPlanner::MINOR_AXIS, 4.2f, 0};
constexpr Vec3 FlagPosition{TrackPlanner::MINOR_AXIS + 0.95f, 4.0f, 0};
constexpr Vec3 FinishPiecePosition{-4.375f, -2.2f, 0};
constexpr Vec3 GoalMarkerPosition{-3.3f, -2.35f, 0};

AtlasStation& Atlas() {
    return AtlasStation::Instance();
}

// The picture is looked up when the object is built, so the atlas must be able to deliver it by
// then. A higher order is drawn over a lower one within the same layer.
SpriteRenderer& AddSprite(GameObject& o, const char* path, SortingLayer layer, int order) {
    auto& r = o.AddComponent<SpriteRenderer>();
    r.SetSprite(Atlas().GetSceneSprite(path));
    r.SetSortingLayer(layer);
    r.SetSortingOrder(order);
    return r;
}

GameObject& BuildPlace(Transform* parent) {
    GameObject& o = GameObject::Create("Place", parent);
    auto& tile = AddSprite(o, "board/Place", SortingLayer::Place, 0);
    auto& hit = o.AddComponent<BoxCollider2D>();
    hit.SetSize(PlaceHitSize);

    GameObject& badge = GameObject::Create("Badge", &o.transform());
    badge.transform().SetLocalPosition(BadgePosition);
    badge.transform().SetLocalScale({BadgeScale, BadgeScale, 1});
    auto& backing = AddSprite(badge, "board/LevelBadge", SortingLayer::Place, 2);
    GameObject& number = GameObject::Create("TextNumberPlace", &badge.transform());
    auto& label = number.AddComponent<WorldText>();
    label.Build(nullptr, "Default");
    label.SetFontSize(BadgeTextSize);
    label.SetMaxWidth(BadgeTextWidth);

    // The component's pointers are filled in before SetScale and ShowLevel are called on it, so
    // both find the badge in place; keep the two calls after the assignments they depend on.
    auto& place = o.AddComponent<Place>();
    place.SpriteRendererPlace = &tile;
    place.SpritesPlace = {Atlas().GetSceneSprite("board/Place"),
                          Atlas().GetSceneSprite("board/Place_Same"),
                          Atlas().GetSceneSprite("board/Place_Target")};
    place.BoxCollider2DCheckRange = &hit;
    place.Badge = &badge;
    place.BadgeScale = BadgeScale;
    place.SetScale(1);
    place.SpriteRendererNumberPlace = &backing;
    place.TextNumberPlace = &label;
    // A new place shows no badge.
    place.ShowLevel();
    return o;
}

// The box comes without a picture: its figure is a template of its own and belongs under Animate,
// which sits at foot height. The collider stays on the root, centred on the box and not on its
// feet.
GameObject& BuildBox(Transform* parent) {
    GameObject& o = GameObject::Create("Box", parent);
    auto& hit = o.AddComponent<BoxCollider2D>();
    hit.SetSize({1.8f, 1.8f});
    GameObject& animate = GameObject::Create("Animate", &o.transform());
    animate.transform().SetLocalPosition({0, FeetY, 0});
    auto& box = o.AddComponent<Box>();
    box.TransformThisBox = &o.transform();
    box.TransformAnimateParent = &animate.transform();
    return o;
}

// The lambda keeps the two pointers, not copies of the text, and runs long after this function has
// returned. Pass string literals or other text that lives as long as the catalogue.
TemplateFactory BoxFigure(const char* name, const char* path) {
    return [name, path](Transform* parent) -> GameObject& {
        GameObject& o = GameObject::Create(name, parent);
        AddSprite(o, path, SortingLayer::Dinosaur, 0);
        auto& animator = o.AddComponent<Animator>();
        AnimationClips::AddBox(animator);
        // The clips have to be added first, or there would be no "Idle" to play.
        animator.Play("Idle");
        return o;
    };
}

// The factory captures the name as a view and the value by copy, not the attribute itself. The
// characters behind the name must therefore outlive the registered factory.
TemplateFactory Decoration(const DecorationAttribute& attribute) {
    const std::string_view name = attribute.Name();
    const FeatureDeco value = attribute.Value();
    return [name, value](Transform* parent) -> GameObject& {
        GameObject& o = GameObject::Create(std::string(name), parent);
        const std::string path = "background/" + std::string(name);
        const bool onTrack = value == FeatureDeco::TrackLand || value == FeatureDeco::Endline ||
                             value == FeatureDeco::Shed;
        // The order within the track layer goes with the pieces of BuildBackground: the land at 1
        // lies under the start and finish pieces at 2, the end line shares their 2, and the shed
        // at 8 covers them but stays behind the flag and the goal marker at 9.
        const int order = value == FeatureDeco::TrackLand ? 1 : value == FeatureDeco::Shed ? 8 : 2;
        AddSprite(o, path.c_str(), onTrack ? SortingLayer::Track : SortingLayer::Background, order);
        auto& animator = o.AddComponent<Animator>();
        AnimationClips::AddDecoration(animator, value == FeatureDeco::Tree);
        return o;
    };
}

SellGroup& BuildSellGroup() {
    GameObject& o = GameObject::Create("SellGroup");
    // The y of 0 is a starting value; BuildBoard registers the bin with DpiSystem, and its height
    // depends on the screen.
    o.transform().SetPosition({SellX, 0, 0});
    o.transform().SetLocalScale({SellScale, SellScale, 1});
    auto& renderer = AddSprite(o, "board/SellBin", SortingLayer::Place, 5);
    auto& hit = o.AddComponent<BoxCollider2D>();
    hit.SetSize(SellHitSize);
    auto& animator = o.AddComponent<Animator>();
    AnimationClips::AddSellBin(animator, Atlas().GetSceneSprite("board/SellBin"),
                               Atlas().GetSceneSprite("board/SellBin_Open"));
    auto& sell = o.AddComponent<SellGroup>();
    sell.TransformSellGroup = &o.transform();
    sell.BoxCollider2DCheckRange = &hit;
    sell.AnimatorSell = &animator;
    sell.SpriteRendererSell = &renderer;
    return sell;
}

BackgroundSystem& BuildBackground() {
    GameObject& o = GameObject::Create("Background");
    auto& background = o.AddComponent<BackgroundSystem>();
    GameObject& start = GameObject::Create("BasicStart", &o.transform());
    start.transform().SetPosition(StartPiecePosition);
    AddSprite(start, "track/TrackStart", SortingLayer::Track, 2);
    GameObject& finish = GameObject::Create("BasicGoal", &o.transform());
    finish.transform().SetPosition(FinishPiecePosition);
    AddSprite(finish, "track/TrackFinish", SortingLayer::Track, 2);
    GameObject& flag = GameObject::Create("SpriteStart1", &o.transform());
    flag.transform().SetPosition(FlagPosition);
    auto& flagRenderer = AddSprite(flag, "track/Flag", SortingLayer::Track, 9);
    GameObject& goal = GameObject::Create("GoalMarker", &o.transform());
    goal.transform().SetPosition(GoalMarkerPosition);
    AddSprite(goal, "track/SpriteGoal", SortingLayer::Track, 9);
    GameObject& decoRoot = GameObject::Create("Decorations", &o.transform());

    // The field names need care: BasicGoal is the finish piece while TransformSpriteGoal is the
    // marker beside it, and SpriteRendererStart1 is the flag, not the start piece, which the
    // background gets no pointer to.
    background.BasicGoal = &finish;
    background.decoRoot = &decoRoot.transform();
    background.SpriteRendererStart1 = &flagRenderer;
    background.TransformSpriteGoal = &goal.transform();
    return background;
}

// The button hangs from the canvas's top right corner. It is built in every game scene, with
// cancheat off to begin with.
void BuildDebugMode(PlaceGroup& board) {
    GameObject& o = GameObject::Create("DebugMode");
    auto& debug = o.AddComponent<DebugMode>();
    GameObject& canvas = GameObject::Create("DebugCanvas", &o.transform());
    canvas.AddComponent<Canvas>().SetSortingOrder(50);
    canvas.AddComponent<CanvasScaler>();
    GameObject& button = GameObject::Create("ButtonAddMoney", &canvas.transform());
    button.AddComponent<RectTransform>().Place({1, 1}, {-90, -260}, {140, 140});
    auto& image = button.AddComponent<Image>();
    image.SetSprite(Atlas().GetSceneSprite("ui/Button_Round"));
    debug.ButtonAddMoney = &button.AddComponent<Button>();
    debug.cancheat = false;
    debug.Board = &board;
}

}  // namespace

void RegisterBoardTemplates() {
    ResourceStation& station = ResourceStation::Instance();
    station.RegisterTemplate(Bundle::Game, "Place", BuildPlace);
    station.RegisterTemplate(Bundle::Game, "Box", BuildBox);
    station.RegisterTemplate(Bundle::BoxAnimate, "Box_blue", BoxFigure("Box_blue", "box/Box_blue"));
    station.RegisterTemplate(Bundle::BoxAnimate, "Box_yellow",
                             BoxFigure("Box_yellow", "box/Box_yellow"));
    // One template for each entry of the table, so a new decoration needs a picture at
    // "background/" plus its name in the atlas.
    for (const DecorationAttribute& attribute : DecorationAttributes)
        station.RegisterTemplate(Bundle::Background, attribute.Name(), Decoration(attribute));
}

// The addresses of runners and context are stored in the new objects, so both must outlive the
// board, and context.Data must be set before the call because it is used here. The returned
// references point to components that belong to their game objects; the caller does not own them.
BoardObjects BuildBoard(DinosaurRunGroup& runners, SceneContext& context) {
    GameObject& board = GameObject::Create("PlaceGroup");
    board.transform().SetPosition(BoardPosition);
    board.transform().SetLocalScale({BoardScale, BoardScale, 1});
    auto& places = board.AddComponent<PlaceGroup>();
    places.TransformThis = &board.transform();

    GameObject& clonerObject = GameObject::Create("DinosaurCloner");
    auto& cloner = clonerObject.AddComponent<DinosaurCloner>();
    SellGroup& sell = BuildSellGroup();
    BackgroundSystem& background = BuildBackground();

    places.Context = &context;
    places.Runners = &runners;
    places.Cloner = &cloner;
    places.Sell = &sell;
    places.Model = &PlayerDataSystem::Instance().Model();
    cloner.Board = &places;
    sell.Board = &places;
    background.Runners = &runners;
    background.Context = &context;
    // Registration follows the wiring, so a listener that is notified from now on already has its
    // board, runners and context.
    DpiSystem& dpi = DpiSystem::Instance();
    dpi.Register(&sell);
    dpi.Register(&background);
    context.Data->Register(&background);
    runners.Background = &background;
    BuildDebugMode(places);
    return {places, cloner, sell, background};
}

}  // namespace dino
