#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/base/geometry.h"
#include "platform/base/text.h"

namespace platform {

struct Color {
  std::uint32_t rgb = 0;
  bool operator==(const Color&) const = default;
};

/// From 0xRRGGBB.
constexpr Color rgb(std::uint32_t value) {
  return {value};
}
/// From 0xBBGGRR.
constexpr Color bgr(std::uint32_t value) {
  return {(value & 0xFF) << 16 | (value & 0xFF00) | (value >> 16 & 0xFF)};
}

inline constexpr Color kBlack{0x000000}, kNavy{0x000080}, kDarkGreen{0x008000}, kTeal{0x008080},
    kDarkRed{0x800000}, kPurple{0x800080}, kOlive{0x808000}, kLightGrey{0xC0C0C0}, kGrey{0x808080},
    kBlue{0x0000FF}, kGreen{0x00FF00}, kCyan{0x00FFFF}, kRed{0xFF0000}, kMagenta{0xFF00FF},
    kYellow{0xFFFF00}, kWhite{0xFFFFFF};

/// Colour 0 to 15 of the palette.
constexpr Color QBColor(int number) {
  constexpr std::array kPalette{kBlack, kNavy,      kDarkGreen, kTeal, kDarkRed, kPurple,
                                kOlive, kLightGrey, kGrey,      kBlue, kGreen,   kCyan,
                                kRed,   kMagenta,   kYellow,    kWhite};
  return kPalette[number & 15];
}

enum class Face { Sans, Serif, Mono };

/// The face that stands for a font name such as "Courier New"; Sans for an unknown one.
Face faceNamed(TextView name);

struct Font {
  Face face = Face::Sans;
  double size = 9.75;  ///< In points.
  bool bold = false;
  bool italic = false;
  Size cell{};  ///< Mono only: replaces the size's usual cell.

  constexpr Font withSize(double points) const { return {face, points, bold, italic, {}}; }
  constexpr Font withCell(Size imposed) const { return {face, size, bold, italic, imposed}; }
  constexpr Font italics() const { return {face, size, bold, true, cell}; }
  bool operator==(const Font&) const = default;
};

constexpr Font sans(double size) {
  return {Face::Sans, size};
}
constexpr Font sansBold(double size) {
  return {Face::Sans, size, true};
}
constexpr Font times(double size) {
  return {Face::Serif, size};
}
constexpr Font timesBold(double size) {
  return {Face::Serif, size, true};
}
constexpr Font courier(double size) {
  return {Face::Mono, size};
}
constexpr Font courierBold(double size) {
  return {Face::Mono, size, true};
}

/// The place that each character of a Mono font takes, exactly, at every zoom.
Size cellOf(const Font& font);
int lineHeight(const Font& font);
/// The width of one line.
int textWidth(TextView text, const Font& font);
/// The height of a text wrapped to a width.
int textHeight(TextView text, const Font& font, int width);

/// Left, Centre and Right start at the top; Middle and MiddleLeft are also centred vertically.
enum class Align { Left, Centre, Right, Middle, MiddleLeft };

/// What a control is created with. Designated initializers must follow this order.
struct Look {
  Rect at{};  ///< Relative to the parent.
  Text text{};
  Font font{};
  Color fore = kBlack;
  std::optional<Color> back{};  ///< By default none, or white where one types or chooses.
  Align align = Align::Left;
  std::optional<bool> border{};  ///< By default only frames, text boxes and lists have one.
  bool visible = true;
  bool enabled = true;
};

}  // namespace platform
