/*
 * Checks an allocator that keeps freed blocks by size class and hands them out again. Objects
 * reach it by deriving from Recycled, and GMP reaches it through its memory hooks. The tests
 * compare addresses to see whether a block was reused.
 */
#include <gmp.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "core/BigNumber.h"
#include "core/Recycled.h"

namespace dino::test {
namespace {

struct Small : Recycled {
    // Needed for deletion through Small: it lets the delete see the real object's size, so the
    // block returns to the right class.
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
    // Kept for comparison only; the object it points to is destroyed below.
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

TEST(Recycled, ReallocatingKeepsTheBlockWithinItsClassAndCopiesBeyondIt) {
    // Growing from 20 to 30 bytes stays in the class and keeps the address; 200 bytes needs
    // another block, so the content is copied and the first block freed.
    auto* block = static_cast<char*>(Recycled::Allocate(20));
    std::memcpy(block, "limbs", 6);
    EXPECT_EQ(Recycled::Reallocate(block, 20, 30), block);
    auto* grown = static_cast<char*>(Recycled::Reallocate(block, 30, 200));
    EXPECT_NE(grown, block);
    EXPECT_STREQ(grown, "limbs");
    Recycled::Free(grown, 200);
    EXPECT_EQ(Recycled::Allocate(20), block) << "the first block was given back";
    Recycled::Free(block, 20);
}

TEST(Recycled, BigNumbersTakeTheirLimbsFromIt) {
    void* (*allocate)(size_t) = nullptr;
    // GMP skips the null arguments, so only the allocation function is read.
    mp_get_memory_functions(&allocate, nullptr, nullptr);
    EXPECT_EQ(allocate, &Recycled::Allocate);
    BigNumber grows(1);
    for (int i = 0; i < 40; ++i) grows *= BigNumber(1000000007);
    EXPECT_GT(grows, BigNumber(1000000007));
}

}  // namespace
}  // namespace dino::test
