#pragma once
// Screenshots compared with the pictures kept in tests/reference/. The software
// renderer draws the same pixels on every run (frozen clock, seeded randomness, fixed
// frames, fonts from fixed packages), so a changed pixel is a change of what the
// player sees. After an intended change `make screenshots` writes the new pictures
// (DINO_UPDATE_REFERENCES=1); look at them before committing.
//
//   EXPECT_TRUE(test::ScreenMatchesReference(game, "track-midgame"));
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace dino::test {

class GameHarness;

// Pixel for pixel; on a difference both pictures' names are in the message and the
// diff (changed pixels red over the faded reference) is written beside the actual one.
testing::AssertionResult SamePicture(const std::filesystem::path& actual,
                                     const std::filesystem::path& reference,
                                     const std::filesystem::path& diff);

// The PNG at picture against tests/reference/<name>.png. A picture that differs is
// kept in the build's screenshot-diffs folder with its diff. The calling test's name
// holds "Screenshot", which is how `make screenshots` finds it.
testing::AssertionResult MatchesReference(const std::filesystem::path& picture,
                                          const std::string& name);

// The harness's next frame against tests/reference/<name>.png.
testing::AssertionResult ScreenMatchesReference(GameHarness& game, const std::string& name);

}  // namespace dino::test
