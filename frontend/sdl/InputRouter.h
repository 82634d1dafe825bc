#pragma once

#include "engine/input/EventSystem.h"
#include "engine/math/Vector2.h"

#include <SDL.h>

#include <array>
#include <cstdint>

namespace engine {
class InputField;
}

namespace frontend::sdl {

// Turns SDL's pointer and keyboard events into the engine's input. The mouse is one touch
// pointer (id 0, the left button presses it); each finger is a pointer of its own, taking the
// lowest free id. A mouse has one pointer where a Double marker wants two fingers: while the left
// button holds one part of such a pair, the right button or Space presses its partner (pointer
// CompanionPointerId, held until both are let go); held before the left press, it presses the
// partner right after it. Positions arrive in logical pixels (the renderer maps the window onto the
// reference resolution) and leave as engine screen pixels, y up. Mouse motions between two
// presses are folded into the last one of the frame. Typed text goes to the focused input field.
class InputRouter {
public:
  static constexpr int MaxFingers = 10;
  static constexpr int MousePointerId = 0;
  static constexpr int CompanionPointerId = MaxFingers;

  // The screen in logical pixels (fingers arrive as 0..1 of it).
  void SetScreenSize(float width, float height) {
    screenWidth = width;
    screenHeight = height;
  }
  // Takes the event when it is input; false otherwise.
  bool Handle(const SDL_Event& event);
  // Queues the folded mouse motion; call once after the frame's events.
  void Flush();
  // Ties SDL's event clock to the engine's real-time clock: call before every frame with the SDL
  // time at which the engine's clock stood at `engineSeconds`, so each pointer action carries
  // when it happened.
  void SetTimeBase(Uint32 sdlTicks, double engineSeconds) {
    baseTicks = sdlTicks;
    baseSeconds = engineSeconds;
  }
  double EngineTime(Uint32 sdlTimestamp) const {
    const auto elapsed = static_cast<int64_t>(sdlTimestamp) - static_cast<int64_t>(baseTicks);
    return baseSeconds + static_cast<double>(elapsed) / 1000.0;
  }

  // Lifts every pressed pointer where it is (the window lost focus, so their ups will never come).
  void ReleaseAll();

  // The input field that has the keyboard, or nullptr.
  static engine::InputField* FocusedInputField();

private:
  engine::Vector2 ToScreen(float x, float y) const { return {x, screenHeight - y}; }
  int FingerSlot(SDL_FingerID finger) const;
  int FreeSlot() const;
  void HandleKey(const SDL_KeyboardEvent& key);
  // The right button and Space, each a bit: the companion goes down with the first, up with the last.
  enum CompanionButton : unsigned { RightButton = 1u, SpaceKey = 2u };
  void SetCompanionButton(CompanionButton button, bool down, Uint32 timestamp);

  struct Finger {
    bool active = false;
    SDL_FingerID id = 0;
    engine::Vector2 position{};
  };

  Uint32 baseTicks = 0;
  double baseSeconds = 0.0;
  double mouseMoveTime = engine::EventSystem::NoTimestamp;
  float screenHeight = 1080.0f;
  float screenWidth = 1920.0f;
  bool mousePressed = false;
  unsigned companionButtons = 0;
  bool mouseMovePending = false;
  engine::Vector2 mousePosition{};
  std::array<Finger, MaxFingers> fingers{};
};

} // namespace frontend::sdl
