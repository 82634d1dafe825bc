/*
 * Formats a colour with three decimals per channel.
 */
#include "progression/catalog/RgbaColor.h"

#include <cstdio>

namespace Marivel {

std::string RgbaColor::ToString() const {
  // Channels in 0..1 need 33 bytes including the terminator; snprintf truncates longer text.
  char text[96];
  std::snprintf(text, sizeof(text), "RGBA(%.3f, %.3f, %.3f, %.3f)", static_cast<double>(r), static_cast<double>(g),
                static_cast<double>(b), static_cast<double>(a));
  return text;
}

} // namespace Marivel
