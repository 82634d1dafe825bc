#pragma once

#include <set>
#include <utility>

namespace Marivel {
class BattleManager;
class EventModel;
} // namespace Marivel

namespace Marivel::App {

// Dances for the local player: every pass of every marker the local player is shown is answered
// as a perfectly timed hit, on the frame the marker appears. Bots and other players dance for
// themselves.
class Autoplay {
public:
  // The timing ratio of a hit right on the beat.
  static constexpr float ON_TIME = 1.0f;

  // Answers the passes of the battle's live local events not answered yet; returns how many.
  int Answer(const BattleManager& battle);
  // A new battle: nothing of the last one is remembered.
  void Reset() { answered.clear(); }
  int AnsweredCount() const { return static_cast<int>(answered.size()); }

private:
  // An event and the passes it had left when it was answered (the model lives for the battle).
  std::set<std::pair<const EventModel*, int>> answered;
};

} // namespace Marivel::App
