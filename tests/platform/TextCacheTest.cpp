// The text pictures' cache: whole keys, pictures handed back once unused, and room that
// a text changing every second keeps reusing instead of growing.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/TextCache.h"

namespace dino::platform {
namespace {

using Cache = TextCache<int>;

TEST(TextCacheTest, EveryPartOfTheKeyTellsPicturesApart) {
    Cache cache;
    int next = 1;
    struct Key {
        std::string_view font;
        int px;
        std::string_view line;
        int outline;
    };
    // Each differs from the first in one part only; "Default" + "1" against "Default1" + "".
    const Key keys[] = {{"Default", 21, "12", 0}, {"Default", 22, "12", 0},
                        {"Default", 21, "13", 0}, {"Default", 21, "12", 2},
                        {"Title", 21, "12", 0},   {"Default1", 21, "2", 0}};
    for (const Key& k : keys) {
        EXPECT_EQ(cache.Find(k.font, k.px, k.line, k.outline, 1), nullptr) << k.line;
        cache.Insert({next++, 10, 20, 1});
    }
    for (int i = 0; i < 6; ++i) {
        const Key& k = keys[i];
        const Cache::Entry* e = cache.Find(k.font, k.px, k.line, k.outline, 2);
        ASSERT_NE(e, nullptr) << k.font << ' ' << k.px << ' ' << k.line << ' ' << k.outline;
        EXPECT_EQ(e->handle, i + 1);
        EXPECT_EQ(e->lastFrame, 2);
    }
    EXPECT_EQ(cache.size(), 6u);
}

TEST(TextCacheTest, UnusedPicturesAreHandedBackOnceAndDrawnOnesStay) {
    Cache cache;
    cache.Find("Default", 21, "kept", 0, 0);
    cache.Insert({1, 1, 1, 0});
    cache.Find("Default", 21, "dropped", 0, 0);
    cache.Insert({2, 1, 1, 0});
    std::multiset<int> released;
    for (int64_t frame = 1; frame <= 600; ++frame) {
        EXPECT_NE(cache.Find("Default", 21, "kept", 0, frame), nullptr) << frame;
        cache.Evict(frame, [&](int h) { released.insert(h); });
    }
    EXPECT_EQ(released, std::multiset<int>{2});
    EXPECT_EQ(cache.Find("Default", 21, "dropped", 0, 601), nullptr);
    cache.Clear([&](int h) { released.insert(h); });
    EXPECT_EQ(released, (std::multiset<int>{1, 2}));
    EXPECT_EQ(cache.size(), 0u);
}

// A money text that changes every second for an hour, beside a still label: the cache
// holds only the last few seconds' pictures, and after the first minute it never makes
// another slot.
TEST(TextCacheTest, ATextChangingEverySecondReusesTheRoomOfForgottenOnes) {
    Cache cache;
    int made = 0, released = 0;
    size_t slotsAfterAMinute = 0;
    std::string money;
    for (int64_t frame = 1; frame <= 60 * 3600; ++frame) {
        money = std::to_string(1000 + frame / 60) + ".5M";
        for (std::string_view line : {std::string_view(money), std::string_view("Shop")})
            if (!cache.Find("Default", 40, line, 3, frame)) cache.Insert({++made, 1, 1, frame});
        cache.Evict(frame, [&](int) { ++released; });
        if (frame == 60 * 60) slotsAfterAMinute = cache.slots();
        ASSERT_NE(cache.Find("Default", 40, "Shop", 3, frame), nullptr);
    }
    EXPECT_EQ(made, 3602);  // 3601 amounts and the label
    EXPECT_EQ(static_cast<size_t>(made - released), cache.size());
    EXPECT_LE(cache.size(), 10u);
    EXPECT_EQ(cache.slots(), slotsAfterAMinute);
}

}  // namespace
}  // namespace dino::platform
