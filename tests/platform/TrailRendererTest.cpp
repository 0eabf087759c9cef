#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/TrailRenderer.h"
#include "support/EngineFixture.h"

namespace dino::test {
namespace {

using platform::GameObject;
using platform::TrailRenderer;

class TrailRendererTest : public EngineFixture {
protected:
    TrailRenderer& Trail() {
        GameObject& o = GameObject::Create("Runner");
        auto& t = o.AddComponent<TrailRenderer>();
        t.SetTime(0.3f);
        t.SetMinVertexDistance(0.1f);
        return t;
    }
    void Move(TrailRenderer& t, float dx, int frames) {
        for (int i = 0; i < frames; ++i) {
            t.transform().Translate({dx, 0, 0});
            Frames(1);
        }
    }
};

TEST_F(TrailRendererTest, KeepsTheRecentPathAndLetsItFade) {
    TrailRenderer& t = Trail();
    Move(t, 0.2f, 12);  // far enough every frame: one point each
    EXPECT_EQ(t.pointCount(), 12);
    Move(t, 0.2f, 60);  // one second: only the last 0.3 s stays
    EXPECT_GE(t.pointCount(), 17);
    EXPECT_LE(t.pointCount(), 19);
    Move(t, 0.01f, 30);  // creeping below the vertex distance adds nothing
    EXPECT_LE(t.pointCount(), 3);
    Frames(30);  // standing still: the ribbon runs out
    EXPECT_LE(t.pointCount(), 1);
}

TEST_F(TrailRendererTest, RingStaysFixedAndHidingClears) {
    TrailRenderer& t = Trail();
    t.SetTime(100);
    Move(t, 0.5f, 500);
    EXPECT_EQ(t.pointCount(), TrailRenderer::Capacity) << "the oldest points give way";
    t.SetEnabled(false);
    EXPECT_EQ(t.pointCount(), 0);
    t.SetEnabled(true);
    Move(t, 0.5f, 2);
    EXPECT_EQ(t.pointCount(), 2) << "no ribbon back to where it was hidden";
}

}  // namespace
}  // namespace dino::test
