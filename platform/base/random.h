#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace platform {

/// A seeded generator (SplitMix64) whose draws are the same with every standard library.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  /// Uniform in [0, 1).
  double Rnd() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return static_cast<double>((bits ^ bits >> 31) >> 11) * 0x1p-53;
  }

  /// 0 to count - 1.
  int below(int count) { return static_cast<int>(Rnd() * count); }
  /// Both bounds included.
  int between(int low, int high) { return low + below(high - low + 1); }

  /// One of the items, of which there is at least one.
  template <class Items>
  auto pick(const Items& items) {
    return std::begin(items)[below(static_cast<int>(std::size(items)))];
  }

  template <class Items>
  void shuffle(Items& items) {
    for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) {
      std::swap(items[i], items[below(i + 1)]);
    }
  }

 private:
  std::uint64_t state_;
};

}  // namespace platform
