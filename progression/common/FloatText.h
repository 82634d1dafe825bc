#pragma once

#include <charconv>
#include <string>

namespace Marivel {

// The shortest decimal text that reads back as the same float ("1.1", "0.25", "3"), the form
// the log lines of the data records use.
inline std::string FloatText(float value) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof(text), value);
  return std::string(text, result.ptr);
}

} // namespace Marivel
