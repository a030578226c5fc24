#pragma once

#include <cstddef>
#include <memory_resource>
#include <vector>

namespace varnholt::planning {

// A thread's memory for making a layout's spots: nothing in it is given back before the layout is done, and then it
// goes to the next layout, in pieces of one size (see `spot_memory.cpp`). From far off a layout makes some tens of
// thousands of spots on many threads at once, which would else take turns at the game's one heap.
class SpotMemory final : public std::pmr::memory_resource {
public:
    SpotMemory() = default;
    SpotMemory(const SpotMemory&) = delete;
    SpotMemory& operator=(const SpotMemory&) = delete;
    ~SpotMemory() override;

private:
    struct Large {
        void* At;
        size_t Bytes;
        size_t Alignment;
    };

    void* do_allocate(size_t bytes, size_t alignment) override;
    void do_deallocate(void*, size_t, size_t) override {}
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

    std::vector<void*> pieces_;
    std::vector<Large> large_;
    void* next_ = nullptr;
    size_t left_ = 0;
};

}  // namespace varnholt::planning
