/*
 * Checks two duties of GameSystem: handing out trail colours from a list that runs empty and can
 * be refilled, and telling registered observers that the initial phase has ended. Each test
 * creates its own GameSystem on a new object.
 */
#include "core/GameSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "support/EngineFixture.h"

namespace dino {
namespace {

class GameSystemTest : public test::EngineFixture {};

TEST_F(GameSystemTest, TrailColoursAreNeverSharedWhileTheListLasts) {
    GameSystem& game = platform::GameObject::Create("GameSystem").AddComponent<GameSystem>();
    std::set<std::string> taken;
    for (int i = 0; i < 10; ++i) taken.insert(game.GetTrailColor());
    // A set drops duplicates, so a size of ten proves ten different colours.
    EXPECT_EQ(taken.size(), 10u);
    // The fallback once the list is used up; it may be handed out repeatedly.
    EXPECT_EQ(game.GetTrailColor(), "000000");
    EXPECT_TRUE(game.ListTrailColor.empty());
    game.PutTrailColor("259BFF");
    EXPECT_EQ(game.GetTrailColor(), "259BFF");
    EXPECT_EQ(game.GetTrailColor(), "000000");
}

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
    // Registering the same observer again must neither add a second call nor move it behind b.
    game.Register(&a);
    game.NotifyEnd();
    EXPECT_EQ(log, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace dino
