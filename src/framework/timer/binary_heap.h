#pragma once

#include <stdexcept>
#include <vector>

namespace Korva {

class IBinaryHeapElement {
 public:
  virtual ~IBinaryHeapElement() = default;
  virtual double sortScore() const = 0;
  // Told its position, counted from 1 at the top, whenever it moves.
  virtual void SetHeapIndex(int index) = 0;
};

enum class eBinaryHeapSortMode { kMin, kMax };

// A heap of elements that it does not own. It is written out, unlike std::priority_queue, because
// the order it gives to equal keys decides the order of callbacks that fall due together.
template <class T>
class BinaryHeap {
 public:
  BinaryHeap(int minSize, eBinaryHeapSortMode sortMode) : m_SortMode(sortMode) {
    m_Array.reserve(minSize);
  }

  T* Top() const { return m_Array.empty() ? nullptr : m_Array.front(); }
  void Clear() { m_Array.clear(); }

  void Insert(T* element) {
    if (!element) throw std::invalid_argument("BinaryHeap Not Support Insert Null Object");
    m_Array.push_back(element);
    int position = Count();
    for (; position > 1 && Precedes(element, At(position / 2)); position /= 2) {
      Place(At(position / 2), position);
    }
    Place(element, position);
  }

  T* Pop() {
    if (m_Array.empty()) return nullptr;
    T* top = m_Array.front();
    T* last = m_Array.back();
    m_Array.pop_back();
    if (!m_Array.empty()) SinkFromTop(last);
    return top;
  }

 private:
  int Count() const { return static_cast<int>(m_Array.size()); }
  T* At(int position) const { return m_Array[position - 1]; }
  void Place(T* element, int position) {
    m_Array[position - 1] = element;
    element->SetHeapIndex(position);
  }
  bool Precedes(const T* a, const T* b) const {
    return m_SortMode == eBinaryHeapSortMode::kMin ? a->sortScore() < b->sortScore()
                                                   : a->sortScore() > b->sortScore();
  }
  void SinkFromTop(T* element) {
    int position = 1;
    for (int child = 2; child <= Count(); child = 2 * position) {
      if (child < Count() && Precedes(At(child + 1), At(child))) ++child;
      if (!Precedes(At(child), element)) break;
      Place(At(child), position);
      position = child;
    }
    Place(element, position);
  }

  std::vector<T*> m_Array;
  eBinaryHeapSortMode m_SortMode;
};

}  // namespace Korva
