#include "engine/MemoryAhead.h"

#include <cstdlib>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace qx {

namespace {

// About what the login screen's first frame takes: its pictures, their glyphs' sheets and SDL's copies.
constexpr std::size_t BLOCK_BYTES = std::size_t{24} << 20;
constexpr std::size_t PAGE_BYTES = 4096;
// The allocator would serve blocks this large by mapping new memory, and give freed ones back at once.
constexpr int HEAP_THRESHOLD_BYTES = 32 << 20;
// What the heap keeps free at its end after the first picture, as its own rule would after freeing a large picture.
constexpr int KEPT_FREE_BYTES = 8 << 20;

}  // namespace

MemoryAhead::MemoryAhead(bool wanted) {
    // The sanitizers' allocator keeps its own heap, where the block would serve nothing.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
    if (!wanted) return;
    _wanted = true;
    mallopt(M_MMAP_THRESHOLD, HEAP_THRESHOLD_BYTES);
    mallopt(M_TRIM_THRESHOLD, 2 * HEAP_THRESHOLD_BYTES);
    _block = std::malloc(BLOCK_BYTES);
    if (!_block) return;
    _toucher = std::thread([block = static_cast<volatile char*>(_block)] {
        for (std::size_t offset = 0; offset < BLOCK_BYTES; offset += PAGE_BYTES) block[offset] = 0;
    });
#else
    (void)wanted;
#endif
}

MemoryAhead::~MemoryAhead() { release(); }

void MemoryAhead::settle() {
    release();
#ifdef __GLIBC__
    if (!std::exchange(_wanted, false)) return;
    mallopt(M_TRIM_THRESHOLD, KEPT_FREE_BYTES);
    malloc_trim(0);
#endif
}

void MemoryAhead::release() {
    if (_toucher.joinable()) _toucher.join();
    std::free(_block);
    _block = nullptr;
}

}  // namespace qx
