/*
 * Sorts a vector in place, splitting it by quicksort, finishing ranges of up to 16 items by
 * insertion and falling back to heapsort once the depth limit is used up. All three work through
 * swaps on the same vector. Changing a threshold, the pivot choice or the order of comparisons can
 * reorder equal items.
 */
#pragma once

#include <algorithm>
#include <bit>
#include <utility>
#include <vector>

namespace CardGame {

// An unstable introspective sort. The order it leaves equal items in decides deals and hints, so
// it must be the same everywhere and for ever, which std::sort does not promise.
template <class T, class Less>
class IntroSorter {
 public:
  IntroSorter(std::vector<T>& items, Less less) : m_items(items), m_less(less) {}

  // Both bounds are inclusive, so an empty list arrives as 0 to -1 and skips the loop. The right
  // part is sorted by recursion, the left by looping on.
  void Sort(int low, int high, int depth) {
    while (high > low) {
      if (high - low < kSmallRange) return SortSmall(low, high);
      if (depth == 0) return HeapSort(low, high);
      --depth;
      const int pivot = Partition(low, high);
      Sort(pivot + 1, high, depth);
      high = pivot - 1;
    }
  }

 private:
  static constexpr int kSmallRange = 16;

  void Order(int a, int b) {
    if (m_less(m_items[b], m_items[a])) std::swap(m_items[a], m_items[b]);
  }
  void OrderThree(int a, int b, int c) {
    Order(a, b);
    Order(a, c);
    Order(b, c);
  }

  void SortSmall(int low, int high) {
    // Not a mere shortcut: for keys 2, 2, 1 this leaves the two equal items swapped, where the
    // insertion sort below would keep their order.
    if (high - low == 2) return OrderThree(low, low + 1, high);
    for (int next = low + 1; next <= high; ++next) {
      for (int at = next; at > low && m_less(m_items[at], m_items[at - 1]); --at) {
        std::swap(m_items[at], m_items[at - 1]);
      }
    }
  }

  int Partition(int low, int high) {
    const int middle = low + (high - low) / 2;
    OrderThree(low, middle, high);
    // A copy, because the swaps below move the item itself.
    const T pivot = m_items[middle];
    // Parked here, the pivot stops the left scan, as the item at low stops the right one. This
    // needs a strict `less`; one that is true for equal items could run out of the range.
    std::swap(m_items[middle], m_items[high - 1]);
    int left = low;
    int right = high - 1;
    while (left < right) {
      while (m_less(m_items[++left], pivot)) continue;
      while (m_less(pivot, m_items[--right])) continue;
      if (left < right) std::swap(m_items[left], m_items[right]);
    }
    // Puts the pivot between the two parts, so neither needs to include it again.
    std::swap(m_items[left], m_items[high - 1]);
    return left;
  }

  void HeapSort(int low, int high) {
    const int count = high - low + 1;
    // Builds a heap with the largest item at the root; the loop after it moves that root behind
    // the shrinking heap.
    for (int node = count / 2; node >= 1; --node) SiftDown(node, count, low);
    for (int last = count; last >= 2; --last) {
      std::swap(m_items[low], m_items[low + last - 1]);
      SiftDown(1, last - 1, low);
    }
  }

  // Heap nodes are numbered from 1.
  void SiftDown(int node, int count, int low) {
    const auto at = [&](int heapNode) -> T& { return m_items[low + heapNode - 1]; };
    while (node <= count / 2) {
      int child = 2 * node;
      // Picks the larger child, or the left one if they are equal. The bound check covers a last
      // node without a right sibling.
      if (child < count && m_less(at(child), at(child + 1))) ++child;
      if (!m_less(at(node), at(child))) return;
      std::swap(at(node), at(child));
      node = child;
    }
  }

  std::vector<T>& m_items;
  Less m_less;
};

template <class T, class Less>
void IntroSort(std::vector<T>& items, Less less) {
  // The depth limit follows from the capacity of a list that doubles from four.
  const size_t capacity = std::max<size_t>(4, std::bit_ceil(items.size()));
  // For 104 items the capacity is 128, its bit width 8 and the limit 16.
  const int depth = 2 * static_cast<int>(std::bit_width(capacity));
  IntroSorter(items, less).Sort(0, static_cast<int>(items.size()) - 1, depth);
}

}  // namespace CardGame
