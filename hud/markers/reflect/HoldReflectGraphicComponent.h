#pragma once

#include "engine/animation/TrailRenderer.h"
#include "engine/ui/RectTransform.h"
#include "hud/markers/reflect/BaseReflectGraphicComponent.h"
#include "hud/slots/HoldTimer.h"

namespace Marivel::GUI::QTEMarkers::Reflect {

// A press stops the marker where it is and measures the ratio; the ratio is reported once the
// finger has stayed down for the event's goal time. Letting go earlier is a miss (and marks the
// marker as stopped), and so is a press that neither completes nor lets go within goal time + 1 s.
// A trail graphic stretches from the start of the marker's trail to the icon.
class HoldReflectGraphicComponent final : public BaseReflectGraphicComponent {
public:
  struct HoldParts {
    engine::RectTransform* trailGraphicRectTransform = nullptr;
    engine::Image* trailHighlight = nullptr;
    engine::TrailRenderer* trail = nullptr;
  };
  void SetHoldParts(const HoldParts& parts);

  EventTypes EventType() const override { return EventTypes::Hold; }
  void Work(const EventModelPtr& shownTarget, BaseEventView& ownerView) override;
  platform::tween::TweenPtr Hide() override;
  MarkerRecordPtr UpdateSprites(int comboLevel) override;
  void OnPointerDown(const TapData& eventData) override;
  void OnPointerUp(const TapData& eventData) override;
  void OnDrag(const TapData&) override {}
  void Dispose() override;
  void Hold();

  float CachedScore() const { return cachedScore; }

private:
  engine::Ref<engine::RectTransform> trailGraphicRectTransform;
  engine::Ref<engine::Image> trailHighlight;
  engine::Ref<engine::TrailRenderer> trail;
  float holdTimeSpent = 0.0f;
  float cachedScore = -1.0f;
  bool playedMidEffect = false;
  bool addedTime = false;
  QTESlots::HoldTimer holdTimer;
  platform::rx::DisposablePtr additionalLifeTimeTimer;
  platform::rx::DisposablePtr interactTimer;
  platform::rx::DisposablePtr updateObservable;
};

} // namespace Marivel::GUI::QTEMarkers::Reflect
