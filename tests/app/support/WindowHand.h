#pragma once

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/math/Vector2.h"
#include "engine/render/Screen.h"
#include "engine/testing/HeadlessDriver.h"
#include "frontend/sdl/SdlFrontend.h"
#include "tests/app/support/OffscreenGame.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <thread>
#include <utility>

namespace Marivel::Testing {

enum class MouseButton { Left, Right };

// A player's hand on the mouse of an offscreen window: every press is an SDL event put into the
// window's queue at a window pixel, carrying the moment it happens, and reaches the game through
// the front end's input routing as a real one would. Objects are aimed at by their place on the
// screen; a press on an object that something else covers is reported, as the player would find
// the button unreachable.
class WindowHand {
public:
  WindowHand(frontend::sdl::SdlFrontend& window, float step) : window(window), step(step) {}

  float Step() const { return step; }
  // Runs before every frame (the caller's watch over the game).
  void SetEveryFrame(std::function<void()> value) { everyFrame = std::move(value); }

  // One frame of the game as its loop runs it (events, the game, the audio).
  void Frame() {
    // The front end ties this SDL moment to where the engine's clock stands when the next frame
    // begins, which is where it stands after this one.
    if (everyFrame) {
      everyFrame();
    }
    frameStartTicks = SDL_GetTicks();
    RunGameFrame(window, step);
    frameStartSeconds = engine::Time::UnscaledTime();
    // Files and the backend answer on worker threads.
    std::this_thread::sleep_for(std::chrono::microseconds(300));
  }

  // Frames until `done` holds (checked before each), at most `seconds` of game time.
  bool RunUntil(const std::function<bool()>& done, float seconds, const std::function<void()>& each = nullptr) {
    for (float t = 0.0f; t < seconds; t += step) {
      if (done()) {
        return true;
      }
      if (each) {
        each();
      }
      Frame();
    }
    return done();
  }
  void Wait(float seconds) {
    RunUntil([] { return false; }, seconds);
  }

  // The window pixel of an engine screen point (y up, in reference pixels).
  static SDL_Point WindowPixel(engine::Vector2 screen) {
    return {static_cast<int>(std::lround(screen.x)),
            static_cast<int>(std::lround(static_cast<float>(engine::Screen::Height()) - screen.y))};
  }

  // What a press at the object's centre would touch first; empty when it is the object itself.
  static std::string CoveredBy(engine::GameObject& object) {
    engine::GameObject* top =
        engine::EventSystem::Raycast(engine::HeadlessDriver::ScreenPointOf(object)).gameObject.Get();
    if (top != nullptr && (top == &object || top->IsChildOf(&object))) {
      return {};
    }
    if (top == nullptr) {
      return "nothing that takes a press";
    }
    // The covering object with the objects it lies in, so a failure names whose it is.
    std::string path = top->GetName();
    for (engine::GameObject* parent = top->Parent(); parent != nullptr; parent = parent->Parent()) {
      path = parent->GetName() + "/" + path;
    }
    return path;
  }

  // Presses and releases the left button over the object; false (and nothing pressed) when the
  // object is not on screen or something covers it.
  bool Click(engine::GameObject* object) {
    if (object == nullptr || !object->ActiveInHierarchy()) {
      lastFailure = object == nullptr ? "no object" : object->GetName() + " is not shown";
      return false;
    }
    lastFailure = CoveredBy(*object);
    if (!lastFailure.empty()) {
      lastFailure = object->GetName() + " is covered by " + lastFailure;
      return false;
    }
    const engine::Vector2 point = engine::HeadlessDriver::ScreenPointOf(*object);
    Move(point);
    Button(MouseButton::Left, true, point);
    Frame();
    Button(MouseButton::Left, false, point);
    Frame();
    return true;
  }
  bool Click(engine::Component* component) { return Click(component != nullptr ? component->gameObject() : nullptr); }

  // Presses the left button at `from`, moves it to `to` over a few frames and lets go there.
  void Drag(engine::Vector2 from, engine::Vector2 to, int frames = 12) {
    Move(from);
    Button(MouseButton::Left, true, from);
    Frame();
    for (int i = 1; i <= frames; ++i) {
      Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
      Frame();
    }
    Button(MouseButton::Left, false, to);
    Frame();
  }
  const std::string& LastFailure() const { return lastFailure; }

  // Waits until the object can be pressed, then presses it.
  bool ClickWhenReady(const std::function<engine::GameObject*()>& find, float seconds,
                      const std::function<void()>& each = nullptr) {
    engine::GameObject* target = nullptr;
    const bool ready = RunUntil(
        [&] {
          target = find();
          const std::string cover = target == nullptr              ? std::string("not found")
                                    : !target->ActiveInHierarchy() ? std::string("not shown")
                                                                   : CoveredBy(*target);
          if (cover != lastCover) {
            engine::Debug::Log("WindowHand: waiting, " + cover);
            lastCover = cover;
          }
          if (!cover.empty()) {
            stillFrames = 0;
            return false;
          }
          // A player presses what has come to rest, not a panel still sliding in.
          const engine::Vector2 point = engine::HeadlessDriver::ScreenPointOf(*target);
          stillFrames = (point - lastPoint).SqrMagnitude() < 0.25f ? stillFrames + 1 : 0;
          lastPoint = point;
          return stillFrames >= StillFramesBeforeAPress;
        },
        seconds, each);
    if (!ready) {
      lastFailure = target == nullptr ? "never found" : (target->GetName() + ": " + CoveredBy(*target));
      return false;
    }
    return Click(target);
  }

  // Raw input, each at `at` seconds of the engine's real-time clock (now when negative), for the
  // next frame to handle: the event carries the SDL moment that the front end maps back to it.
  void Move(engine::Vector2 screen, double at = -1.0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    const SDL_Point pixel = WindowPixel(screen);
    event.motion.windowID = SDL_GetWindowID(window.Window());
    event.motion.x = pixel.x;
    event.motion.y = pixel.y;
    event.motion.state = buttons;
    Queue(event, at);
  }
  void Button(MouseButton button, bool down, engine::Vector2 screen, double at = -1.0) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    const SDL_Point pixel = WindowPixel(screen);
    event.button.windowID = SDL_GetWindowID(window.Window());
    event.button.button = button == MouseButton::Left ? SDL_BUTTON_LEFT : SDL_BUTTON_RIGHT;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = pixel.x;
    event.button.y = pixel.y;
    const Uint32 mask = button == MouseButton::Left ? SDL_BUTTON_LMASK : SDL_BUTTON_RMASK;
    buttons = down ? (buttons | mask) : (buttons & ~mask);
    Queue(event, at);
  }

private:
  // An event stamped by the front end's own tie of the two clocks lands at its moment inside the
  // frame that handles it.
  void Queue(SDL_Event& event, double at) {
    const double seconds = at < 0.0 ? engine::Time::UnscaledTime() : at;
    const double offset = std::max(0.0, seconds - frameStartSeconds);
    event.common.timestamp = frameStartTicks + static_cast<Uint32>(std::lround(offset * 1000.0));
    SDL_PeepEvents(&event, 1, SDL_ADDEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
  }

  frontend::sdl::SdlFrontend& window;
  float step;
  Uint32 frameStartTicks = 0;
  double frameStartSeconds = 0.0;
  Uint32 buttons = 0;
  std::string lastFailure;
  std::function<void()> everyFrame;
  std::string lastCover;
  engine::Vector2 lastPoint{};
  int stillFrames = 0;
  static constexpr int StillFramesBeforeAPress = 6;
};

} // namespace Marivel::Testing
