#pragma once

#include <memory>
#include <optional>

#include "platform/base/files.h"
#include "platform/ui/control.h"

namespace platform {

struct Drawing;

/// A bitmap, or a copy of what a canvas shows, which stays sharp at any size. Cheap to copy.
class Picture {
 public:
  Picture() = default;

  /// Loads a BMP. A pixel is 15 twips, unless the file's resolution is a multiple of 96 per inch.
  static Picture load(const Folder& folder, TextView name);
  void save(const Folder& folder, TextView name) const;

  bool empty() const { return !drawing_; }
  Size size() const;

 private:
  friend class Canvas;
  std::shared_ptr<const Drawing> drawing_;
};

/// A surface that remembers what was drawn on it. A colour left out is the canvas's `fore`.
class Canvas : public Container {
 public:
  void clear();
  /// In design pixels; 1 at first.
  void setPenWidth(int width);

  /// Prints, in the canvas's font, with the top left corner at that point.
  void print(Point at, TextView text, std::optional<Color> color = {});
  void drawLine(Point from, Point to, std::optional<Color> color = {});
  void drawBox(Rect box, std::optional<Color> color = {});
  void fillBox(Rect box, std::optional<Color> color = {});
  void fillCircle(Point centre, int radius, std::optional<Color> color = {});
  void fillPolygon(std::vector<Point> corners, std::optional<Color> color = {});

  /// Stretches the picture, or the part `from` of it, over `to`.
  void paint(const Picture& picture, Rect to, std::optional<Rect> from = {});
  /// Clears the canvas and shows the picture at its own size in the top left corner.
  void setPicture(const Picture& picture);
  Picture image() const;

  /// Like `onClick`, with the place.
  Event<Point> onClickAt;

 protected:
  using Container::Container;
};

/// It takes the focus if it has a key handler.
class PictureBox : public Canvas {
 public:
  PictureBox(Container& parent, const Look& look);
};

}  // namespace platform
