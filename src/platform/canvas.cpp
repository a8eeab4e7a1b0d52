/*
 * Splits a packed colour into its channels: 0x80FF0000 gives r 255, g 0, b 0, a 128.
 */
#include "platform/canvas.h"

namespace tovik {

Color Color::fromArgb(std::uint32_t argb) {
  return Color{static_cast<std::uint8_t>((argb >> 16) & 0xFF), static_cast<std::uint8_t>((argb >> 8) & 0xFF),
               static_cast<std::uint8_t>(argb & 0xFF), static_cast<std::uint8_t>((argb >> 24) & 0xFF)};
}

}  // namespace tovik
