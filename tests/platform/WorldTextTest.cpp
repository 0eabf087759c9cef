/*
 * Builds a world label and checks how a string with a sprite tag is spread over its three parts:
 * the text before the icon, the icon and the text after it. Build must run first in each test,
 * because it fills the pointers that the checks read.
 */
#include <gtest/gtest.h>

#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/WorldText.h"
#include "support/EngineFixture.h"

namespace dino::test {
namespace {

using platform::GameObject;
using platform::Text;
using platform::WorldText;

class WorldTextTest : public EngineFixture {
protected:
    // Finds the parts by their names in the tree that WorldText builds. The results of Find are
    // used at once, so a renamed part crashes the test here.
    void Build(const platform::Sprite* picture) {
        GameObject& o = GameObject::Create("Label");
        label = &o.AddComponent<WorldText>();
        label->Build(picture, "Default");
        platform::Transform& box = *o.transform().Find("Label");
        before = box.gameObject().GetComponent<Text>();
        icon = &box.Find("Icon")->gameObject();
        after = box.Find("After")->gameObject().GetComponent<Text>();
    }
    // A member, because the label is given its address and the picture has to last as long as the
    // test uses the label.
    platform::Sprite coin{"Coin"};
    WorldText* label = nullptr;
    Text* before = nullptr;
    GameObject* icon = nullptr;
    Text* after = nullptr;
};

// The level badge of a place is a plain label: before its first text it shows no icon.
TEST_F(WorldTextTest, APlainLabelShowsNoIcon) {
    Build(nullptr);
    Frames(1);
    EXPECT_FALSE(icon->activeInHierarchy());
}

TEST_F(WorldTextTest, ShowsItsIconOnlyWhereATextTagsIt) {
    Build(&coin);
    label->SetText("+10% <sprite=0>");
    EXPECT_TRUE(icon->activeSelf());
    EXPECT_EQ(before->text(), "+10% ");
    EXPECT_EQ(after->text(), "");

    // Each SetText replaces both halves: the "+10% " from before must not stay in front of the
    // icon.
    label->SetText("<sprite=0>680");
    EXPECT_EQ(before->text(), "");
    EXPECT_EQ(after->text(), "680");

    label->SetText("2/3");
    EXPECT_FALSE(icon->activeSelf());
    EXPECT_EQ(before->text(), "2/3");
    EXPECT_EQ(after->text(), "");
}

TEST_F(WorldTextTest, FadesItsOutlineAndIconWithItsColour) {
    Build(&coin);
    label->SetText("<sprite=0>5");
    label->SetColor({1, 1, 1, 0.25f});
    EXPECT_FLOAT_EQ(icon->GetComponent<platform::Image>()->color().a, 0.25f);
    EXPECT_FLOAT_EQ(after->color().a, 0.25f);
    // The outline must be fainter than the text, not merely as faint.
    EXPECT_LT(after->outline().a, 0.25f);
}

}  // namespace
}  // namespace dino::test
