#include "app/TutorialBuilder.h"

#include "assets/AnimationClips.h"
#include "assets/AtlasStation.h"
#include "assets/ResourceStation.h"
#include "platform/Animator.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "tutorial/FingerClick.h"

namespace dino {

using namespace platform;

namespace {

// Between the main screen (10) and the popups (100).
constexpr int FingerCanvasOrder = 60;
// The hand picture is 140 x 160 with the fingertip at (30, 18) from its top left.
constexpr Vec2 HandSize{1.4f, 1.6f};
constexpr Vec2 TipPivot{30.0f / 140.0f, 1 - 18.0f / 160.0f};
// The tutorial puts the finger to the lower right of what it points at.
constexpr Vec2 TipOffset{-0.9f, 0.6f};

GameObject& BuildFinger(Transform* parent) {
    GameObject& root = GameObject::Create("FingerClick", parent);
    root.AddComponent<Canvas>().SetSortingOrder(FingerCanvasOrder);
    auto& finger = root.AddComponent<FingerClick>();
    finger.TipOffset = TipOffset;
    finger.HandSize = HandSize;

    GameObject& hand = GameObject::Create("Hand", &root.transform());
    auto& rect = hand.AddComponent<RectTransform>();
    rect.SetPivot(TipPivot);
    auto& image = hand.AddComponent<Image>();
    // The hand points; it must never take the touch meant for what it points at.
    image.SetRaycastTarget(false);
    AtlasStation& atlas = AtlasStation::Instance();
    const Sprite* still = atlas.GetSceneSprite("tutorial/FingerClick");
    image.SetSprite(still);
    auto& animator = hand.AddComponent<Animator>();
    AnimationClips::AddFinger(animator, still, atlas.GetSceneSprite("tutorial/FingerClick_Press"));
    animator.Play("Tap");

    finger.RectTransformHand = &rect;
    finger.AnimatorHand = &animator;
    root.SetActive(false);
    return root;
}

}  // namespace

void RegisterTutorialTemplates() {
    ResourceStation::Instance().RegisterTemplate(Bundle::Tutorial, "FingerClick", BuildFinger);
}

}  // namespace dino
