#pragma once
// A first-in first-out list kept in one block that wraps around: adding at the
// back and dropping from the front move nothing and, once the block is big
// enough, allocate nothing. For lists that lose their oldest entries as new
// ones come every frame (a replay's recorded frames, a trail's points).
// Entries must be default-constructible; a dropped entry's slot is reused as it is.
#include <cstddef>
#include <utility>
#include <vector>

namespace eng {

template <class T>
class Ring {
 public:
  size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  // The i-th entry from the oldest.
  T& operator[](size_t i) { return slots_[Slot(i)]; }
  const T& operator[](size_t i) const { return slots_[Slot(i)]; }
  T& front() { return slots_[head_]; }
  const T& front() const { return slots_[head_]; }
  T& back() { return slots_[Slot(count_ - 1)]; }
  const T& back() const { return slots_[Slot(count_ - 1)]; }

  void push_back(const T& v) {
    if (count_ == slots_.size()) Resize(slots_.empty() ? 8 : slots_.size() * 2);
    slots_[Slot(count_)] = v;
    ++count_;
  }
  void pop_front() {
    head_ = Slot(1);
    --count_;
  }
  void clear() { head_ = count_ = 0; }
  // Room for n entries without growing.
  void reserve(size_t n) {
    if (n > slots_.size()) Resize(n);
  }

 private:
  size_t Slot(size_t i) const {
    size_t s = head_ + i;
    return s >= slots_.size() ? s - slots_.size() : s;
  }
  void Resize(size_t capacity) {
    std::vector<T> grown(capacity);
    for (size_t i = 0; i < count_; ++i) grown[i] = std::move((*this)[i]);
    slots_.swap(grown);
    head_ = 0;
  }
  std::vector<T> slots_;
  size_t head_ = 0, count_ = 0;
};

}  // namespace eng
