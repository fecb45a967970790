#pragma once
// Counts every heap allocation made through operator new, so a benchmark can
// report allocations per frame or per call. It replaces the global operator
// new and delete, so each benchmark program includes it exactly once.
#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {
inline std::atomic<long long> allocations{0};
// malloc that counts, for libraries with their own allocator hooks (Bullet).
inline void* CountedMalloc(size_t size) {
    ++allocations;
    return std::malloc(size ? size : 1);
}
}  // namespace bench

// The replaced operator new is malloc underneath, so free is its match.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(size_t size) {
    if (void* p = bench::CountedMalloc(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](size_t size) {
    return operator new(size);
}
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    return bench::CountedMalloc(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, size_t) noexcept {
    std::free(p);
}
