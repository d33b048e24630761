#pragma once

namespace platform {

// Everything is measured in twips: 20 to the point, 15 to the pixel of a bitmap.

inline constexpr int kTwipsPerPixel = 15;

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

struct Size {
  int width = 0;
  int height = 0;
  bool operator==(const Size&) const = default;
};

struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  /// The rectangle between two opposite corners, in any order.
  static constexpr Rect between(Point a, Point b) {
    const Point low{a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
    return {low.x, low.y, a.x + b.x - 2 * low.x, a.y + b.y - 2 * low.y};
  }

  constexpr int right() const { return left + width; }
  constexpr int bottom() const { return top + height; }
  constexpr Point centre() const { return {left + width / 2, top + height / 2}; }
  constexpr Rect moved(int dx, int dy) const { return {left + dx, top + dy, width, height}; }
  constexpr Rect inset(int dx, int dy) const {
    return {left + dx, top + dy, width - 2 * dx, height - 2 * dy};
  }
  constexpr bool contains(Point point) const {
    return point.x >= left && point.x < right() && point.y >= top && point.y < bottom();
  }
  constexpr bool contains(Rect other) const {
    return other.left >= left && other.right() <= right() && other.top >= top &&
           other.bottom() <= bottom();
  }
  bool operator==(const Rect&) const = default;
};

/// The screen that forms are designed for.
inline constexpr Size kDesignScreen{9600, 7200};

}  // namespace platform
