// The hours of the offline popup's time-away line: one decimal at most, halves to the
// even neighbour, whole hours without decimals, and "0.0" rather than "0".
#include <gtest/gtest.h>

#include "popups/PopupOffline.h"

namespace dino {
namespace {

TEST(OfflineHours, TheTimeAwayLineShowsHoursWithOneDecimalAtMost) {
    const struct {
        int minutes;
        const char* hours;
    } cases[] = {
        {0, "0.0"}, {3, "0.0"}, {30, "0.5"}, {90, "1.5"}, {100, "1.7"}, {120, "2"}, {1080, "18"},
    };
    for (const auto& c : cases) EXPECT_EQ(PopupOffline::HoursText(c.minutes), c.hours) << c.minutes;
}

}  // namespace
}  // namespace dino
