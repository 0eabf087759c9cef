/*
 * Drains the pool of trail colours, checks that it then answers None, and checks that a colour
 * given back is the next one taken.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/EngineFixture.h"
#include "track/TrailColors.h"

namespace dino {
namespace {

class TrailColorsTest : public test::EngineFixture {};

TEST_F(TrailColorsTest, ColoursAreNeverSharedWhileThePaletteLasts) {
    TrailColors colors;
    std::set<std::string> taken;
    for (size_t i = 0; i < TrailColors::Palette.size(); ++i) taken.insert(colors.Take());
    // The set drops duplicates, so equal sizes mean no colour came twice.
    EXPECT_EQ(taken.size(), TrailColors::Palette.size());
    EXPECT_EQ(colors.Take(), TrailColors::None);
    EXPECT_TRUE(colors.free().empty());
    colors.Give("259BFF");
    EXPECT_EQ(colors.Take(), "259BFF");
    EXPECT_EQ(colors.Take(), TrailColors::None);
}

}  // namespace
}  // namespace dino
