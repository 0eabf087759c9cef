#include "app/DinosaurTemplates.h"

#include <string>
#include <vector>

#include "app/UiBuilder.h"
#include "assets/AnimationClips.h"
#include "assets/Asset.h"
#include "assets/AtlasStation.h"
#include "assets/FileExtension.h"
#include "assets/ResourceStation.h"
#include "assets/UiFigureName.h"
#include "data/DinosaurTable.h"
#include "dinosaur/Dinosaur.h"
#include "platform/Animator.h"
#include "platform/BoxCollider2D.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SpriteRenderer.h"

namespace dino {

using platform::GameObject;
using platform::SortingLayer;
using platform::SpriteRenderer;
using platform::Transform;
using platform::Vec2;
using platform::Vec3;

namespace {

// The pictures stand on their feet; this puts the feet on the lower part of the tile.
constexpr Vec3 FeetOffset{0, -0.75f, 0};
// Touches anywhere on the tile reach the dinosaur; drops are tested with a smaller box
// around the figure so that a drop between two places picks the nearer one.
constexpr Vec2 TouchSize{2.2f, 2.2f};
constexpr Vec2 CheckRangeSize{1.0f, 1.0f};

GameObject& Child(const char* name, Transform& parent, Vec3 localPosition = {}) {
    GameObject& child = GameObject::Create(name, &parent);
    child.transform().SetLocalPosition(localPosition);
    return child;
}

SpriteRenderer& StillPicture(const char* name, Transform& root, bool mirrored) {
    auto& picture = Child(name, root, FeetOffset).AddComponent<SpriteRenderer>();
    picture.SetSortingLayer(SortingLayer::Dinosaur);
    picture.SetSortingOrder(-1);
    picture.SetFlipX(mirrored);
    picture.SetColor({1, 1, 1, 0});
    return picture;
}

GameObject& BuildDinosaur(Transform* parent) {
    GameObject& root = GameObject::Create("Dinosaur", parent);
    auto& dinosaur = root.AddComponent<Dinosaur>();
    dinosaur.TransformRoot = &root.transform();
    root.AddComponent<platform::BoxCollider2D>().SetSize(TouchSize);

    dinosaur.SpriteRendererDinosaurL = &StillPicture("SpriteDinosaurL", root.transform(), false);
    dinosaur.SpriteRendererDinosaurR = &StillPicture("SpriteDinosaurR", root.transform(), true);
    dinosaur.TransformSpriteDinosaurL = &dinosaur.SpriteRendererDinosaurL->transform();
    dinosaur.TransformSpriteDinosaurR = &dinosaur.SpriteRendererDinosaurR->transform();

    GameObject& figure = Child("DinosaurAnimate", root.transform());
    dinosaur.TransformDinosaurAnimate = &figure.transform();
    dinosaur.SortingGroupAnimate = &figure.AddComponent<platform::SortingGroup>();
    dinosaur.SortingGroupAnimate->SetSortingLayer(SortingLayer::Dinosaur);
    dinosaur.BoxCollider2DCheckRange = &figure.AddComponent<platform::BoxCollider2D>();
    dinosaur.BoxCollider2DCheckRange->SetSize(CheckRangeSize);
    dinosaur.TransformAnimateParent =
        &Child("AnimateParent", figure.transform(), FeetOffset).transform();
    return root;
}

// Breathes and blinks the figure drawn with the picture's still frame; returns that frame
// for the figure's renderer.
const platform::Sprite* Animate(GameObject& figure, const std::string& asset) {
    AtlasStation& atlas = AtlasStation::Instance();
    const platform::Sprite* still = atlas.GetSprite(Bundle::DinosaurSpriteAtlas, asset);
    auto& animator = figure.AddComponent<platform::Animator>();
    AnimationClips::AddDinosaurBody(animator, still,
                                    atlas.GetSprite(Bundle::DinosaurSpriteAtlas, asset + "_Blink"));
    animator.Play("Idle");
    return still;
}

// The animated figure of one picture: the still frame with its blink, breathing.
GameObject& BuildFigure(const std::string& asset, Transform* parent) {
    GameObject& figure = GameObject::Create(asset, parent);
    auto& renderer = figure.AddComponent<SpriteRenderer>();
    renderer.SetSprite(Animate(figure, asset));
    return figure;
}

// The same figure drawn by the UI: a picture that fills its holder, breathing and
// blinking; it lets touches through to what lies behind it (the share popup's photo).
GameObject& BuildUiFigure(const std::string& asset, Transform* parent) {
    GameObject& figure = ui::Element(UiFigureName(asset), *parent);
    ui::Rect(figure).Stretch();
    platform::Image& picture = ui::AddImage(figure, "");
    picture.SetPreserveAspect(true);
    picture.SetSprite(Animate(figure, asset));
    return figure;
}

// The pictures named by the dinosaur table. The table is read here, before the preload
// reaches it, because the figure templates must be known by the time templates preload.
std::vector<std::string> FigureNames() {
    auto text = ResourceStation::Instance().AssetBundleLoad<TextAsset>(
        Bundle::Table, DinosaurTable::ClassName, FileExtension::Json);
    if (text == nullptr) return {};
    std::string error;
    const auto table = DinosaurTable::FromText(text->text(), error);
    if (table == nullptr) {
        platform::Log::Error("Dinosaur figures: the dinosaur table does not load: {}", error);
        return {};
    }
    std::vector<std::string> names;
    for (const std::string& id : table->GetListID()) {
        const std::string& asset = table->Asset(id);
        if (!asset.empty()) names.push_back(asset);
    }
    return names;
}

}  // namespace

void RegisterDinosaurTemplates() {
    ResourceStation& station = ResourceStation::Instance();
    station.RegisterTemplate(Bundle::Game, "Dinosaur", BuildDinosaur);
    for (const std::string& asset : FigureNames()) {
        station.RegisterTemplate(
            Bundle::DinosaurAnimate, asset,
            [asset](Transform* parent) -> GameObject& { return BuildFigure(asset, parent); });
        station.RegisterTemplate(
            Bundle::DinosaurAnimate, UiFigureName(asset),
            [asset](Transform* parent) -> GameObject& { return BuildUiFigure(asset, parent); });
    }
}

}  // namespace dino
