/*
 * Checks the central list that ticks registered objects once per frame, from the last registered
 * to the first. Ticker writes its name into a log shared by the fixture, so a test registers some
 * objects, advances frames and compares the names. Its onTick hook changes the list while it is
 * being walked, which is the delicate part: removals and additions must not make the walk skip or
 * repeat anyone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/UpdateSystem.h"
#include "support/EngineFixture.h"

namespace dino {
namespace {

using platform::GameObject;

// A ticked object that can run an action during its tick and records its ticks.
class Ticker : public platform::Behaviour, public IUpdate {
public:
    bool IsEnable() const override { return enabled(); }
    bool IsActive() const override { return gameObject().activeInHierarchy(); }
    void UpdateDo() override {
        // Logged before the action runs, so an object that removes itself still shows up for this
        // frame.
        log->push_back(gameObject().name());
        if (onTick) onTick();
    }
    std::vector<std::string>* log = nullptr;
    std::function<void()> onTick;
};

class UpdateSystemTest : public test::EngineFixture {
protected:
    Ticker& Make(const std::string& name) {
        auto& t = GameObject::Create(name).AddComponent<Ticker>();
        // The log must be set before the first tick, because UpdateDo uses the pointer without a
        // check.
        t.log = &ticks;
        return t;
    }
    std::vector<std::string> ticks;
};

TEST_F(UpdateSystemTest, TicksFromLastRegisteredToFirstEveryFrame) {
    auto& sys = UpdateSystem::Instance();
    for (const char* n : {"a", "b", "c"}) sys.AddToList(&Make(n));
    Frames(2);
    EXPECT_EQ(ticks, (std::vector<std::string>{"c", "b", "a", "c", "b", "a"}));
}

TEST_F(UpdateSystemTest, RemovingSelfOrOthersDuringTheTickSkipsNoOneAndRepeatsNoOne) {
    auto& sys = UpdateSystem::Instance();
    Ticker& a = Make("a");
    Ticker& b = Make("b");
    Ticker& c = Make("c");
    Ticker& d = Make("d");
    for (Ticker* t : {&a, &b, &c, &d}) sys.AddToList(t);
    // c removes itself and a (not yet ticked this frame) and d (already ticked).
    c.onTick = [&] {
        // Frame one runs d, c, b: d was done already, c is busy, b must not be skipped although
        // the list shrinks on both sides of it, and a is gone before its turn. Only b remains for
        // frame two.
        sys.RemoveFromList(&c);
        sys.RemoveFromList(&a);
        sys.RemoveFromList(&d);
    };
    Frames(1);
    EXPECT_EQ(ticks, (std::vector<std::string>{"d", "c", "b"}));
    ticks.clear();
    Frames(1);
    EXPECT_EQ(ticks, (std::vector<std::string>{"b"}));
    EXPECT_EQ(sys.Count(), 1u);
}

TEST_F(UpdateSystemTest, ObjectsAddedDuringTheTickStartNextFrame) {
    auto& sys = UpdateSystem::Instance();
    Ticker& a = Make("a");
    Ticker& late = Make("late");
    sys.AddToList(&a);
    a.onTick = [&] { sys.AddToList(&late); };
    Frames(1);
    EXPECT_EQ(ticks, (std::vector<std::string>{"a"}));
    ticks.clear();
    Frames(1);
    // The object added during the first frame is now the last registered, so it ticks before a.
    EXPECT_EQ(ticks, (std::vector<std::string>{"late", "a"}));
}

TEST_F(UpdateSystemTest, DuplicatesAreIgnoredAndInactiveOrDisabledObjectsStayListedUnticked) {
    auto& sys = UpdateSystem::Instance();
    Ticker& a = Make("a");
    Ticker& b = Make("b");
    Ticker& c = Make("c");
    sys.AddToList(&a);
    sys.AddToList(&a);
    sys.AddToList(&b);
    sys.AddToList(&c);
    b.gameObject().SetActive(false);
    c.SetEnabled(false);
    Frames(1);
    EXPECT_EQ(ticks, (std::vector<std::string>{"a"}));
    // Three entries: the second registration of a did not count, while b and c kept their places
    // although they were not ticked. Once switched on again they resume in the old order.
    EXPECT_EQ(sys.Count(), 3u);
    b.gameObject().SetActive(true);
    c.SetEnabled(true);
    ticks.clear();
    Frames(1);
    EXPECT_EQ(ticks, (std::vector<std::string>{"c", "b", "a"}));
}

TEST_F(UpdateSystemTest, SceneSingletonFindsTheSceneObjectOrMakesOneNamedAfterTheType) {
    auto& made = UpdateSystem::Instance();
    EXPECT_EQ(made.gameObject().name(), "UpdateSystem");
    EXPECT_EQ(&UpdateSystem::Instance(), &made);
    GameObject::Destroy(made.gameObject());
    // The destroyed object is expected to be gone after a frame, and only then is HasInstance
    // asked.
    Frames(1);
    EXPECT_FALSE(UpdateSystem::HasInstance());
    auto& placed = GameObject::Create("Placed").AddComponent<UpdateSystem>();
    EXPECT_EQ(&UpdateSystem::Instance(), &placed);
}

}  // namespace
}  // namespace dino
