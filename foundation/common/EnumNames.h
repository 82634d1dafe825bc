#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Common {

template <typename E>
struct EnumEntry {
  E value{};
  std::string_view name;
};

// Name table of an enumeration: the member names are the game's texts (log lines, JSON, backend
// keys). The enum's owner specialises it once, at global scope, usually through COMMON_ENUM_NAMES:
//
//   enum class GameMode { None, Story, Arena = 5 };
//   COMMON_ENUM_NAMES(GameMode, None, Story, Arena)   // names only, no values
//
// A hand-written specialisation needs only `static constexpr EnumEntry<E> Entries[]`.
template <typename E>
struct EnumNames;

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires {
  EnumNames<E>::Entries;
};

// Number of named members (the number of event slots of a bus).
template <NamedEnum E>
constexpr std::size_t EnumCount() {
  return std::size(EnumNames<E>::Entries);
}

// The member's name; a value without a name (or an enum without a table) gives its number, as
// the language of the original data does.
template <typename E>
requires std::is_enum_v<E> std::string EnumName(E value) {
  if constexpr (NamedEnum<E>) {
    for (const auto& entry : EnumNames<E>::Entries) {
      if (entry.value == value) {
        return std::string(entry.name);
      }
    }
  }
  return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

// Exact (case-sensitive) member name to value.
template <NamedEnum E>
std::optional<E> ParseEnumName(std::string_view name) {
  for (const auto& entry : EnumNames<E>::Entries) {
    if (entry.name == name) {
      return entry.value;
    }
  }
  return std::nullopt;
}

namespace detail {

// Splits the stringised member list of COMMON_ENUM_NAMES ("A, B = 2, C") into names, pairing
// them with the values the compiler evaluated from the same list.
template <typename E, std::size_t N, std::size_t M>
constexpr std::array<EnumEntry<E>, N> MakeEnumEntries(std::array<E, N> values, const char (&text)[M]) {
  std::array<EnumEntry<E>, N> entries{};
  std::size_t at = 0;
  for (std::size_t i = 0; i < N; ++i) {
    while (at < M - 1 && (text[at] == ' ' || text[at] == '\n' || text[at] == '\t')) {
      ++at;
    }
    std::size_t begin = at;
    while (at < M - 1 && text[at] != ',' && text[at] != ' ' && text[at] != '\n' && text[at] != '\t') {
      ++at;
    }
    entries[i] = EnumEntry<E>{values[i], std::string_view(text + begin, at - begin)};
    while (at < M - 1 && text[at] != ',') {
      ++at;
    }
    ++at;
  }
  return entries;
}

} // namespace detail
} // namespace Common

// Use at global scope, after the enum. List each member once, as in the enum.
#define COMMON_ENUM_NAMES(EnumType, ...)                                                                               \
  template <>                                                                                                          \
  struct Common::EnumNames<EnumType> {                                                                                 \
    static constexpr auto Entries = ::Common::detail::MakeEnumEntries(                                                 \
        [] {                                                                                                           \
          using enum EnumType;                                                                                         \
          return std::array{__VA_ARGS__};                                                                              \
        }(),                                                                                                           \
        #__VA_ARGS__);                                                                                                 \
  };
