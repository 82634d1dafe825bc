/*
 * Keeps tweens and callbacks as entries sorted by start time and plays them by moving a shown
 * position along that timeline. Added tweens pass through Adopt, then Place, which keeps the order
 * and stretches the duration. When the loop number changes, Apply first closes the loop being
 * shown; Drive then moves forwards through the entries, or backwards in reverse order. Callbacks
 * and children can kill the sequence while it drives them, so its activity is tested again after
 * such calls.
 */
#include "platform/tween/Sequence.h"

#include "engine/core/Debug.h"
#include "engine/core/Invoke.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform::tween {
namespace {

double ValidTime(float seconds) { return std::isfinite(seconds) ? std::max(static_cast<double>(seconds), 0.0) : 0.0; }

} // namespace

bool Sequence::Adopt(const TweenPtr& tween) {
  if (!tween || tween.get() == this) {
    engine::Debug::LogError("Sequence: a missing tween, or the sequence itself, cannot be added");
    return false;
  }
  if (tween->parent != nullptr || !tween->active) {
    engine::Debug::LogError("Sequence: a tween that is killed or already in a sequence cannot be added");
    return false;
  }
  if (tween->loops < 0) {
    engine::Debug::LogWarning("Sequence: an endless tween inside a sequence runs one loop");
    tween->loops = 1;
  }
  tween->parent = this;
  return true;
}

void Sequence::Place(Entry entry) {
  double end = entry.start + (entry.tween ? entry.tween->Span() : 0.0);
  // After every entry with the same start, so equal starts keep the order they were added in.
  auto at = std::upper_bound(entries.begin(), entries.end(), entry.start,
                             [](double start, const Entry& e) { return start < e.start; });
  entries.insert(at, std::move(entry));
  // Only ever grows: an entry from 0.5 to 1.5 leaves a duration of 3 alone.
  duration = static_cast<float>(std::max(static_cast<double>(duration), end));
}

// With A of 2 s and B of 1 s appended, A starts at 0 and B at 2; `lastStart` is then 2, where a
// joined tween would start too.
Sequence& Sequence::Append(const TweenPtr& tween) {
  if (Adopt(tween)) {
    lastStart = duration;
    Place(Entry{duration, tween, nullptr, false});
  }
  return *this;
}

Sequence& Sequence::Join(const TweenPtr& tween) {
  if (Adopt(tween)) {
    Place(Entry{lastStart, tween, nullptr, false});
  }
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, const TweenPtr& tween) {
  if (Adopt(tween)) {
    lastStart = ValidTime(atSeconds);
    Place(Entry{lastStart, tween, nullptr, false});
  }
  return *this;
}

// Leaves `lastStart` alone, so a Join after an interval still starts with the last tween.
Sequence& Sequence::AppendInterval(float seconds) {
  duration = static_cast<float>(duration + ValidTime(seconds));
  return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) { return InsertCallback(duration, std::move(callback)); }

Sequence& Sequence::InsertCallback(float atSeconds, Callback callback) {
  if (!callback) {
    return *this;
  }
  Place(Entry{ValidTime(atSeconds), nullptr, std::make_shared<const Callback>(std::move(callback)), false});
  return *this;
}

// Odd Yoyo loops run from `duration` down to 0, so their two edges are swapped.
double Sequence::LoopStart(int loop) const { return loopType == LoopType::Yoyo && loop % 2 == 1 ? duration : 0.0; }

double Sequence::LoopEnd(int loop) const { return loopType == LoopType::Yoyo && loop % 2 == 1 ? 0.0 : duration; }

void Sequence::Apply(int loop, float loopTime) {
  if (loop != shownLoop) {
    const bool forward = loop > shownLoop;
    // Plays out the rest of the shown loop, or its last steps would be skipped. With Restart and a
    // duration of 2, going from 1.8 to 0.1 of the next loop drives 1.8 to 2, rewinds, then drives
    // 0 to 0.1.
    Drive(shownTime, forward ? LoopEnd(shownLoop) : LoopStart(shownLoop));
    if (!IsActive()) {
      return;
    }
    double edge = forward ? LoopStart(loop) : LoopEnd(loop);
    if (forward && loopType == LoopType::Restart) {
      RewindChildren();
    }
    shownLoop = loop;
    shownTime = edge;
  }
  Drive(shownTime, loopTime);
  shownTime = loopTime;
}

void Sequence::Drive(double from, double to) {
  if (to >= from) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (entries[i].start > to) {
        break;
      }
      if (entries[i].callback) {
        if (!entries[i].fired) {
          entries[i].fired = true;
          auto callback = entries[i].callback;
          engine::SafeInvoke("sequence callback", *callback);
          if (!IsActive()) {
            return;
          }
        }
        continue;
      }
      TweenPtr child = entries[i].tween;
      if (!child->active) {
        continue;
      }
      double local = std::clamp(to - entries[i].start, 0.0, child->Span());
      // Driven when it has not started, has to move, or stands at its end without having
      // completed. A child starting at 2 with a span of 1 belongs at 0.4 when `to` is 2.4.
      if (!child->started || child->SpanPosition() != local || (local >= child->Span() && !child->completed)) {
        child->DriveTo(local);
        if (!IsActive()) {
          return;
        }
      }
    }
    return;
  }
  // Later steps go back first, so when two tweens change the same value the earlier one has the
  // last word.
  for (std::size_t i = entries.size(); i-- > 0;) {
    if (i >= entries.size()) {
      continue;
    }
    if (entries[i].callback) {
      // Re-armed without being called, so the next forward pass fires it again.
      if (entries[i].fired && entries[i].start > to) {
        entries[i].fired = false;
      }
      continue;
    }
    TweenPtr child = entries[i].tween;
    if (!child->active || !child->started) {
      continue;
    }
    double local = std::clamp(to - entries[i].start, 0.0, child->Span());
    if (child->SpanPosition() != local) {
      child->DriveTo(local);
      if (!IsActive()) {
        return;
      }
    }
  }
}

void Sequence::RewindChildren() {
  for (std::size_t i = entries.size(); i-- > 0;) {
    if (i >= entries.size()) {
      continue;
    }
    entries[i].fired = false;
    if (entries[i].tween && entries[i].tween->active) {
      TweenPtr child = entries[i].tween;
      child->RewindAll();
    }
  }
}

void Sequence::Rewind() {
  RewindChildren();
  shownLoop = 0;
  shownTime = 0.0;
}

void Sequence::OnKilled() {
  for (auto& entry : entries) {
    if (entry.tween && entry.tween->active) {
      entry.tween->KillInternal(Notify::No);
    }
  }
}

} // namespace platform::tween
