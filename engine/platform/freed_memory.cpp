#include "engine/platform/freed_memory.hpp"

// mallopt and its settings are glibc's own.
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void KeepFreedMemory() {
#if defined(__GLIBC__)
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_TOP_PAD, 64 * 1024 * 1024);
    mallopt(M_MMAP_THRESHOLD, 64 * 1024 * 1024);
    // One arena for every thread: what the launch's helper threads (the
    // interface atlas, the sky bakes) free is then reused by the main
    // thread instead of being kept apart in arenas of their own.
    mallopt(M_ARENA_MAX, 1);
#endif
}

}  // namespace engine
