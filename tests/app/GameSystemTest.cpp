/*
 * Tests code that needs a live engine because it hangs on game objects, counts frames or reads a
 * transform. The fixture supplies that engine and Frames steps it forward, which is what moves the
 * timers on.
 */
#include <gtest/gtest.h>

#include "app/GameSystem.h"
#include "core/Common.h"
#include "platform/BoxCollider2D.h"
#include "support/EngineFixture.h"

namespace dino {
namespace {

class GameSystemTest : public test::EngineFixture {};

TEST_F(GameSystemTest, ObserversAreNotifiedOnceEachInRegistrationOrder) {
    struct Obs : IInitialObserver {
        std::vector<int>* log;
        int id;
        void OnInitialEnd() override { log->push_back(id); }
    };
    std::vector<int> log;
    Obs a, b;
    a.log = b.log = &log;
    a.id = 1;
    b.id = 2;
    GameSystem& game = platform::GameObject::Create("GameSystem").AddComponent<GameSystem>();
    game.Register(&a);
    game.Register(&b);
    // Registering a again must neither add a second call nor move it behind b.
    game.Register(&a);
    game.NotifyEnd();
    EXPECT_EQ(log, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace dino

namespace dino {
namespace {

class CommonEngineTest : public test::EngineFixture {};

TEST_F(CommonEngineTest, TimerRunsOnceAfterItsSecondsAndItsHandleCancels) {
    int fired = 0, cancelled = 0;
    // The returned handle is dropped here, yet the timer still has to fire: dropping a handle is
    // not disposing of it.
    Common::Timer(0.45, [&] { ++fired; });
    platform::Disposable d = Common::Timer(0.45, [&] { ++cancelled; });
    d.Dispose();
    // 0.45 s is 27 frames at 60 a second. The checks stand at 26 and 28, which leaves frame 27
    // itself open to rounding.
    Frames(26);
    EXPECT_EQ(fired, 0);
    Frames(2);
    EXPECT_EQ(fired, 1);
    Frames(60);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(cancelled, 0);
}

TEST_F(CommonEngineTest, ColliderCornersFollowTheWorldBounds) {
    auto& o = platform::GameObject::Create("box");
    o.transform().SetPosition({1, 2, 0});
    o.transform().SetLocalScale({2, 2, 1});
    auto& c = o.AddComponent<platform::BoxCollider2D>();
    c.SetSize({1, 3});
    const ColliderPoint p = Common::MathColliderPoint(c);
    // Size 1 by 3 under scale 2 is 2 by 6, so the edges lie 1 and 3 from the centre (1, 2): left
    // 0, top 5, right 2, bottom -1.
    EXPECT_EQ(p.LeftUp, (platform::Vec3{0, 5, 0}));
    EXPECT_EQ(p.RightDown, (platform::Vec3{2, -1, 0}));
}

}  // namespace
}  // namespace dino
