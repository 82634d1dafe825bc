#pragma once

#include "platform/tween/Tween.h"

#include <memory>
#include <vector>

namespace platform::tween {

// Tweens and callbacks on one timeline. Append puts a tween after everything so far, Join starts
// it with the last appended or inserted one, Insert at an absolute time; intervals and callbacks
// go at the end. A nested tween takes its start values when the timeline reaches it, so steps on
// the same value chain. Configure a tween (duration, delay, loops) before adding it; an endless
// tween runs once inside a sequence. A killed tween, one already in a sequence, or the sequence
// itself is refused with an error log.
class Sequence final : public Tween {
public:
  Sequence() = default;

  Sequence& Append(const TweenPtr& tween);
  Sequence& Join(const TweenPtr& tween);
  Sequence& Insert(float atSeconds, const TweenPtr& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(Callback callback);
  Sequence& InsertCallback(float atSeconds, Callback callback);

  int Count() const { return static_cast<int>(entries.size()); }

protected:
  void Apply(int loop, float loopTime) override;
  void Rewind() override;
  void OnKilled() override;

private:
  struct Entry {
    double start = 0.0;
    TweenPtr tween;
    std::shared_ptr<const Callback> callback;
    bool fired = false;
  };

  bool Adopt(const TweenPtr& tween);
  void Place(Entry entry);
  // Moves the timeline from `from` to `to` seconds into a loop, driving every step it touches.
  void Drive(double from, double to);
  void RewindChildren();
  double LoopStart(int loop) const;
  double LoopEnd(int loop) const;

  std::vector<Entry> entries;
  double lastStart = 0.0;
  int shownLoop = 0;
  double shownTime = 0.0;
};

using SequencePtr = std::shared_ptr<Sequence>;

} // namespace platform::tween
