#pragma once

#include "battle/rating/EventResult.h"
#include "engine/input/IDragHandler.h"
#include "engine/input/IPointerDownHandler.h"
#include "engine/input/IPointerUpHandler.h"
#include "engine/math/Vector3.h"
#include "foundation/common/IDisposable.h"
#include "foundation/tables/EventMarkerRecord.h"
#include "platform/tween/Tween.h"
#include "hud/markers/IEventComponent.h"
#include "hud/markers/TapData.h"

#include <memory>
#include <string>

namespace engine {
class GameObject;
}

namespace Marivel::GUI::QTEMarkers {

// The look of a marker: its images, its touch handling, its timing ratio and its hit effects.
// It gets the UI's pointer events on its own object and turns each into a TapData for the
// family's own handlers (which the event tutorial also calls with simulated samples).
class IGraphicComponent : public IEventComponent,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler,
                          public engine::IDragHandler,
                          public Common::IDisposable {
public:
  using MarkerRecordPtr = std::shared_ptr<const Data::TableDatabase::Records::EventMarkerRecord>;

  using engine::IDragHandler::OnDrag;
  using engine::IPointerDownHandler::OnPointerDown;
  using engine::IPointerUpHandler::OnPointerUp;

  virtual bool InteractedOnce() const = 0;
  virtual bool StoppedInteractingOnce() const = 0;
  virtual engine::GameObject* Icon() const = 0;
  virtual engine::GameObject* SecondIcon() const = 0;
  virtual engine::Vector3 IconPosition() const = 0;
  virtual engine::Vector3 SecondPosition() const = 0;
  virtual void Link(BaseEventView* anotherView) = 0;
  virtual void Unlink() = 0;
  // Whether the touchable part is a target of the UI's hit test; a press already received
  // still gets its release and drags.
  virtual void TurnInteractable(bool value) = 0;
  virtual float GetScore() const = 0;
  // The look of a combo level; the design row used, or none.
  virtual MarkerRecordPtr UpdateSprites(int comboLevel) = 0;
  virtual void ShowResultEffect(const EventResult& result) = 0;
  virtual void ShowAbilityEffect(const std::string& abilityName) = 0;
  virtual void OnPointerDown(const TapData& eventData) = 0;
  virtual void OnPointerUp(const TapData& eventData) = 0;
  virtual void OnDrag(const TapData& eventData) = 0;
  // Starts the fade-out and hands back its tween, which the view waits for.
  virtual platform::tween::TweenPtr Hide() = 0;
};

} // namespace Marivel::GUI::QTEMarkers
