#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "hud/markers/BaseEventView.h"
#include "hud/markers/ILocationComponent.h"
#include "platform/rx/IDisposable.h"

namespace Marivel::GUI::QTEMarkers::Line {

// The Waterfall swing: the marker's end point turns on the circle whose diameter runs from its
// starting slot to its target slot, leaving the start towards the up side, at 60 × π / (life time
// + 0.7 s) degrees a second of game time, so the half turn onto the target takes 0.955 × (life
// time + 0.7 s). The place is a function of the game clock, so a press is judged where the marker
// was at the press's own moment, not where the last frame drew it. The swing goes on past the
// target until the marker is parked or shown again; a time scale of 0 freezes it.
class LineLocationComponent : public engine::Component, public ILocationComponent {
public:
  void SetParts(engine::Transform* pivotPart, engine::Transform* endPoint);

  const EventModelPtr& Target() const override { return target; }
  BaseEventView* View() const override { return view.Get(); }
  void Init(BaseEventView& ownerView) override { view = &ownerView; }
  void Work(const EventModelPtr& shownTarget, BaseEventView& ownerView) override;
  void Shown(const EventModelPtr&, BaseEventView&) override {}
  void SecondPass(const EventModelPtr&, BaseEventView&) override {}
  void Destroy() override;
  // Parks the marker there: the swing stops.
  void SetLocation(engine::Vector3 position) override;
  void Stop() override;
  void Dispose() override { Stop(); }

  // Where the end point is (was, will be) at a game-clock moment; the parked place once parked.
  engine::Vector3 EndPointAt(double moment) const;
  engine::Vector3 EndPoint() const;
  // Half the touchable band in world units.
  float SlotWidth() const { return slotWidth; }
  engine::Vector3 TargetPosition() const { return targetPosition; }
  bool Parked() const { return parked; }

protected:
  void OnDestroy() override { Stop(); }

private:
  void Place(double moment);

  engine::Ref<engine::Transform> pivot;
  engine::Ref<engine::Transform> rotatingEndPoint;
  platform::rx::DisposablePtr updateObservable;
  EventModelPtr target;
  engine::Ref<BaseEventView> view;
  float speed = 0.0f;
  engine::Vector3 targetPosition{};
  float slotWidth = 0.0f;
  // The circle: its centre, the radius towards the start and the radius towards the up side.
  engine::Vector3 centre{};
  engine::Vector3 towardStart{};
  engine::Vector3 towardUp{};
  double startedAt = 0.0;
  bool parked = false;
  engine::Vector3 parkedAt{};
};

} // namespace Marivel::GUI::QTEMarkers::Line
