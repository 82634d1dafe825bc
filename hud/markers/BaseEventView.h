#pragma once

#include "battle/dispatch/IEventView.h"
#include "battle/qte/EventModel.h"
#include "battle/rating/EventResult.h"
#include "engine/math/Vector3.h"
#include "foundation/common/Event.h"
#include "foundation/common/IDisposable.h"
#include "foundation/pool/IPoolItem.h"
#include "foundation/tables/EventTypes.h"
#include "foundation/ui/BaseTargetViewer.h"
#include "hud/markers/TapData.h"
#include "platform/tween/Sequence.h"

#include <string>

namespace Marivel::GUI::QTEMarkers {

class IGraphicComponent;
class ILocationComponent;

// The root of a QTE marker and the battle's only handle on it. It draws and moves nothing
// itself: the graphic component on the same object (look, touches, ratio, effects) and the
// location component (place, motion) do. Made once by a pool, then shown, hidden and reused.
//
// Hiding waits for the graphic fade-out and then 1.3 s more (so a result effect can finish)
// before it raises Hidden, forgets the event and switches the object off. Hidden subscribers are
// one-shot; Interact subscribers stay until they leave or the view is disposed.
class BaseEventView : public Common::GUI::BaseTargetViewer<EventModelPtr>,
                      public IEventView,
                      public Common::Pool::IPoolItem,
                      public Common::IDisposable {
public:
  // Seconds between the end of the graphic fade-out and Hidden.
  static constexpr float HIDDEN_DELAY = 1.3f;

  // Finds both components on the object and initialises them (the pool calls it once).
  void Init() override;

  void Show(const EventModelPtr& target) override;
  void UpdateGraphics(int comboLevel) override;
  // Called by the graphic component when its fade-in ends.
  void Shown();
  void SecondPass() override;
  void Link(IEventView* anotherView) override;
  void Unlink();
  void SetLocation(engine::Vector3 position);
  // Reports the graphic component's ratio of this moment as the answer.
  void Finish() override;
  // Raised by the graphic components with each ratio (0..1 hit, -1 miss).
  void OnInteract(float score);
  void Hide() override;
  void ShowResultEffect(const EventResult& result) override;
  void ShowAbilityEffect(const std::string& abilityName) override;

  // Simulated input for the event tutorial: a sample at the main icon (hit-testing is skipped,
  // so an icon that is not touchable is still reached), or a given sample.
  void SimulateTap();
  void SimulateRelease();
  void SimulateDrag();
  void SimulateTap(const TapData& eventData);
  void SimulateRelease(const TapData& eventData);
  void SimulateDrag(const TapData& eventData);

  void Dispose() override;

  Common::Event<float>& Interact() override { return interact; }
  Common::Event<EventTypes, IEventView*>& Hidden() override { return hidden; }

  bool InteractedOnce() const;
  bool StoppedInteractingOnce() const override;
  engine::GameObject* Icon() const override;
  engine::GameObject* SecondIcon() const override;
  engine::Vector3 IconPosition() const;
  engine::Vector3 SecondPosition() const;
  // Horizontal anchored position of the view's rectangle.
  float BodyXPosition() const override;

  bool IsInteractable() const { return isInteractable; }
  // A change is handed to the graphic component; the same value again does nothing.
  void SetIsInteractable(bool value);
  // Travel direction (zero unless the family moves its markers); orients the rating effect.
  engine::Vector3 Direction() const { return direction; }
  void SetDirection(engine::Vector3 value) { direction = value; }

  IGraphicComponent* GraphicComponent() const { return graphicComponent; }
  ILocationComponent* LocationComponent() const { return locationComponent; }
  // True while a fade-out is on its way to Hidden.
  bool IsHiding() const;

protected:
  void OnDestroy() override;

private:
  void KillHideSequence();
  void CompleteHide();

  Common::Event<float> interact;
  Common::Event<EventTypes, IEventView*> hidden;
  IGraphicComponent* graphicComponent = nullptr;
  ILocationComponent* locationComponent = nullptr;
  bool isInteractable = false;
  engine::Vector3 direction{};
  platform::tween::SequencePtr hideSequence;
};

} // namespace Marivel::GUI::QTEMarkers
