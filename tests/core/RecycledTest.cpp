#include <gtest/gtest.h>

#include <memory>

#include "core/Recycled.h"

namespace dino::test {
namespace {

struct Small : Recycled {
    virtual ~Small() = default;
    int value = 0;
};
struct Larger : Small {
    char payload[100] = {};
};
struct Huge : Recycled {
    char payload[4096] = {};
};

TEST(Recycled, AFreedBlockServesTheNextObjectOfItsSizeThroughTheBase) {
    auto first = std::make_unique<Larger>();
    Larger* address = first.get();
    std::unique_ptr<Small> asBase = std::move(first);
    asBase.reset();  // the deleting destructor passes the derived size

    auto small = std::make_unique<Small>();
    EXPECT_NE(static_cast<void*>(small.get()), static_cast<void*>(address));
    auto again = std::make_unique<Larger>();
    EXPECT_EQ(again.get(), address);
    EXPECT_EQ(again->value, 0);
}

TEST(Recycled, ObjectsBeyondTheLargestClassUseTheHeap) {
    auto huge = std::make_unique<Huge>();
    huge->payload[4095] = 1;
    huge.reset();
    EXPECT_EQ(std::make_unique<Huge>()->payload[4095], 0);
}

}  // namespace
}  // namespace dino::test
