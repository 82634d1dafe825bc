#pragma once

#include "engine/random/SeededRandom.h"

#include <cstddef>
#include <iterator>
#include <memory>
#include <ranges>
#include <utility>
#include <vector>

namespace Common::Extensions {

// A lazily drawn random permutation of a sequence. Nothing is read when it is made; every
// enumeration (every begin()) copies the source as it is then and draws a fresh permutation from
// the generator's continuing stream: element i is picked from the not yet yielded ones when the
// enumeration reaches it. Each element of the source comes out exactly once.
// Holds the source as std::views::all does (a reference to a named container, or the moved-in
// temporary) and the generator shared; a caller's generator must outlive the shuffle.
template <std::ranges::view Source>
class ShuffleIterator {
public:
  using value_type = std::ranges::range_value_t<Source>;

  ShuffleIterator(Source source, std::shared_ptr<engine::SeededRandom> generator)
      : source(std::move(source)), generator(std::move(generator)) {}

  class iterator {
  public:
    using value_type = ShuffleIterator::value_type;
    using difference_type = std::ptrdiff_t;
    using iterator_concept = std::input_iterator_tag;

    iterator() = default;
    explicit iterator(const ShuffleIterator& owner) : state(std::make_shared<State>()) {
      state->buffer.assign(std::ranges::begin(owner.source), std::ranges::end(owner.source));
      state->generator = owner.generator.get();
      Draw();
    }

    const value_type& operator*() const { return state->buffer[state->picked]; }
    iterator& operator++() {
      // The yielded slot takes the element at i, so the slots from i + 1 on hold the ones left.
      state->buffer[state->picked] = state->buffer[state->index];
      ++state->index;
      Draw();
      return *this;
    }
    void operator++(int) { ++*this; }
    friend bool operator==(const iterator& it, std::default_sentinel_t) {
      return !it.state || it.state->index >= it.state->buffer.size();
    }

  private:
    struct State {
      std::vector<value_type> buffer;
      std::size_t index = 0;
      std::size_t picked = 0;
      engine::SeededRandom* generator = nullptr;
    };

    void Draw() {
      if (state->index < state->buffer.size()) {
        state->picked = static_cast<std::size_t>(
            state->generator->Next(static_cast<int>(state->index), static_cast<int>(state->buffer.size())));
      }
    }

    // Shared so that copies of an iterator walk the same enumeration, as input iterators do.
    std::shared_ptr<State> state;
  };

  iterator begin() const { return iterator(*this); }
  std::default_sentinel_t end() const { return {}; }

private:
  Source source;
  std::shared_ptr<engine::SeededRandom> generator;
};

} // namespace Common::Extensions
