/*
 * Checks which object receives a touch, and which callbacks it gets in what order. Tests place
 * recording objects in the world or on a canvas, queue pointer events in screen pixels and run a
 * frame to have them delivered. The recorders of a test write to one log owned by the fixture, so
 * a single comparison covers both the order of the events and the absence of events on other
 * objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/BoxCollider2D.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/EventSystem.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/SpriteRenderer.h"
#include "support/EngineFixture.h"

namespace dino::platform {
namespace {

// Turns pointer callbacks into "name:event" strings. The log pointer must be set before the first
// event arrives, since Add dereferences it unchecked.
class Recorder : public Behaviour, public IPointerHandler {
public:
    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    void OnPointerClick(PointerEventData&) override { Add("click"); }
    void OnBeginDrag(PointerEventData&) override { Add("begin"); }
    void OnDrag(PointerEventData&) override { Add("drag"); }
    void OnEndDrag(PointerEventData&) override { Add("end"); }
    std::vector<std::string>* log = nullptr;

private:
    // Drops an entry only when it equals the last one, so a run of drags on one object becomes a
    // single "drag" however many moves caused it. The same entry after a different one is still
    // logged.
    void Add(const char* what) {
        std::string entry = gameObject().name() + ":" + what;
        if (log->empty() || log->back() != entry) log->push_back(entry);  // drags repeat
    }
};

// Screen 1080x1920, camera size 9.6 at the origin: 100 px per unit, (0,0) at (540, 960).
class EventSystemTest : public test::EngineFixture {
protected:
    // The camera ties pixels to world units: a size of 9.6 is half the visible height, so 1920 px
    // / 19.2 units gives the 100 px per unit the tests count on.
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject::Create("Camera").AddComponent<Camera>().SetOrthographicSize(9.6f);
    }
    // The collider is 2 by 2 units, which is 200 by 200 px on screen, centred on pos.
    Recorder& WorldObject(const std::string& name, Vec3 pos, SortingLayer layer, int order) {
        GameObject& o = GameObject::Create(name);
        o.transform().SetPosition(pos);
        o.AddComponent<BoxCollider2D>().SetSize({2, 2});
        auto& sr = o.AddComponent<SpriteRenderer>();
        sr.SetSortingLayer(layer);
        sr.SetSortingOrder(order);
        auto& r = o.AddComponent<Recorder>();
        r.log = &log;
        return r;
    }
    // Only queues the event. Several can be pushed and then handled in order by the next frame.
    void Push(InputEvent::Type type, Vec2 p) { input->Push({type, p}); }
    std::vector<std::string> log;
};

TEST_F(EventSystemTest, APressGoesToTheTopmostOverlappingObjectByLayerThenOrder) {
    WorldObject("place", {0, 0}, SortingLayer::Place, 50);
    WorldObject("dino", {0.5f, 0}, SortingLayer::Dinosaur, 0);
    WorldObject("dinoBehind", {0.2f, 0}, SortingLayer::Dinosaur, -1);
    // Pixel 560 is world x 0.2, inside all three boxes: place spans -1 to 1, dino -0.5 to 1.5 and
    // dinoBehind -0.8 to 1.2. Place loses despite its order of 50 because the layer is compared
    // first, and dino then beats dinoBehind by 0 to -1.
    Push(InputEvent::Type::PointerDown, {560, 960});
    Push(InputEvent::Type::PointerUp, {560, 960});
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"dino:down", "dino:up", "dino:click"}));
}

TEST_F(EventSystemTest, DragStartsAfterTheThresholdAndStaysWithThePressedObject) {
    WorldObject("dino", {0, 0}, SortingLayer::Dinosaur, 0);
    WorldObject("other", {3, 0}, SortingLayer::Dinosaur, 5);
    Push(InputEvent::Type::PointerDown, {540, 960});
    Push(InputEvent::Type::PointerMove, {545, 960});  // under the threshold: no drag
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"dino:down"}));
    Push(InputEvent::Type::PointerMove, {700, 960});
    Push(InputEvent::Type::PointerMove, {840, 960});  // over "other" now
    Push(InputEvent::Type::PointerUp, {840, 960});
    Frames(1);
    // The release comes before the end of the drag, and a gesture that became a drag yields no
    // click. Nothing from "other" appears, although the pointer was released at its centre.
    EXPECT_EQ(log, (std::vector<std::string>{"dino:down", "dino:begin", "dino:drag", "dino:up",
                                             "dino:end"}));
}

TEST_F(EventSystemTest, UiTakesTheTouchBeforeTheWorldAndAGraphicWithoutHandlerBlocks) {
    WorldObject("dino", {0, 0}, SortingLayer::Dinosaur, 0);
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<CanvasScaler>();
    GameObject& button = GameObject::Create("button", &canvas.transform());
    button.AddComponent<RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {200, 200});
    button.AddComponent<Image>();
    button.AddComponent<Recorder>().log = &log;
    GameObject& panel = GameObject::Create("panel", &canvas.transform());
    panel.AddComponent<RectTransform>().Place({0.5f, 0.5f}, {300, 0}, {200, 200});
    // The panel has an Image but no Recorder. The second press lands on it at x 840, right over
    // the centre of behindPanel, whose missing entries show that the panel swallowed the touch.
    panel.AddComponent<Image>();
    WorldObject("behindPanel", {3, 0}, SortingLayer::Dinosaur, 0);

    Push(InputEvent::Type::PointerDown, {540, 960});
    Push(InputEvent::Type::PointerUp, {540, 960});
    Push(InputEvent::Type::PointerDown, {840, 960});
    Push(InputEvent::Type::PointerUp, {840, 960});
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"button:down", "button:up", "button:click"}));
}

TEST_F(EventSystemTest, APressedObjectDestroyedMidGestureGetsNothingMore) {
    Recorder& dino = WorldObject("dino", {0, 0}, SortingLayer::Dinosaur, 0);
    Push(InputEvent::Type::PointerDown, {540, 960});
    Frames(1);
    // Destroyed between press and release, with a frame run in between. The log belongs to the
    // fixture, so it can still be read afterwards.
    GameObject::Destroy(dino.gameObject());
    Frames(1);
    Push(InputEvent::Type::PointerMove, {800, 960});
    Push(InputEvent::Type::PointerUp, {800, 960});
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"dino:down"}));
}

}  // namespace
}  // namespace dino::platform
