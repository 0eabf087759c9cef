/*
 * Builds the running track in code. BuildTrack makes the drop area, place markers, run count and
 * goal at once as scene objects, while RegisterTrackTemplates stores factories that create a
 * runner, a money label or a running figure under a given parent when called. Parts are joined by
 * storing pointers in the fields of the component that uses them, so each part is created before
 * its pointer is handed over. Which figures exist depends on the dinosaur table, read at
 * registration; their sprites come from the atlas when a factory runs.
 */
#include "app/TrackBuilder.h"

#include <cmath>
#include <string>

#include "assets/AnimationClips.h"
#include "assets/AtlasStation.h"
#include "assets/ParticleEffects.h"
#include "assets/ResourceStation.h"
#include "data/DinosaurTable.h"
#include "platform/Animator.h"
#include "platform/BoxCollider2D.h"
#include "platform/GameObject.h"
#include "platform/ParticleSystem.h"
#include "platform/SpriteRenderer.h"
#include "platform/TrailRenderer.h"
#include "platform/WorldText.h"
#include "track/BonusObjectTemplate.h"
#include "track/DinosaurRun.h"
#include "track/DinosaurRunGroup.h"
#include "track/LapTiming.h"
#include "track/MoneyEarn.h"
#include "track/TrackPlanner.h"

namespace dino {

using namespace platform;

namespace {

constexpr const char* LabelFont = "Default";
// The drop area is the right straight, clear of the board in the infield and below the
// top of the straight, so that a dropped dinosaur walks up the lane onto the oval.
constexpr Vec3 GroupPosition{4.5f, -1.5f, 0};
// Centred on GroupPosition, the box covers x from 3.3 to 5.7 and y from -5.8 to 2.8.
constexpr Vec2 DropAreaSize{2.4f, 8.6f};
// Markers in a row between the board and the top bend, the run count at its left.
constexpr float MarkerY = 5.45f;
constexpr float FirstMarkerX = -1.35f;
constexpr float MarkerSpacing = 0.48f;
constexpr float MarkerScale = 0.6f;
constexpr Vec3 RunCountPosition{-2.35f, MarkerY, 0};
// Running figures are drawn smaller than on the board, to fit the lane.
constexpr float RunFigureScale = 0.55f;
// The goal crosses the left straight at the finish line.
constexpr Vec3 GoalPosition{-TrackPlanner::MINOR_AXIS, LapTiming::GoalY, 0};
constexpr Vec2 GoalSize{1.6f, LapTiming::GoalHeight};

AtlasStation& Atlas() {
    return AtlasStation::Instance();
}

// Makes the shell of a runner without a picture: the body, an empty holder for the figure and the
// speed trail. The figures are separate templates, one for each asset.
GameObject& BuildRunner(Transform* parent) {
    GameObject& o = GameObject::Create("DinosaurRun", parent);
    // Solid: the goal is the trigger, so contacts are tested against the goal only.
    auto& collider = o.AddComponent<BoxCollider2D>();
    collider.SetSize({1.0f, LapTiming::RunnerBody});
    // Raising the box by half its height puts its lower edge on the object's origin, so the
    // position is that of the feet.
    collider.SetOffset({0, LapTiming::RunnerBody / 2});
    GameObject& figure = GameObject::Create("AnimateDinosaurRun", &o.transform());
    // The scale sits on this child, so the collider on the parent keeps its full size.
    figure.transform().SetLocalScale({RunFigureScale, RunFigureScale, 1});
    GameObject& trailObject = GameObject::Create("TrailRendererSpeed", &o.transform());
    auto& trail = trailObject.AddComponent<TrailRenderer>();
    ParticleEffects::SetupSpeedTrail(trail);
    // Starts switched off, so a new runner leaves no trail until the component is enabled.
    trail.SetEnabled(false);
    auto& run = o.AddComponent<DinosaurRun>();
    run.rootTrans = &o.transform();
    run.rootObject = &o;
    run.TransformAnimateDinosaurRun = &figure.transform();
    run.TrailRendererSpeed = &trail;
    return o;
}

// The returned factory owns its copy of the name, so it can outlive the table the name came from.
// Asset "Rex" would give an object "Rex_Run" that alternates the sprites "Rex_Run1" and
// "Rex_Run2".
TemplateFactory RunFigure(std::string asset) {
    return [asset = std::move(asset)](Transform* parent) -> GameObject& {
        GameObject& o = GameObject::Create(asset + "_Run", parent);
        auto& renderer = o.AddComponent<SpriteRenderer>();
        renderer.SetSortingLayer(SortingLayer::Runner);
        const Sprite* first = Atlas().GetSprite(Bundle::DinosaurSpriteAtlas, asset + "_Run1");
        const Sprite* second = Atlas().GetSprite(Bundle::DinosaurSpriteAtlas, asset + "_Run2");
        // Set by hand so that the renderer has a picture before the animation first advances.
        renderer.SetSprite(first);
        auto& animator = o.AddComponent<Animator>();
        AnimationClips::AddDinosaurRun(animator, first, second);
        animator.Play("run");
        return o;
    };
}

GameObject& BuildMoneyEarn(Transform* parent) {
    GameObject& o = GameObject::Create("MoneyEarn", parent);
    auto& money = o.AddComponent<MoneyEarn>();
    GameObject& textObject = GameObject::Create("TextMoney", &o.transform());
    auto& label = textObject.AddComponent<WorldText>();
    label.Build(Atlas().GetSceneSprite("ui/Coin"), LabelFont);
    // The label is anchored to the root, the same transform that MoneyEarn holds as TransformRoot,
    // so moving the root carries the text along.
    label.SetAnchor(&o.transform());
    money.TransformRoot = &o.transform();
    money.TextMoney = &label;
    return o;
}

void BuildMarkers(DinosaurRunGroup& group) {
    // In both pairs index 0 is the occupied picture and index 1 the free one; swapping them would
    // invert the display.
    group.SpritesRunPlace1 = {Atlas().GetSceneSprite("track/RunPlace_Occupied"),
                              Atlas().GetSceneSprite("track/RunPlace_Free")};
    group.SpritesRunPlace2 = {Atlas().GetSceneSprite("track/RunPlace_Land_Occupied"),
                              Atlas().GetSceneSprite("track/RunPlace_Land_Free")};
    for (int i = 0; i < DinosaurRunGroup::MaxRunPlaceLevel; ++i) {
        GameObject& marker = GameObject::Create("RunPlace" + std::to_string(i), &group.transform());
        // A world position, although the parent group stands at (4.5, -1.5): marker 0 lands at x =
        // -1.35 and marker 3 at -1.35 + 3 * 0.48 = 0.09.
        marker.transform().SetPosition(
            {FirstMarkerX + MarkerSpacing * static_cast<float>(i), MarkerY, 0});
        marker.transform().SetLocalScale({MarkerScale, MarkerScale, 1});
        auto& renderer = marker.AddComponent<SpriteRenderer>();
        renderer.SetSortingLayer(SortingLayer::Track);
        renderer.SetSortingOrder(5);
        group.SpriteRenderersRunPlace[static_cast<size_t>(i)] = &renderer;
    }
}

void BuildParticleFull(DinosaurRunGroup& group) {
    GameObject& o = ParticleEffects::BuildFull(&group.transform());
    o.transform().SetPosition({0, 0, 0});  // the lane around the world origin
    group.ParticleFull = o.GetComponent<ParticleSystem>();
}

}  // namespace

void RegisterTrackTemplates() {
    ResourceStation& station = ResourceStation::Instance();
    station.RegisterTemplate(Bundle::Game, "DinosaurRun", BuildRunner);
    station.RegisterTemplate(Bundle::Game, "MoneyEarn", BuildMoneyEarn);
    RegisterBonusObjectTemplate(station, Atlas());
    // The table is read from the catalogue itself: the templates go in before the
    // station preloads its tables, and one figure is needed for every dinosaur asset.
    auto text = std::dynamic_pointer_cast<const TextAsset>(
        station.loader().LoadAsset(std::string(BundleFolder(Bundle::Table)) +
                                   DinosaurTable::ClassName + std::string(FileExtension::Json)));
    // Without the table there are no figures to register, but the runner, money and bonus
    // templates above are already in place.
    if (text == nullptr) return;
    std::string error;
    auto table = DinosaurTable::FromText(text->text(), error);
    if (table == nullptr) {
        Log::Error("Running figures: the dinosaur table does not load: {}", error);
        return;
    }
    for (const std::string& id : table->GetListID()) {
        const std::string& asset = table->Asset(id);
        // A dinosaur with an empty asset name is skipped; it would otherwise register a template
        // called just "_Run".
        if (!asset.empty())
            station.RegisterTemplate(Bundle::DinosaurRunAnimate, asset + "_Run", RunFigure(asset));
    }
}

DinosaurRunGroup& BuildTrack(SceneContext& context) {
    GameObject& groupObject = GameObject::Create("DinosaurRunGroup");
    groupObject.transform().SetPosition(GroupPosition);
    auto& dropArea = groupObject.AddComponent<BoxCollider2D>();
    dropArea.SetSize(DropAreaSize);
    auto& group = groupObject.AddComponent<DinosaurRunGroup>();
    // The context is handed over before the markers, label and particles are attached.
    group.SetContext(context);
    group.BoxCollider2DCheckRange = &dropArea;

    BuildMarkers(group);
    GameObject& text = GameObject::Create("TextRunCount", &groupObject.transform());
    text.transform().SetPosition(RunCountPosition);
    auto& label = text.AddComponent<WorldText>();
    label.Build(Atlas().GetSceneSprite("ui/Coin"), LabelFont);
    group.TextRunCount = &label;
    BuildParticleFull(group);

    // Created without a parent, so the goal stays at the finish line and is not tied to the drop
    // area's object.
    GameObject& goal = GameObject::Create("SpriteGoalTrigger");
    goal.transform().SetPosition(GoalPosition);
    auto& goalCollider = goal.AddComponent<BoxCollider2D>();
    // The runners' colliders are solid, so this flag is what makes a runner crossing the line
    // count as a trigger contact.
    goalCollider.SetTrigger(true);
    goalCollider.SetSize(GoalSize);

    // Comes last, when the marker renderers, their sprites and the count label are all assigned;
    // it passes the group's own count back through the setter.
    group.SetCanRunPlaceCount(group.CanRunPlaceCount());
    return group;
}

}  // namespace dino
