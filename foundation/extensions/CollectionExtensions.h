#pragma once

#include "engine/random/Random.h"
#include "engine/random/SeededRandom.h"
#include "foundation/common/EnumNames.h"
#include "foundation/extensions/ShuffleIterator.h"
#include "foundation/extensions/StringExtensions.h"

#include <any>
#include <concepts>
#include <cstddef>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Common::Extensions {

namespace detail {

template <typename T>
struct IsStdFunction : std::false_type {};
template <typename R, typename... A>
struct IsStdFunction<std::function<R(A...)>> : std::true_type {};

template <typename F>
void RequireAction(const F& action) {
  if constexpr (std::is_pointer_v<F> || IsStdFunction<F>::value) {
    if (!action) {
      throw std::invalid_argument("action");
    }
  }
}

template <typename T>
concept PointerLike = std::is_pointer_v<T> || requires(const T& p) {
  typename T::element_type;
  {static_cast<bool>(p)};
  *p;
};

// The text form of one element: texts as they are, integers in decimal, booleans as "True" and
// "False", enumerations by member name (their own ToString() found next to the type, else
// Common::EnumName), records by their own ToString() (member or found next to the type),
// pointers by what they point to and null as the empty text.
template <typename T>
std::string ElementText(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::is_same_v<T, char>) {
    return std::string(1, value);
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return std::string(std::string_view(value));
  } else if constexpr (std::is_integral_v<T>) {
    return std::to_string(value);
  } else if constexpr (requires {
                         { value.ToString() } -> std::convertible_to<std::string>;
                       }) {
    return value.ToString();
  } else if constexpr (requires {
                         { ToString(value) } -> std::convertible_to<std::string>;
                       }) {
    return ToString(value);
  } else if constexpr (std::is_enum_v<T>) {
    return Common::EnumName(value);
  } else if constexpr (PointerLike<T>) {
    return value ? ElementText(*value) : std::string();
  } else {
    static_assert(sizeof(T) == 0, "give the element type a ToString()");
  }
}

// The element at a position, or the type's default past either end.
template <std::ranges::forward_range R>
std::ranges::range_value_t<R> ElementAtOrDefault(R&& sequence, std::ptrdiff_t index) {
  if (index < 0) {
    return {};
  }
  auto it = std::ranges::begin(sequence);
  const auto end = std::ranges::end(sequence);
  for (std::ptrdiff_t i = 0; it != end; ++it, ++i) {
    if (i == index) {
      return *it;
    }
  }
  return {};
}

} // namespace detail

// Picks, walks and texts over any sequence (a forward range: vectors, arrays, spans, views).
// Nothing is kept between calls. Exceptions from the caller's functions pass through unchanged.
class CollectionExtensions {
public:
  template <std::ranges::forward_range R>
  using Element = std::ranges::range_value_t<R>;

  // A uniformly chosen element (index from the engine's shared random source in [0, count)), or
  // the element type's default (0, null) for an empty sequence.
  template <std::ranges::forward_range R>
  static Element<R> Random(R&& sequence) {
    const auto count = static_cast<int>(std::ranges::distance(sequence));
    return count == 0 ? Element<R>{} : detail::ElementAtOrDefault(sequence, engine::Random::Range(0, count));
  }

  // The same with the index drawn from the given generator.
  template <std::ranges::forward_range R>
  static Element<R> Random(R&& sequence, engine::SeededRandom& generator) {
    const auto count = static_cast<int>(std::ranges::distance(sequence));
    return count == 0 ? Element<R>{} : detail::ElementAtOrDefault(sequence, generator.Next(0, count));
  }

  // Weighted pick with a caller-supplied unit random number r: the first element whose running
  // weight sum reaches r × total weight; the default when none does (empty sequence). r is drawn
  // once, before any weight is read; with r = 0 or all weights 0 the first element wins.
  template <std::ranges::forward_range R, typename Weight, typename Unit>
  requires std::invocable < Weight&, const Element<R>
  & > &&std::invocable<Unit&> static Element<R> Random(R&& sequence, Weight&& weight, Unit&& unitRandom) {
    const float r = static_cast<float>(unitRandom());
    const float total = Sum(sequence, weight);
    float running = 0.0f;
    for (auto&& element : sequence) {
      running += static_cast<float>(std::invoke(weight, element));
      if (r * total <= running) {
        return element;
      }
    }
    return {};
  }

  // Weighted pick; the unit random number from the shared source, in [0, 1].
  template <std::ranges::forward_range R, typename Weight>
  requires std::invocable < Weight&, const Element<R>
  & > static Element<R> Random(R&& sequence, Weight&& weight) {
    return Random(sequence, weight, [] { return engine::Random::Value(); });
  }

  // Weighted pick; the unit random number from the generator, in [0, 1).
  template <std::ranges::forward_range R, typename Weight>
  requires std::invocable < Weight&, const Element<R>
  & > static Element<R> Random(R&& sequence, Weight&& weight, engine::SeededRandom& generator) {
    return Random(sequence, weight, [&generator] { return generator.NextDouble(); });
  }

  // A lazily drawn random permutation (see ShuffleIterator) with a new clock-seeded generator.
  template <std::ranges::viewable_range R>
  static auto Shuffle(R&& sequence) {
    auto view = std::views::all(std::forward<R>(sequence));
    return ShuffleIterator<decltype(view)>(std::move(view),
                                           std::make_shared<engine::SeededRandom>(engine::SeededRandom::FromClock()));
  }

  // The same drawing from the caller's generator, which must outlive the shuffle.
  template <std::ranges::viewable_range R>
  static auto Shuffle(R&& sequence, engine::SeededRandom& generator) {
    auto view = std::views::all(std::forward<R>(sequence));
    // Not owned: the caller's generator goes on with its stream after the shuffle.
    std::shared_ptr<engine::SeededRandom> borrowed(std::shared_ptr<void>(), &generator);
    return ShuffleIterator<decltype(view)>(std::move(view), std::move(borrowed));
  }

  // The element after the item, wrapping from the last to the first; the first when the item is
  // absent. The default for an empty sequence.
  template <std::ranges::forward_range R, typename T>
  static Element<R> NextOf(R&& sequence, const T& item) {
    const auto count = std::ranges::distance(sequence);
    const std::ptrdiff_t i = IndexOf(sequence, item);
    return detail::ElementAtOrDefault(sequence, i + 1 == count ? 0 : i + 1);
  }

  // The element before the item, wrapping from the first to the last; the last when the item is
  // absent. The default for an empty sequence.
  template <std::ranges::forward_range R, typename T>
  static Element<R> PrevOf(R&& sequence, const T& item) {
    const auto count = std::ranges::distance(sequence);
    const std::ptrdiff_t i = IndexOf(sequence, item);
    return detail::ElementAtOrDefault(sequence, i - 1 < 0 ? count - 1 : i - 1);
  }

  // Position of the first element equal to the given one, or -1.
  template <std::ranges::input_range R, typename T>
  static int IndexOf(R&& sequence, const T& element) {
    int index = 0;
    for (auto&& candidate : sequence) {
      if (candidate == element) {
        return index;
      }
      ++index;
    }
    return -1;
  }

  // Float sum of the function over the sequence, in order; 0 when empty.
  template <std::ranges::input_range R, typename F>
  static float Sum(R&& sequence, F&& value) {
    float sum = 0.0f;
    for (auto&& element : sequence) {
      sum += static_cast<float>(std::invoke(value, element));
    }
    return sum;
  }

  // Largest value of the function; -2147483648 when empty.
  template <std::ranges::input_range R, typename F>
  static int Max(R&& sequence, F&& value) {
    int max = std::numeric_limits<int>::min();
    for (auto&& element : sequence) {
      const int v = std::invoke(value, element);
      if (v > max) {
        max = v;
      }
    }
    return max;
  }

  // Runs the action on every element in order. A null action throws std::invalid_argument
  // ("action") before the collection is touched.
  template <typename Container, typename Action>
  requires std::invocable<Action&, std::ranges::range_reference_t<Container>>
  static void ForEach(Container&& array, Action&& action) {
    detail::RequireAction(action);
    for (std::size_t i = 0; i < std::size(array); ++i) {
      std::invoke(action, array[i]);
    }
  }

  // Runs the action with index and element; the count is read again before every step, so the
  // action may grow or shrink the list.
  template <typename List, typename Action>
  requires std::invocable<Action&, int, std::ranges::range_reference_t<List>>
  static void ForEach(List&& list, Action&& action) {
    detail::RequireAction(action);
    for (std::size_t i = 0; i < std::size(list); ++i) {
      std::invoke(action, static_cast<int>(i), list[i]);
    }
  }

  // An untyped array (a std::any holding a std::vector<T>, or empty for null) as the typed array:
  // null stays null; an array of another element type throws std::bad_any_cast.
  template <typename T>
  static const std::vector<T>* ToArray(const std::any& array) {
    if (!array.has_value()) {
      return nullptr;
    }
    return &std::any_cast<const std::vector<T>&>(array);
  }

  // The elements' texts joined with the separator between neighbours; empty for an empty or
  // null sequence.
  template <std::ranges::input_range R>
  static std::string ToStringWithSeparator(R&& sequence, std::string_view separator) {
    std::string text;
    bool first = true;
    for (auto&& element : sequence) {
      if (!first) {
        text += separator;
      }
      first = false;
      // Through the value type, so proxies such as std::vector<bool>'s read as what they stand for.
      const std::ranges::range_value_t<R>& value = element;
      text += detail::ElementText(value);
    }
    return text;
  }

  template <std::ranges::input_range R>
  static std::string ToStringWithSeparator(const R* sequence, std::string_view separator) {
    return sequence == nullptr ? std::string() : ToStringWithSeparator(*sequence, separator);
  }

  // True when every text of the first sequence equals (ordinal, ignoring case) some text of the
  // second. One direction only; counts and order do not matter; true for an empty first sequence.
  template <std::ranges::input_range First, std::ranges::forward_range Second>
  static bool IsContentEqualTo(First&& texts, Second&& otherTexts) {
    for (auto&& text : texts) {
      bool found = false;
      for (auto&& other : otherTexts) {
        if (Marivel::StringExtensions::EqualsIgnoreCase(text, other)) {
          found = true;
          break;
        }
      }
      if (!found) {
        return false;
      }
    }
    return true;
  }
};

} // namespace Common::Extensions
