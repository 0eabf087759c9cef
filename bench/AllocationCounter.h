#pragma once
// Counts heap allocations of the whole program (replaces global operator new).
// Include from exactly one source file of a benchmark program.
#include <atomic>
#include <cstdlib>
#include <new>

namespace dino::bench {
inline std::atomic<long long> g_allocations{0};
// Called after each count when set: a program may say where allocations come from.
inline void (*g_onAllocation)() = nullptr;
}  // namespace dino::bench

void* operator new(std::size_t size) {
    ++dino::bench::g_allocations;
    if (dino::bench::g_onAllocation) dino::bench::g_onAllocation();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
// GCC takes the free of a block this operator new made for a mismatched pair.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
