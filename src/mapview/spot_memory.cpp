#include "mapview/spot_memory.h"

#include <memory>
#include <mutex>

namespace varnholt::planning {
namespace {

// The memory comes in pieces of one size, which the layouts hand on from one to the next: pieces given back to the
// system would each be asked for again, page by page, as the next layout's judges first write to them. The layouts
// keep up to so many, enough for a few at once, as while the view zooms.
constexpr size_t SPOT_PIECE = 256 << 10;
constexpr size_t KEPT_SPOT_PIECES = 128;
// What is asked for at once that is larger than this share of a piece comes from the heap, and goes back to it.
constexpr size_t LARGEST_IN_PIECE = SPOT_PIECE / 4;

std::pmr::memory_resource& Heap() {
    return *std::pmr::new_delete_resource();
}

// The pieces that no layout holds now, kept for the next. It lives as long as the game, so that a layout still being
// made as the game closes can give its pieces back.
class SpotPieces {
public:
    static SpotPieces& Kept() {
        static SpotPieces* const kept = new SpotPieces;
        return *kept;
    }

    void* Take() {
        {
            const std::lock_guard locked{lock_};
            if (!free_.empty()) {
                void* piece = free_.back();
                free_.pop_back();
                return piece;
            }
        }
        return Heap().allocate(SPOT_PIECE, alignof(std::max_align_t));
    }

    void Give(void* piece) {
        {
            const std::lock_guard locked{lock_};
            if (free_.size() < KEPT_SPOT_PIECES) {
                free_.push_back(piece);
                return;
            }
        }
        Heap().deallocate(piece, SPOT_PIECE, alignof(std::max_align_t));
    }

private:
    std::mutex lock_;
    std::vector<void*> free_;
};

}  // namespace

SpotMemory::~SpotMemory() {
    for (void* piece : pieces_) SpotPieces::Kept().Give(piece);
    for (const Large& large : large_) Heap().deallocate(large.At, large.Bytes, large.Alignment);
}

void* SpotMemory::do_allocate(size_t bytes, size_t alignment) {
    if (bytes > LARGEST_IN_PIECE) {
        void* at = Heap().allocate(bytes, alignment);
        large_.push_back({at, bytes, alignment});
        return at;
    }
    void* at = std::align(alignment, bytes, next_, left_);
    if (at == nullptr) {
        pieces_.push_back(SpotPieces::Kept().Take());
        next_ = pieces_.back();
        left_ = SPOT_PIECE;
        at = std::align(alignment, bytes, next_, left_);
    }
    next_ = static_cast<char*>(at) + bytes;
    left_ -= bytes;
    return at;
}

}  // namespace varnholt::planning
