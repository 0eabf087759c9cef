#include "app/TrackBuilder.h"

#include <cmath>
#include <string>

#include "assets/AtlasStation.h"
#include "assets/ParticleRunner.h"
#include "assets/ResourceStation.h"
#include "core/Common.h"
#include "core/GameSystem.h"
#include "data/DinosaurTable.h"
#include "platform/Animator.h"
#include "platform/BoxCollider2D.h"
#include "platform/GameObject.h"
#include "platform/ParticleSystem.h"
#include "platform/SpriteRenderer.h"
#include "platform/TrailRenderer.h"
#include "track/DinosaurRun.h"
#include "track/DinosaurRunGroup.h"
#include "track/MoneyEarn.h"
#include "track/TrackPlanner.h"
#include "track/WorldLabel.h"

namespace dino {

using namespace platform;

namespace {

constexpr const char* LabelFont = "Default";
// The drop area is the right straight, clear of the board in the infield and below the
// top of the straight, so that a dropped dinosaur walks up the lane onto the oval.
constexpr Vec3 GroupPosition{4.5f, -1.5f, 0};
constexpr Vec2 DropAreaSize{2.4f, 8.6f};
// Markers in a row inside the top bend, the run count above them.
constexpr float MarkerY = 5.85f;
constexpr float MarkerSpacing = 0.7f;
constexpr Vec3 RunCountPosition{0, 6.55f, 0};
// The goal crosses the left straight at the finish line.
constexpr Vec3 GoalPosition{-TrackPlanner::MINOR_AXIS, -2.2f, 0};
constexpr Vec2 GoalSize{1.6f, 0.4f};
constexpr float RunFrameTime = 0.12f;

AtlasStation& Atlas() { return AtlasStation::Instance(); }

GameObject& BuildRunner(Transform* parent) {
    GameObject& o = GameObject::Create("DinosaurRun", parent);
    auto& collider = o.AddComponent<BoxCollider2D>();
    collider.SetTrigger(true);
    collider.SetSize({1.3f, 1.5f});
    collider.SetOffset({0, 0.75f});
    GameObject& figure = GameObject::Create("AnimateDinosaurRun", &o.transform());
    GameObject& trailObject = GameObject::Create("TrailRendererSpeed", &o.transform());
    auto& trail = trailObject.AddComponent<TrailRenderer>();
    trail.SetSprite(Atlas().GetSceneSprite("effects/GlowDot"));
    trail.SetTime(0.35f);
    trail.SetWidth(0.45f, 0.05f);
    trail.SetSortingLayer(SortingLayer::Runner);
    trail.SetSortingOrder(-1);
    trail.SetEnabled(false);
    auto& run = o.AddComponent<DinosaurRun>();
    run.rootTrans = &o.transform();
    run.rootObject = &o;
    run.TransformAnimateDinosaurRun = &figure.transform();
    run.TrailRendererSpeed = &trail;
    return o;
}

TemplateFactory RunFigure(std::string asset) {
    return [asset = std::move(asset)](Transform* parent) -> GameObject& {
        GameObject& o = GameObject::Create(asset + "_Run", parent);
        auto& renderer = o.AddComponent<SpriteRenderer>();
        renderer.SetSortingLayer(SortingLayer::Runner);
        const Sprite* first = Atlas().GetSprite(eBundle::DinosaurSpriteAtlas, asset + "_Run1");
        const Sprite* second = Atlas().GetSprite(eBundle::DinosaurSpriteAtlas, asset + "_Run2");
        renderer.SetSprite(first);
        auto& animator = o.AddComponent<Animator>();
        animator.AddClip({.name = "run", .length = 2 * RunFrameTime, .loop = true, .frames = {first, second}});
        animator.Play("run");
        return o;
    };
}

GameObject& BuildMoneyEarn(Transform* parent) {
    GameObject& o = GameObject::Create("MoneyEarn", parent);
    auto& money = o.AddComponent<MoneyEarn>();
    GameObject& textObject = GameObject::Create("TextMoney", &o.transform());
    auto& label = textObject.AddComponent<WorldLabel>();
    label.Build(Atlas().GetSprite(eBundle::PropsAtlas, "Coin"), LabelFont);
    label.SetAnchor(&o.transform());
    money.TransformRoot = &o.transform();
    money.TextMoney = &label;
    return o;
}

GameObject& BuildParticleEarn(Transform* parent) {
    GameObject& o = GameObject::Create("ParticleEarn", parent);
    auto& stopped = o.AddComponent<ParticleRunner>();
    auto& particles = o.AddComponent<ParticleSystem>();
    ParticleEmitter coins;
    coins.sprites[0] = Atlas().GetSceneSprite("effects/Coin");
    coins.spriteCount = 1;
    coins.burst = 6;
    coins.life = {0.6f, 0.6f};
    coins.speed = {2, 3};
    coins.angle = {45, 135};
    coins.spin = {-360, 360};
    coins.gravity = {0, -6};
    coins.colorEnd = Color{1, 1, 1, 0.2f};
    particles.AddEmitter(coins);
    ParticleEmitter sparkles;
    sparkles.sprites[0] = Atlas().GetSceneSprite("effects/Sparkle");
    sparkles.spriteCount = 1;
    sparkles.burst = 4;
    sparkles.life = {0.6f, 0.6f};
    sparkles.speed = {0.5f, 1.2f};
    sparkles.size = {0.4f / 0.64f, 0.4f / 0.64f};
    sparkles.sizeStart = 0;
    sparkles.sizeEnd = 0;
    sparkles.shape = EmitShape::Circle;
    sparkles.radius = 0.3f;
    sparkles.outward = true;
    particles.AddEmitter(sparkles);
    particles.SetSortingLayer(SortingLayer::Effect);
    particles.SetStoppedAction([&stopped] { stopped.OnParticleSystemStopped(); });
    particles.SetPlayOnAwake(true);
    return o;
}

void RegisterTemplates() {
    ResourceStation& station = ResourceStation::Instance();
    station.RegisterTemplate(eBundle::Game, "DinosaurRun", BuildRunner);
    station.RegisterTemplate(eBundle::Game, "MoneyEarn", BuildMoneyEarn);
    station.RegisterTemplate(eBundle::Particle, "ParticleEarn", BuildParticleEarn);
    // The table is read from the catalogue itself: the scene is built while the station
    // is still preloading, and one figure is needed for every dinosaur asset.
    auto text = std::dynamic_pointer_cast<const TextAsset>(station.loader().LoadAsset(
        std::string(BundleFolder(eBundle::Table)) + DinosaurTable::ClassName + std::string(sFileExtension::Json)));
    if (text == nullptr) return;
    std::string error;
    auto table = DinosaurTable::FromText(text->text(), error);
    if (table == nullptr) {
        Log::Error("Running figures: the dinosaur table does not load: {}", error);
        return;
    }
    for (const std::string& id : table->GetListID()) {
        const std::string& asset = table->Asset(id);
        if (!asset.empty()) station.RegisterTemplate(eBundle::DinosaurRunAnimate, asset + "_Run", RunFigure(asset));
    }
}

void BuildMarkers(DinosaurRunGroup& group) {
    group.SpritesRunPlace1 = {Atlas().GetSceneSprite("track/RunPlace_Occupied"),
                              Atlas().GetSceneSprite("track/RunPlace_Free")};
    group.SpritesRunPlace2 = {Atlas().GetSceneSprite("track/RunPlace_Land_Occupied"),
                              Atlas().GetSceneSprite("track/RunPlace_Land_Free")};
    for (int i = 0; i < DinosaurRunGroup::MaxRunPlaceLevel; ++i) {
        GameObject& marker = GameObject::Create("RunPlace" + std::to_string(i), &group.transform());
        const float x = (i - (DinosaurRunGroup::MaxRunPlaceLevel - 1) / 2.0f) * MarkerSpacing;
        marker.transform().SetPosition({x, MarkerY, 0});
        auto& renderer = marker.AddComponent<SpriteRenderer>();
        renderer.SetSortingLayer(SortingLayer::Track);
        renderer.SetSortingOrder(5);
        group.SpriteRenderersRunPlace[static_cast<size_t>(i)] = &renderer;
    }
}

void BuildParticleFull(DinosaurRunGroup& group) {
    GameObject& o = GameObject::Create("ParticleFull", &group.transform());
    o.transform().SetPosition({0, 0, 0});
    auto& particles = o.AddComponent<ParticleSystem>();
    ParticleEmitter dots;
    dots.sprites[0] = Atlas().GetSceneSprite("effects/GlowDot");
    dots.spriteCount = 1;
    for (const std::string& hex : GameSystem::Instance().ListTrailColor) {
        if (dots.tintCount == ParticleEmitter::MaxTints) break;
        dots.tints[static_cast<size_t>(dots.tintCount++)] = Common::HexToColor(hex);
    }
    dots.rate = 20;
    dots.life = {0.8f, 0.8f};
    dots.speed = {0, 0.3f};
    dots.sizeStart = 0.9f;
    dots.sizePeak = 0.9f;
    dots.sizeEnd = 0.3f;
    dots.colorEnd = Color{1, 1, 1, 0};
    dots.shape = EmitShape::Stadium;
    dots.radius = TrackPlanner::MINOR_AXIS;
    dots.extents = {0, TrackPlanner::LINEAR_ECC};
    particles.AddEmitter(dots);
    particles.SetLooping(true);
    particles.SetSortingLayer(SortingLayer::Track);
    particles.SetSortingOrder(6);
    group.ParticleFull = &particles;
}

}  // namespace

void BuildTrack(GameSystem& game) {
    RegisterTemplates();

    GameObject& groupObject = GameObject::Create("DinosaurRunGroup");
    groupObject.transform().SetPosition(GroupPosition);
    auto& dropArea = groupObject.AddComponent<BoxCollider2D>();
    dropArea.SetSize(DropAreaSize);
    auto& group = groupObject.AddComponent<DinosaurRunGroup>();
    group.BoxCollider2DCheckRange = &dropArea;
    game.DinosaurRunGroup = &group;

    BuildMarkers(group);
    GameObject& text = GameObject::Create("TextRunCount", &groupObject.transform());
    text.transform().SetPosition(RunCountPosition);
    auto& label = text.AddComponent<WorldLabel>();
    label.Build(Atlas().GetSprite(eBundle::PropsAtlas, "Coin"), LabelFont);
    group.TextRunCount = &label;
    BuildParticleFull(group);

    GameObject& goal = GameObject::Create("SpriteGoalTrigger");
    goal.transform().SetPosition(GoalPosition);
    auto& goalCollider = goal.AddComponent<BoxCollider2D>();
    goalCollider.SetTrigger(true);
    goalCollider.SetSize(GoalSize);

    group.SetCanRunPlaceCount(group.CanRunPlaceCount());
}

}  // namespace dino
