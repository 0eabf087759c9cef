#pragma once
// Objects made and dropped all game long (the state objects of the small state machines)
// derive from this: a freed block is kept for the next object of the same size class, so
// once every kind has been made once, a switch no longer touches the heap.
#include <cstddef>

namespace dino {

class Recycled {
public:
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

protected:
    Recycled() = default;
    ~Recycled() = default;
};

}  // namespace dino
