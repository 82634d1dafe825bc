#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace Marivel::Localization {

// One value for a numbered placeholder of a composite format ("{0}", "{1:0.0}"): a whole number,
// a real number or a text.
class FormatArgument {
public:
  using Value = std::variant<long long, double, std::string>;

  template <typename T>
  requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) FormatArgument(T value)
      : value(static_cast<long long>(value)) {}
  template <typename T>
  requires std::is_floating_point_v<T> FormatArgument(T value) : value(static_cast<double>(value)) {}
  FormatArgument(bool flag) : value(std::string(flag ? "True" : "False")) {}
  FormatArgument(std::string text) : value(std::move(text)) {}
  FormatArgument(std::string_view text) : value(std::string(text)) {}
  FormatArgument(const char* text) : value(std::string(text == nullptr ? "" : text)) {}

  const Value& Get() const { return value; }

private:
  Value value;
};

} // namespace Marivel::Localization
