#pragma once

#include "battle/qte/EventModel.h"
#include "engine/core/Connection.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/pool/IPool.h"
#include "foundation/pool/PoolHelper.h"
#include "hud/markers/BaseEventView.h"
#include "hud/markers/MarkerTemplates.h"
#include "hud/markers/MarkerTimings.h"

#include <memory>
#include <string>
#include <vector>

namespace Marivel::Testing {

// The timing of the marker tests: a marker lives LIFE_TIME once it has faded in, and a ratio
// measured through frames is good to FRAME_SLACK.
constexpr float LIFE_TIME = 1.0f;
constexpr float FADE_IN = GUI::QTEMarkers::MARKER_FADE_IN_TIME;
constexpr float FRAME_SLACK = 0.04f;

// A Bubble battle in miniature: the application settings with the shipped appearance tables, the
// marker templates, an overlay QTE canvas the size of the screen, and a pool of one marker kind.
// The recorder hides the marker on its first answer, as the battle does.
class MarkerBattle {
public:
  explicit MarkerBattle(const std::string& templateName, int poolSize = 1) : MarkerBattle() {
    MakePool(templateName, poolSize);
  }

  // Takes a view and shows the event on it, subscribed as the battle would be.
  GUI::QTEMarkers::BaseEventView* Show(const EventModelPtr& model) {
    view = pool->GetItem();
    if (view == nullptr) {
      return nullptr;
    }
    view->Hidden().Add([this](EventTypes type, IEventView* hiddenView) {
      hiddenTypes.push_back(type);
      hiddenAt.push_back(engine::Time::TimeSinceStart());
      pool->PutBack(static_cast<GUI::QTEMarkers::BaseEventView*>(hiddenView));
    });
    if (!interacted.Connected() || subscribedTo != view) {
      subscribedTo = view;
      interacted = view->Interact().Connect([this](float ratio) {
        ratios.push_back(ratio);
        if (hideOnAnswer && ratios.size() == 1) {
          hiddenRequestedAt = engine::Time::TimeSinceStart();
          subscribedTo->Hide();
        }
      });
    }
    shownAt = engine::Time::TimeSinceStart();
    view->Show(model);
    view->UpdateGraphics(0);
    return view;
  }

  engine::GameObject* Part(const std::string& name) const {
    return view != nullptr ? view->gameObject()->FindChild(name) : nullptr;
  }
  engine::Vector2 PointOf(const std::string& name) const {
    engine::GameObject* part = Part(name);
    return part != nullptr ? engine::HeadlessDriver::ScreenPointOf(*part) : engine::Vector2{};
  }
  // Steps in frames of `frame` seconds until `seconds` after the event was shown.
  void StepTo(double seconds, float frame = engine::HeadlessDriver::FrameStep) const {
    const double left = shownAt + seconds - engine::Time::TimeSinceStart();
    if (left > 0.0) {
      engine::HeadlessDriver::Step(static_cast<float>(left), frame);
    }
  }

protected:
  // The settings, the templates and the canvas; the pool comes with MakePool, once what lies under
  // the markers is on the canvas.
  MarkerBattle() {
    engine::Debug::SetEnabled(true);
    Application::ApplicationSettings settings;
    settings.LiveSettings.Init();
    Common::Container::ContainerManager::AddOrReplace(
        std::make_shared<Application::ApplicationManager>(nullptr, std::move(settings), nullptr));
    MarkerTemplates::RegisterMarkerTemplates();
    canvas = engine::GameObject::Create("QTECanvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
  }
  void MakePool(const std::string& templateName, int poolSize) {
    pool = Common::Pool::PoolHelper::CreatePool<GUI::QTEMarkers::BaseEventView>(templateName, canvas, poolSize);
  }

public:
  engine::GameObject* canvas = nullptr;
  std::unique_ptr<Common::Pool::IPool<GUI::QTEMarkers::BaseEventView>> pool;
  GUI::QTEMarkers::BaseEventView* view = nullptr;
  GUI::QTEMarkers::BaseEventView* subscribedTo = nullptr;
  engine::Connection interacted;
  bool hideOnAnswer = true;
  double shownAt = 0.0;
  double hiddenRequestedAt = -1.0;
  std::vector<float> ratios;
  std::vector<EventTypes> hiddenTypes;
  std::vector<double> hiddenAt;
};

// An event at the first point (and second point) in fractions of the canvas around its centre,
// as the levels give them.
inline EventModelPtr MakeEvent(EventTypes type, float lifeTime, float goalTime = 0.0f,
                               engine::Vector2 first = {0.0f, 0.0f}, engine::Vector2 second = {0.0f, 0.0f}) {
  return std::make_shared<EventModel>(1, type, 0.0f, lifeTime, goalTime, 100.0f, first, second, 0, 0, 0, 0, 1, 0.0f,
                                      false);
}

} // namespace Marivel::Testing
