#pragma once

namespace Marivel::GUI::QTEMarkers::QTESlots {

// The clock of a hold press, on game time: how long the finger has been down and how far that is
// into the goal time. Read at the moment being handled, so a release is judged at its own time and
// a hold completes at its goal time, not at the first frame after it. A goal time of 0 (or less)
// counts as complete at once: there is nothing to divide by, also while the game is paused.
class HoldTimer {
public:
  void Press(double moment) {
    pressedAt = moment;
    pressed = true;
  }
  void Release() { pressed = false; }
  bool Pressed() const { return pressed; }
  float TimeSpent(double moment) const { return pressed ? static_cast<float>(moment - pressedAt) : 0.0f; }
  // From 0 to 1.
  float Progress(double moment, float goalTime) const {
    if (!pressed) {
      return 0.0f;
    }
    if (!(goalTime > 0.0f)) {
      return 1.0f;
    }
    const float progress = TimeSpent(moment) / goalTime;
    return progress < 0.0f ? 0.0f : progress > 1.0f ? 1.0f : progress;
  }

private:
  double pressedAt = 0.0;
  bool pressed = false;
};

} // namespace Marivel::GUI::QTEMarkers::QTESlots
