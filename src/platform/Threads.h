#pragma once
// Whether this build can start threads at all. The browser build runs on the page's
// one thread: work meant for workers runs on the caller's instead.
namespace dino::platform {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool HasThreads = false;
#else
inline constexpr bool HasThreads = true;
#endif

}  // namespace dino::platform
