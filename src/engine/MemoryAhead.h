// Memory for the first frame's pictures, made ready by a thread while the window opens.
#pragma once

#include <cstddef>
#include <thread>

namespace qx {

// The first frame makes every picture of the first screen, each in memory that the system has not yet handed over,
// so that each new page costs a fault on the frame loop. While the window opens, this takes a block of the heap and
// has a thread touch each page; the block is freed just before that frame, whose pictures are then made in it.
class MemoryAhead {
public:
    explicit MemoryAhead(bool wanted);
    MemoryAhead(const MemoryAhead&) = delete;
    ~MemoryAhead();

    // Gives the block back to the heap, once its pages are touched.
    void release();
    // Once the first picture shows: what the block left unused goes back to the system, and from then on the heap
    // keeps less freed memory at its end.
    void settle();

private:
    bool _wanted = false;
    void* _block = nullptr;
    std::thread _toucher;
};

}  // namespace qx
