#pragma once

#include "engine/core/Time.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

// The live components of one playback kind (audio sources, animators, directors, particles), which
// the kind's frame hook steps once per frame. A step may raise events whose handlers destroy
// components at once, so removal during a walk only blanks the slot; the list is compacted after
// the walk. Adding during a walk appends, and the new entry is first stepped on the next frame.
// The walk allocates nothing.
template <typename T>
class PlaybackRegistry {
public:
  void Add(T* item) { items.push_back(item); }

  void Remove(T* item) {
    auto it = std::find(items.begin(), items.end(), item);
    if (it == items.end()) {
      return;
    }
    if (walking > 0) {
      *it = nullptr;
      holes = true;
    } else {
      items.erase(it);
    }
  }

  template <typename F>
  void ForEach(F&& step) {
    ++walking;
    const std::size_t count = items.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (T* item = items[i]) {
        step(*item);
      }
    }
    --walking;
    if (walking == 0 && holes) {
      std::erase(items, nullptr);
      holes = false;
    }
  }

  std::size_t Count() const { return items.size(); }
  void Clear() {
    items.clear();
    holes = false;
  }

private:
  std::vector<T*> items;
  int walking = 0;
  bool holes = false;
};

// A playback started during frame N is first advanced in frame N + 1 (started outside a frame,
// by the next frame), so a start inside a frame never counts that frame's time.
inline long long FirstAdvanceFrame() { return Time::FrameCount() + 1; }

} // namespace engine
