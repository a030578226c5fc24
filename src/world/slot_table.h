#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

namespace varnholt {

// Numbered slots for objects that are owned elsewhere and remember their slot in `Index`. A freed slot is reused at
// once, so a slot is no identity. Walking the table gives the occupied slots in order, and stays valid while objects
// are added and removed.
template <typename T, int Capacity>
class SlotTable {
public:
    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(const std::vector<T*>& table) : slots_(&table) { SkipHoles(); }

        T& operator*() const { return *(*slots_)[slot_]; }
        Iterator& operator++() {
            ++slot_;
            SkipHoles();
            return *this;
        }
        Iterator operator++(int) {
            const Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator&) const = default;
        bool operator==(std::default_sentinel_t /*end*/) const { return slot_ >= slots_->size(); }

    private:
        void SkipHoles() {
            while (slot_ < slots_->size() && (*slots_)[slot_] == nullptr) ++slot_;
        }

        const std::vector<T*>* slots_ = nullptr;
        std::size_t slot_ = 0;
    };

    Iterator begin() const { return Iterator(slots_); }
    std::default_sentinel_t end() const { return {}; }

    // The number of occupied slots.
    int size() const { return count_; }
    int FreeSlots() const { return Capacity - count_; }
    // One past the highest slot that was ever occupied.
    int Extent() const { return static_cast<int>(slots_.size()); }

    // Null for an empty slot, and for a number that is no slot.
    T* At(int slot) const { return slot >= 0 && slot < Extent() ? slots_[slot] : nullptr; }
    bool Holds(const T& object) const { return At(object.Index) == &object; }

    // Into the lowest free slot. Null when there is none.
    T* Add(T& object) {
        while (At(lowestFree_) != nullptr) ++lowestFree_;
        return Place(object, lowestFree_);
    }

    // Null when the slot is taken or does not exist.
    T* Place(T& object, int slot) {
        if (slot < 0 || slot >= Capacity || At(slot) != nullptr) return nullptr;
        if (slot >= Extent()) slots_.resize(slot + 1);
        object.Index = slot;
        ++count_;
        return slots_[slot] = &object;
    }

    // The object keeps its `Index`, by which the turn's reports know it.
    void Remove(const T& object) {
        if (!Holds(object)) return;
        slots_[object.Index] = nullptr;
        lowestFree_ = std::min(lowestFree_, object.Index);
        --count_;
    }

private:
    std::vector<T*> slots_;
    int lowestFree_ = 0;  // Every slot below it is occupied.
    int count_ = 0;
};

}  // namespace varnholt
