#include "core/Recycled.h"

#include <gmp.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <mutex>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define DINO_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define DINO_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define DINO_POISON(p, n) ((void)(p), (void)(n))
#define DINO_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace dino {

namespace {

constexpr std::size_t Granule = alignof(std::max_align_t);
constexpr std::size_t ClassCount = 16;  // blocks up to 16 granules; larger ones use the heap

// A parked block keeps the link to the next one in its last bytes. The rest, an old
// object's vtable pointer included, is poisoned for the address sanitizer; the link
// is not, because the leak check ignores pointers kept in poisoned bytes.
struct FreeLists {
    std::mutex lock;
    std::array<void*, ClassCount> heads{};
};

FreeLists& Lists() {
    // Never destroyed: numbers in static objects give their limbs back at exit.
    static FreeLists& lists = *new FreeLists;
    return lists;
}

std::size_t ClassOf(std::size_t size) {
    return (std::max<std::size_t>(size, 1) + Granule - 1) / Granule - 1;
}

std::size_t BlockSize(std::size_t c) {
    return (c + 1) * Granule;
}

void*& LinkOf(void* block, std::size_t c) {
    return *reinterpret_cast<void**>(static_cast<std::byte*>(block) + BlockSize(c) - sizeof(void*));
}

// Before every other static object of the program, so that no number is ever made
// with GMP's default allocator and given back to this one.
struct GmpAllocator {
    GmpAllocator() {
        mp_set_memory_functions(Recycled::Allocate, Recycled::Reallocate, Recycled::Free);
    }
};
__attribute__((init_priority(101))) const GmpAllocator installed;

}  // namespace

void* Recycled::Allocate(std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (c >= ClassCount) return ::operator new(size);
    FreeLists& lists = Lists();
    {
        std::lock_guard guard(lists.lock);
        if (void* block = lists.heads[c]) {
            DINO_UNPOISON(block, BlockSize(c));
            lists.heads[c] = LinkOf(block, c);
            return block;
        }
    }
    return ::operator new(BlockSize(c));
}

void* Recycled::Reallocate(void* block, std::size_t oldSize, std::size_t newSize) {
    if (block == nullptr) return Allocate(newSize);
    const std::size_t c = ClassOf(oldSize);
    if (c < ClassCount && c == ClassOf(newSize)) return block;
    void* grown = Allocate(newSize);
    std::memcpy(grown, block, std::min(oldSize, newSize));
    Free(block, oldSize);
    return grown;
}

void Recycled::Free(void* block, std::size_t size) noexcept {
    if (!block) return;
    const std::size_t c = ClassOf(size);
    if (c >= ClassCount) {
        ::operator delete(block);
        return;
    }
    FreeLists& lists = Lists();
    std::lock_guard guard(lists.lock);
    LinkOf(block, c) = lists.heads[c];
    lists.heads[c] = block;
    DINO_POISON(block, BlockSize(c) - sizeof(void*));
}

}  // namespace dino
