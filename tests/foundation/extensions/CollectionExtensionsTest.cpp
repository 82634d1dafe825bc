/*
 * Checks helpers for sequences: uniform and weighted picks, shuffling, neighbours in a list, sums
 * and maxima, iteration, typed access to arrays, joined text and a one-way comparison. Random
 * choices are driven by the shared engine source, by a seeded generator or by a draw function from
 * the test, which lets exact boundaries be hit. Empty sequences give a fallback value instead of
 * an exception.
 */
#include "foundation/extensions/CollectionExtensions.h"

#include "engine/random/Random.h"
#include "engine/random/SeededRandom.h"
#include "foundation/common/EnumNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <array>
#include <climits>
#include <functional>
#include <list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using Common::Extensions::CollectionExtensions;

namespace {

// Has its own ToString, which joining must find both on a plain element and behind a shared_ptr.
struct Tip {
  std::string text;
  std::string ToString() const { return "Tip: " + text; }
};

enum class Pose { Idle, Wave, Spin };

} // namespace

// The macro is used at global scope, so the unnamed namespace is closed before it and reopened
// after it. The names make joined text read "Wave" instead of a number.
COMMON_ENUM_NAMES(Pose, Idle, Wave, Spin)

namespace {

// Takes the range by reference, so a shuffle passed in twice stays the same object and each call
// starts a new enumeration of it.
std::vector<int> Collect(auto&& range) {
  std::vector<int> out;
  for (int value : range) {
    out.push_back(value);
  }
  return out;
}

// Sorts its own copy and leaves the caller's order alone. Equal sorted copies mean the same
// elements with the same counts.
std::vector<int> Sorted(std::vector<int> values) {
  std::sort(values.begin(), values.end());
  return values;
}

} // namespace

TEST(CollectionExtensions, UniformPickGivesTheDefaultForAnEmptySequence) {
  // The default is the element type's empty value: 0 for int, null for a shared_ptr.
  EXPECT_EQ(CollectionExtensions::Random(std::vector<int>{}), 0);
  EXPECT_EQ(CollectionExtensions::Random(std::vector<std::shared_ptr<Tip>>{}), nullptr);
  engine::SeededRandom generator(1);
  EXPECT_EQ(CollectionExtensions::Random(std::vector<int>{}, generator), 0);
}

TEST(CollectionExtensions, UniformPickReachesEveryElementFromEitherSource) {
  const std::list<int> moves{10, 20, 30}; // not random-access on purpose
  engine::Random::InitState(5);
  engine::SeededRandom generator(5);
  std::vector<int> fromShared, fromGenerator;
  // With three equally likely elements, the chance that a given one is missed 300 times is
  // (2/3)^300, around 1e-53.
  for (int i = 0; i < 300; ++i) {
    fromShared.push_back(CollectionExtensions::Random(moves));
    fromGenerator.push_back(CollectionExtensions::Random(moves, generator));
  }
  for (int move : moves) {
    EXPECT_NE(std::find(fromShared.begin(), fromShared.end(), move), fromShared.end());
    EXPECT_NE(std::find(fromGenerator.begin(), fromGenerator.end(), move), fromGenerator.end());
  }
  // The seeded form repeats for the same seed.
  engine::SeededRandom again(5);
  for (int i = 0; i < 300; ++i) {
    ASSERT_EQ(CollectionExtensions::Random(moves, again), fromGenerator[static_cast<std::size_t>(i)]);
  }
}

TEST(CollectionExtensions, WeightedPickTakesTheFirstElementWhoseRunningWeightReachesTheDraw) {
  const std::vector<int> items{1, 2, 3};
  const std::vector<float> weights{0.0f, 0.0f, 5.0f};
  auto weightOf = [&](int item) { return weights[static_cast<std::size_t>(item - 1)]; };
  struct Case {
    float unit;
    int expected;
  };
  // The draw is scaled by the total weight of 5, and the running sums are 0, 0, 5. Unit 0 gives 0,
  // which the first sum already reaches, so item 1 wins despite its zero weight. Unit 0.5 gives
  // 2.5, first reached by item 3, and unit 1 gives 5, reached exactly.
  for (const Case c : {Case{0.0f, 1}, Case{0.5f, 3}, Case{1.0f, 3}}) {
    EXPECT_EQ(CollectionExtensions::Random(items, weightOf, [&] { return c.unit; }), c.expected) << c.unit;
  }
  // A draw on a boundary belongs to the element that closes it.
  auto even = [](int) { return 1.0f; };
  // The total is 3, so 1/3 scales to 1 and meets the first running sum exactly, while 0.5 scales
  // to 1.5 and goes to item 2.
  EXPECT_EQ(CollectionExtensions::Random(items, even, [] { return 1.0f / 3.0f; }), 1);
  EXPECT_EQ(CollectionExtensions::Random(items, even, [] { return 0.5f; }), 2);
  // All weights 0: the first element; empty: the default.
  EXPECT_EQ(CollectionExtensions::Random(
                items, [](int) { return 0.0f; }, [] { return 0.7f; }),
            1);
  EXPECT_EQ(CollectionExtensions::Random(std::vector<int>{}, even, [] { return 0.7f; }), 0);
}

TEST(CollectionExtensions, WeightedPickDrawsFirstAndLetsWeightErrorsThrough) {
  const std::vector<int> items{1, 2};
  std::vector<std::string> order;
  CollectionExtensions::Random(
      items,
      [&](int) {
        order.push_back("weight");
        return 1.0f;
      },
      [&] {
        order.push_back("draw");
        return 0.0f;
      });
  ASSERT_FALSE(order.empty());
  // Because the draw comes first, a weight function that uses random numbers itself cannot shift
  // it. How often weights are asked for is left open.
  EXPECT_EQ(order.front(), "draw");

  auto failing = [](int) -> float { throw std::runtime_error("bad weight"); };
  EXPECT_THROW(CollectionExtensions::Random(items, failing, [] { return 0.5f; }), std::runtime_error);
}

TEST(CollectionExtensions, WeightedPickFromSourcesFollowsTheWeights) {
  const std::vector<int> items{1, 2};
  auto weight = [](int item) { return item == 1 ? 1.0f : 3.0f; };
  engine::Random::InitState(11);
  engine::SeededRandom generator(11);
  int sharedTwos = 0, generatorTwos = 0;
  for (int i = 0; i < 4000; ++i) {
    sharedTwos += CollectionExtensions::Random(items, weight) == 2;
    generatorTwos += CollectionExtensions::Random(items, weight, generator) == 2;
  }
  // Item 2 holds 3 of the total weight of 4, hence 0.75. Over 4000 picks the standard deviation is
  // about 0.007, so the tolerance of 0.04 is more than five times that.
  EXPECT_NEAR(sharedTwos / 4000.0, 0.75, 0.04);
  EXPECT_NEAR(generatorTwos / 4000.0, 0.75, 0.04);
}

TEST(CollectionExtensions, ShuffleIsLazyAndDrawsAFreshPermutationPerEnumeration) {
  std::vector<int> songs{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  engine::SeededRandom generator(7);
  // The range refers to songs instead of copying it, so the list has to live as long as the range
  // is used.
  auto shuffled = CollectionExtensions::Shuffle(songs, generator);
  songs.push_back(10); // nothing was read yet, so the new song takes part
  const auto first = Collect(shuffled);
  const auto second = Collect(shuffled);
  EXPECT_EQ(Sorted(first), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(Sorted(second), Sorted(first));
  EXPECT_NE(second, first); // the generator's stream went on

  // Pinned for the seed: the same list and seed shuffle alike on every client.
  std::vector<int> fixed{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  engine::SeededRandom seeded(7);
  auto pinned = CollectionExtensions::Shuffle(fixed, seeded);
  // Any change to how many numbers a shuffle draws, or in what order, alters these lists. The
  // second continues the generator where the first left it, so the two must be read in this order.
  EXPECT_EQ(Collect(pinned), (std::vector<int>{3, 1, 9, 7, 6, 4, 0, 5, 8, 2}));
  EXPECT_EQ(Collect(pinned), (std::vector<int>{1, 9, 0, 2, 3, 7, 4, 5, 6, 8}));
}

TEST(CollectionExtensions, ShuffleOwnsATemporaryAndKeepsDuplicates) {
  // The vector is gone after this statement, so the range has to hold the elements itself; a
  // reference would dangle.
  auto shuffled = CollectionExtensions::Shuffle(std::vector<int>{4, 4, 1});
  EXPECT_EQ(Sorted(Collect(shuffled)), (std::vector<int>{1, 4, 4}));
  EXPECT_TRUE(Collect(CollectionExtensions::Shuffle(std::vector<int>{})).empty());
  // A partly read enumeration leaves the next one whole.
  const std::vector<int> three{1, 2, 3};
  auto partial = CollectionExtensions::Shuffle(three);
  auto it = partial.begin();
  ++it;
  EXPECT_EQ(Sorted(Collect(partial)), three);
}

TEST(CollectionExtensions, NextAndPreviousWrapAndFallBackForAMissingItem) {
  const std::vector<std::string> tabs{"a", "b", "c"};
  struct Case {
    std::string item, next, prev;
  };
  // The ends wrap: after "c" comes "a", and before "a" comes "c". "x" is not in the list, so the
  // next item is the first and the previous one the last.
  for (const Case& c : {Case{"a", "b", "c"}, Case{"b", "c", "a"}, Case{"c", "a", "b"}, Case{"x", "a", "c"}}) {
    EXPECT_EQ(CollectionExtensions::NextOf(tabs, c.item), c.next) << c.item;
    EXPECT_EQ(CollectionExtensions::PrevOf(tabs, c.item), c.prev) << c.item;
  }
  const std::vector<int> none;
  EXPECT_EQ(CollectionExtensions::NextOf(none, 3), 0);
  EXPECT_EQ(CollectionExtensions::PrevOf(none, 3), 0);
  // Among equal items the first index counts, and -1 means not found.
  EXPECT_EQ(CollectionExtensions::IndexOf(std::vector<int>{5, 6, 6}, 6), 1);
  EXPECT_EQ(CollectionExtensions::IndexOf(std::vector<int>{5, 6, 6}, 7), -1);
}

TEST(CollectionExtensions, SumAndMaxOfEmptySequences) {
  const std::vector<int> counts{3, -8, 5};
  // (3 - 8 + 5) * 0.5 = 0, so negative terms count in full.
  EXPECT_FLOAT_EQ(CollectionExtensions::Sum(counts, [](int c) { return c * 0.5f; }), 0.0f);
  EXPECT_EQ(CollectionExtensions::Max(counts, [](int c) { return c; }), 5);
  const std::vector<int> none;
  EXPECT_EQ(CollectionExtensions::Sum(none, [](int c) { return static_cast<float>(c); }), 0.0f);
  // The result for an empty list equals that for a list holding only INT_MIN, so a caller who
  // needs the difference has to check for emptiness.
  EXPECT_EQ(CollectionExtensions::Max(none, [](int c) { return c; }), INT_MIN);
}

TEST(CollectionExtensions, ForEachRefusesANullActionAndRereadsTheListCount) {
  std::vector<int> list{1, 2};
  // An empty std::function would throw std::bad_function_call when called, and calling a null
  // function pointer is undefined behaviour. Both must therefore be noticed before the first call,
  // in the plain and in the indexed form.
  std::function<void(int&)> none;
  EXPECT_THROW(CollectionExtensions::ForEach(list, none), std::invalid_argument);
  void (*nullPointer)(int, int&) = nullptr;
  EXPECT_THROW(CollectionExtensions::ForEach(list, nullPointer), std::invalid_argument);

  std::array<int, 3> array{1, 2, 3};
  int total = 0;
  CollectionExtensions::ForEach(array, [&](int value) { total += value; });
  EXPECT_EQ(total, 6);

  // The indexed form sees elements added by the action.
  std::vector<std::pair<int, int>> visited;
  // The list starts as {1, 2}. Visiting 1 appends 3, and the count is read again, so index 2 is
  // visited too. push_back can move the elements, so value must not be used after it.
  CollectionExtensions::ForEach(list, [&](int index, int& value) {
    visited.emplace_back(index, value);
    if (value == 1) {
      list.push_back(3);
    }
  });
  EXPECT_EQ(visited, (std::vector<std::pair<int, int>>{{0, 1}, {1, 2}, {2, 3}}));
}

TEST(CollectionExtensions, ToArrayKeepsNullAndRefusesAnotherElementType) {
  // An empty any stands for a null array and gives null, while a filled one with another element
  // type throws.
  EXPECT_EQ(CollectionExtensions::ToArray<int>(std::any()), nullptr);
  const std::any ints = std::vector<int>{1, 2};
  const std::vector<int>* typed = CollectionExtensions::ToArray<int>(ints);
  ASSERT_NE(typed, nullptr);
  EXPECT_EQ(*typed, (std::vector<int>{1, 2}));
  EXPECT_THROW(CollectionExtensions::ToArray<float>(ints), std::bad_any_cast);
}

TEST(CollectionExtensions, JoinedTextUsesEachElementsTextForm) {
  EXPECT_EQ(CollectionExtensions::ToStringWithSeparator(std::vector<int>{1, 2, 3}, ", "), "1, 2, 3");
  // Too large for 32 bits, so narrowing on the way to text would show.
  EXPECT_EQ(CollectionExtensions::ToStringWithSeparator(std::vector<long long>{7000000000LL}, " "), "7000000000");
  // Booleans are written as words with a capital. vector<bool> hands out proxy objects instead of
  // bool references, so that case is covered as well.
  EXPECT_EQ(CollectionExtensions::ToStringWithSeparator(std::vector<bool>{true, false}, " "), "True False");
  EXPECT_EQ(CollectionExtensions::ToStringWithSeparator(std::vector<Pose>{Pose::Wave, Pose::Spin}, " "), "Wave Spin");
  EXPECT_EQ(CollectionExtensions::ToStringWithSeparator(std::vector<std::string>{"12", "7"}, " "), "12 7");
  EXPECT_EQ(CollectionExtensions::ToStringWithSeparator(std::vector<Tip>{{"a"}, {"b"}}, "; "), "Tip: a; Tip: b");
  const std::vector<std::shared_ptr<Tip>> pointers{std::make_shared<Tip>(Tip{"x"}), nullptr};
  // A null element gives empty text but keeps its place, so the separator before it is still
  // written.
  EXPECT_EQ(CollectionExtensions::ToStringWithSeparator(pointers, "|"), "Tip: x|");
  EXPECT_EQ(CollectionExtensions::ToStringWithSeparator(std::vector<int>{}, ", "), "");
  // A null pointer to the whole list is treated like an empty list.
  const std::vector<int>* missing = nullptr;
  EXPECT_EQ(CollectionExtensions::ToStringWithSeparator(missing, ", "), "");
}

TEST(CollectionExtensions, ContentEqualityLooksOneWayIgnoringCase) {
  using Texts = std::vector<std::string>;
  // Each text of the first list must occur in the second, and extra texts there do not matter. The
  // arguments are therefore not interchangeable: {"A", "b"} against {"a"} would fail on "b".
  EXPECT_TRUE(CollectionExtensions::IsContentEqualTo(Texts{"a"}, Texts{"A", "b"}));
  EXPECT_FALSE(CollectionExtensions::IsContentEqualTo(Texts{"a", "c"}, Texts{"a"}));
  EXPECT_TRUE(CollectionExtensions::IsContentEqualTo(Texts{}, Texts{"z"}));
  EXPECT_TRUE(CollectionExtensions::IsContentEqualTo(Texts{"a", "A"}, Texts{"a"})); // counts ignored
  EXPECT_FALSE(CollectionExtensions::IsContentEqualTo(Texts{"a"}, Texts{}));
}
