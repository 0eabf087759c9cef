#pragma once
// Blocks that are made and dropped all game long keep their memory for the next block
// of the same size class, so once a kind has been made once it no longer touches the
// heap. Two users: objects that derive from Recycled (the state objects of the small
// state machines), and the limbs of every BigNumber (GMP allocates through Allocate,
// Reallocate and Free, installed before any other start-up code runs).
#include <cstddef>

namespace dino {

class Recycled {
public:
    static void* operator new(std::size_t size) { return Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { Free(block, size); }

    static void* Allocate(std::size_t size);
    // Keeps the block when the new size falls in its class; copies otherwise.
    static void* Reallocate(void* block, std::size_t oldSize, std::size_t newSize);
    static void Free(void* block, std::size_t size) noexcept;

protected:
    Recycled() = default;
    ~Recycled() = default;
};

}  // namespace dino
