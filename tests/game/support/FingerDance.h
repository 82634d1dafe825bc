#pragma once

// A finger dancing a headless battle through the real HUD: every local marker is touched through
// the engine's event system, each touch carrying its own event time at a random moment inside a
// frame, as a device delivers them. The deciding press of each marker lands at a planned ratio of
// the marker's clock as the dispatcher's schedule has it (due time + fade-in + ratio × life time),
// and what the marker reports is kept beside that true ratio. Used by the battle-clock test and
// the judgement benchmark, so it includes no test framework.

#include "battle/dispatch/EventsDispatcher.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/testing/HeadlessDriver.h"
#include "hud/markers/BaseEventView.h"
#include "hud/markers/MarkerTimings.h"
#include "tests/game/soak/HeadlessBattle.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace Marivel::Soak {

// The deciding press of one marker and what the marker made of it.
struct JudgedPress {
  std::string eventId;
  EventTypes type = EventTypes::Tap;
  // The finger let go too early (a hold): the marker must report a miss.
  bool expectMiss = false;
  float trueRatio = 0.0f;
  // The first ratio the marker reported (-1 for a miss; -2 when it reported nothing).
  float reported = -2.0f;
  // (reported - true ratio) × life time: how far off the rating was, in seconds.
  double errorSeconds = 0.0;
};

class FingerDance {
public:
  FingerDance(HeadlessBattle& battle, int framesPerSecond, unsigned seed)
      : game(battle), step(1.0f / static_cast<float>(framesPerSecond)), random(seed) {}

  // Dances until the level is completed; false when it is not within `gameSeconds`.
  bool Run(double gameSeconds = 150.0) {
    const double end = engine::Time::TimeSinceStart() + gameSeconds;
    while (!game.LevelCompleted() && engine::Time::TimeSinceStart() < end) {
      Frame();
    }
    return game.LevelCompleted();
  }

  std::vector<JudgedPress> Presses() const {
    std::vector<JudgedPress> presses;
    for (const Marker& marker : markers) {
      JudgedPress press;
      press.eventId = marker.model->EventId();
      press.type = marker.model->EventType();
      press.expectMiss = marker.expectMiss;
      press.trueRatio = marker.ratio;
      if (!marker.reported.empty()) {
        press.reported = marker.reported.front();
        press.errorSeconds = (press.reported - press.trueRatio) * static_cast<double>(marker.model->LifeTime());
      }
      presses.push_back(press);
    }
    return presses;
  }

private:
  struct Action {
    double at = 0.0;
    engine::PointerAction action = engine::PointerAction::Down;
    int pointer = 0;
    const char* part = "Interactable";
    // For drags: how far along the swipe track (0 at the knob, 1 at the end).
    float along = -1.0f;
  };

  struct Marker {
    EventModelPtr model;
    GUI::QTEMarkers::BaseEventView* view = nullptr;
    float ratio = 0.0f;
    bool expectMiss = false;
    std::vector<Action> actions;
    std::size_t next = 0;
    engine::Vector2 knob{};
    engine::Vector2 trackEnd{};
    std::vector<float> reported;
  };

  void Frame() {
    const double from = engine::Time::TimeSinceStart();
    const double to = from + step;
    // Real and game time move together in a dance that is never paused.
    const double realOffset = engine::Time::UnscaledTime() - from;
    for (Marker& marker : markers) {
      while (marker.next < marker.actions.size() && marker.actions[marker.next].at <= to) {
        Send(marker, marker.actions[marker.next], realOffset);
        ++marker.next;
      }
    }
    engine::Engine::Tick(step);
    TrackShownMarkers();
  }

  void Send(Marker& marker, const Action& action, double realOffset) {
    engine::GameObject* part = marker.view->gameObject()->FindChild(action.part);
    if (part == nullptr || marker.view->Target() != marker.model) {
      return;
    }
    engine::Vector2 point = engine::HeadlessDriver::ScreenPointOf(*part);
    if (action.action == engine::PointerAction::Down && action.pointer == marker.actions.front().pointer) {
      marker.knob = point;
      if (engine::GameObject* end = marker.view->gameObject()->FindChild("Slider/SliderBackgroundIcon")) {
        marker.trackEnd = engine::HeadlessDriver::ScreenPointOf(*end);
      }
    }
    if (action.along >= 0.0f) {
      point = marker.knob + (marker.trackEnd - marker.knob) * action.along;
    }
    engine::EventSystem::QueuePointer(action.action, action.pointer, point, action.at + realOffset);
  }

  void TrackShownMarkers() {
    if (!pool) {
      pool = engine::HeadlessDriver::Find("EventViewsPool");
    }
    engine::GameObject* container = pool.Get();
    if (container == nullptr || game.battle == nullptr) {
      return;
    }
    for (int i = 0; i < container->ChildCount(); ++i) {
      auto* view = container->GetChild(i)->GetComponent<GUI::QTEMarkers::BaseEventView>();
      if (view == nullptr || !view->gameObject()->ActiveSelf() || view->Target() == nullptr || view->IsHiding() ||
          !seen.insert(view->Target().get()).second) {
        continue;
      }
      Plan(view);
    }
  }

  void Plan(GUI::QTEMarkers::BaseEventView* view) {
    Marker marker;
    marker.model = view->Target();
    marker.view = view;
    const double due = game.battle->GetEventsDispatcher()->DueTime(*marker.model);
    const double touchable = due + GUI::QTEMarkers::MARKER_FADE_IN_TIME;
    const float lifeTime = marker.model->LifeTime();
    // One marker at a time, in the order they came, as a player would: markers may overlap on the
    // screen, and the one shown first is on top until it is done.
    const float earliest = lifeTime > 0.0f ? static_cast<float>((lastDone + 0.06 - touchable) / lifeTime) : 0.0f;
    marker.ratio = std::min(std::max(std::uniform_real_distribution<float>(0.25f, 0.95f)(random), earliest), 0.97f);
    const double press = touchable + marker.ratio * lifeTime;
    lastDone = press;
    const int pointer = 10 + 2 * static_cast<int>(markers.size());
    using engine::PointerAction;
    auto& actions = marker.actions;
    switch (marker.model->EventType()) {
    case EventTypes::Hold: {
      const double goal = marker.model->GoalTime();
      actions.push_back({press, PointerAction::Down, pointer});
      // Most holds are let go just after the goal time, some of them in the very frame that would
      // finish the hold; every third is let go half way.
      marker.expectMiss = holds++ % 3 == 2;
      const double release = marker.expectMiss
                                 ? press + 0.5 * goal
                                 : press + goal + std::uniform_real_distribution<double>(0.0, step)(random);
      actions.push_back({release, PointerAction::Up, pointer});
      lastDone = marker.expectMiss ? release : press + goal;
      break;
    }
    case EventTypes::Double:
      // The first finger comes a little early; the second decides.
      actions.push_back({press - 0.15, PointerAction::Down, pointer});
      actions.push_back({press, PointerAction::Down, pointer + 1, "OtherInteractable"});
      actions.push_back({press + 0.05, PointerAction::Up, pointer});
      actions.push_back({press + 0.05, PointerAction::Up, pointer + 1, "OtherInteractable"});
      break;
    case EventTypes::Swipe:
      actions.push_back({press, PointerAction::Down, pointer});
      for (int k = 1; k <= 15; ++k) {
        actions.push_back({press + 0.02 * k, PointerAction::Move, pointer, "Interactable", std::min(0.1f * k, 1.5f)});
      }
      actions.push_back({press + 0.4, PointerAction::Up, pointer, "Interactable", 1.5f});
      lastDone = press + 0.2;
      break;
    default:
      actions.push_back({press, PointerAction::Down, pointer});
      actions.push_back({press + 0.05, PointerAction::Up, pointer});
      break;
    }
    if (listened.insert(view).second) {
      view->Interact().Add([this, view](float ratio) {
        for (auto it = markers.rbegin(); it != markers.rend(); ++it) {
          if (it->view == view && it->model == view->Target()) {
            it->reported.push_back(ratio);
            return;
          }
        }
      });
    }
    markers.push_back(std::move(marker));
  }

  HeadlessBattle& game;
  float step;
  std::mt19937 random;
  engine::Ref<engine::GameObject> pool;
  std::vector<Marker> markers;
  std::set<const EventModel*> seen;
  std::set<GUI::QTEMarkers::BaseEventView*> listened;
  int holds = 0;
  // When the finger is done with the last marker it planned for.
  double lastDone = 0.0;
};

} // namespace Marivel::Soak
