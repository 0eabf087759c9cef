/*
 * Takes instances from the object pool, gives them back and watches which object comes out next.
 * The fixture registers one template whose factory raises a counter, so a test can tell a reused
 * instance from a new one by the counter as well as by the pointer. An object is either handed out
 * or parked under the pool's own transform, and the tests follow it between these two states,
 * including prewarming, double returns and objects the pool never gave out.
 */
#include "AssetTestSupport.h"
#include "assets/ParticleRunner.h"
#include "assets/PoolSystem.h"

namespace dino::test {
namespace {

using platform::GameObject;
using platform::Log;

class PoolSystemTest : public AssetFixture {
protected:
    void SetUp() override {
        AssetFixture::SetUp();
        // The base SetUp must have run before this. Each build of MoneyEarn from here on raises
        // the counter named built.
        RegisterCounted(Bundle::Game, "MoneyEarn");
        parent = &GameObject::Create("Track").transform();
    }
    // Uses one fixed name and parent, so the parked objects and the counter are the sole things
    // that differ between two calls.
    GameObject* Take() {
        return PoolSystem::Instance().GetInstance(Bundle::Game, "MoneyEarn",
                                                  FileExtension::Template, parent);
    }
    PoolSystem& pool() { return PoolSystem::Instance(); }
    platform::Transform* parent = nullptr;
};

TEST_F(PoolSystemTest, GivenBackInstancesAreReusedOldestFirst) {
    GameObject* a = Take();
    GameObject* b = Take();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(built, 2);

    // The order of these two calls decides the order of reuse below: a is parked first and so
    // comes out first.
    pool().Recover(a);
    pool().Recover(b);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->transform().parent(), &pool().transform());
    EXPECT_EQ(b->transform().parent(), &pool().transform());

    auto& other = GameObject::Create("Board").transform();
    // A reused object is switched on again and moved under the parent of the new request, here
    // Board, not the Track it was first built under.
    EXPECT_EQ(pool().GetInstance(Bundle::Game, "MoneyEarn", FileExtension::Template, &other), a);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(a->transform().parent(), &other);
    EXPECT_EQ(Take(), b);
    // Both parked objects are out again, so this take has to build: the counter goes from 2 to 3.
    EXPECT_NE(Take(), nullptr);
    EXPECT_EQ(built, 3);
}

TEST_F(PoolSystemTest, PrewarmCountsHandedOutInstancesAndLaterTakesBuildNothing) {
    GameObject* out = Take();
    // The target counts instances that are out. One is out already, so two are built and the
    // counter reads 3, not 4.
    pool().Prewarm(Bundle::Game, "MoneyEarn", 3);
    EXPECT_EQ(built, 3);
    // Three instances exist and two are asked for, so nothing is built, and nothing is destroyed
    // to get down to two.
    pool().Prewarm(Bundle::Game, "MoneyEarn", 2);
    EXPECT_EQ(built, 3);

    GameObject* a = Take();
    GameObject* b = Take();
    EXPECT_EQ(built, 3);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_NE(a, out);
    EXPECT_NE(b, out);
    // The two prewarmed objects are used up by now, so this take builds the fourth.
    Take();
    EXPECT_EQ(built, 4);
}

TEST_F(PoolSystemTest, GetReturnsTheRequestedComponentAndTakeOutTheOldestParked) {
    TestMarker* marker =
        pool().Get<TestMarker>(Bundle::Game, "MoneyEarn", FileExtension::Template, parent);
    ASSERT_NE(marker, nullptr);
    // TakeOut serves parked objects only. The single instance is handed out, so it returns null
    // and logs where Get would have built another.
    EXPECT_EQ(pool().TakeOut<TestMarker>("MoneyEarn", parent), nullptr);
    EXPECT_TRUE(Log::Contains("TakeOut: no parked MoneyEarn"));

    pool().Recover(&marker->gameObject());
    EXPECT_EQ(pool().TakeOut<TestMarker>("MoneyEarn", parent), marker);
    EXPECT_TRUE(marker->gameObject().activeSelf());
}

TEST_F(PoolSystemTest, ObjectsThePoolDidNotHandOutAreOnlyDeactivated) {
    pool().Recover(nullptr);
    EXPECT_TRUE(Log::Contains("revover is not exist!!!"));

    GameObject* a = Take();
    pool().Recover(a);
    // The first return ended the object's time as handed out. The second therefore finds an object
    // the pool no longer counts as its own, logs that, and does not park it again.
    pool().Recover(a);
    EXPECT_EQ(Log::Count("MoneyEarn does not belong pool object"), 1);

    auto& stranger = GameObject::Create("Stranger", parent);
    pool().Recover(&stranger);
    EXPECT_TRUE(Log::Contains("Stranger does not belong pool object"));
    // A foreign object is switched off but stays under its old parent and does not enter the pool.
    EXPECT_FALSE(stranger.activeSelf());
    EXPECT_EQ(stranger.transform().parent(), parent);

    // Only one MoneyEarn was parked, though it was given back twice.
    EXPECT_EQ(Take(), a);
    // Had the double return parked the object twice, this take would give the same pointer to two
    // users at once.
    EXPECT_NE(Take(), a);
}

TEST_F(PoolSystemTest, NameWithoutATemplateFailsTheRequest) {
    // The request ends in null with the address in the log, instead of an empty object.
    EXPECT_EQ(pool().GetInstance(Bundle::Game, "Nope", FileExtension::Template, parent), nullptr);
    EXPECT_TRUE(Log::Contains("no template at templates/game/Nope.template"));
}

TEST_F(PoolSystemTest, ParticleEffectGoesBackToThePoolWhenItStops) {
    station().RegisterTemplate(Bundle::Particle, "ParticleEarn",
                               [](platform::Transform* p) -> GameObject& {
                                   auto& go = GameObject::Create("ParticleEarn", p);
                                   go.AddComponent<ParticleRunner>();
                                   return go;
                               });
    auto* effect = pool().Get<ParticleRunner>(Bundle::Particle, "ParticleEarn",
                                              FileExtension::Template, parent);
    ASSERT_NE(effect, nullptr);

    // Called by hand here, as no particle system runs in the test. The runner gives its own object
    // back, so the next Get returns the same pointer.
    effect->OnParticleSystemStopped();

    EXPECT_FALSE(effect->gameObject().activeSelf());
    EXPECT_EQ(pool().Get<ParticleRunner>(Bundle::Particle, "ParticleEarn", FileExtension::Template,
                                         parent),
              effect);
}

}  // namespace
}  // namespace dino::test
