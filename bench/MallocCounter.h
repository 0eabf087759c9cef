#pragma once
// Counts every block the C heap hands out, C libraries' (SDL, SDL_ttf, FreeType) included:
// the program's malloc, calloc and realloc stand in for glibc's and pass the call on.
// operator new reaches malloc too, so this count includes AllocationCounter's.
// Include from exactly one source file of a benchmark program.
#include <atomic>
#include <cstddef>

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);
void __libc_free(void* p);
}

namespace dino::bench {
inline std::atomic<long long> g_mallocs{0};
}  // namespace dino::bench

extern "C" {
void* malloc(size_t size) noexcept {
    ++dino::bench::g_mallocs;
    return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) noexcept {
    ++dino::bench::g_mallocs;
    return __libc_calloc(count, size);
}
void* realloc(void* p, size_t size) noexcept {
    ++dino::bench::g_mallocs;
    return __libc_realloc(p, size);
}
void free(void* p) noexcept {
    __libc_free(p);
}
}
