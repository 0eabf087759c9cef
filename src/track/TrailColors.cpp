/*
 * Draws a random colour from the free list and removes it, so that a later Take cannot draw it
 * until Give puts it back; an empty list yields None.
 */
#include "track/TrailColors.h"

#include "core/Common.h"
#include "platform/Random.h"

namespace dino {

std::string TrailColors::Take() {
    if (free_.empty()) return std::string(None);
    const int count = static_cast<int>(free_.size());
    const int index =
        count == 1 ? 0 : Common::CheckValid_Int(platform::Random::Range(0, count), 0, count - 1);
    std::string color = free_[static_cast<size_t>(index)];
    free_.erase(free_.begin() + index);
    return color;
}

void TrailColors::Give(const std::string& color) {
    free_.push_back(color);
}

}  // namespace dino
