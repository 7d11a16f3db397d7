/*
 * Replaces the global operator new and delete so that a test can count the heap allocations of its
 * own thread. The throwing new forms go through Allocate, which bumps a thread_local counter,
 * while the deletes free the memory and leave the count alone. A caller reads ThreadAllocations
 * before and after some work and compares the two numbers.
 */
#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {
thread_local std::size_t allocations = 0;

void* Allocate(std::size_t size, std::size_t alignment) {
    ++allocations;
    // malloc(0) may return null, which the check below would report as out of memory, whereas
    // operator new has to return a real pointer.
    if (size == 0) size = 1;
    // The plain forms pass 0 and take the malloc branch, so the division never sees a zero
    // alignment. aligned_alloc is given a multiple of the alignment: 100 bytes at 64 become (100 +
    // 63) / 64 * 64 = 128.
    void* p = alignment > alignof(std::max_align_t)
                  ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                  : std::malloc(size);
    if (!p) throw std::bad_alloc();
    return p;
}
}  // namespace

void* operator new(std::size_t size) {
    return Allocate(size, 0);
}
void* operator new[](std::size_t size) {
    return Allocate(size, 0);
}
void* operator new(std::size_t size, std::align_val_t a) {
    return Allocate(size, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t size, std::align_val_t a) {
    return Allocate(size, static_cast<std::size_t>(a));
}
// free releases memory from both malloc and aligned_alloc, so the deletes can ignore size and
// alignment.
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
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}

namespace Engine::ML::Testing {
std::size_t ThreadAllocations() {
    return allocations;
}
}  // namespace Engine::ML::Testing
