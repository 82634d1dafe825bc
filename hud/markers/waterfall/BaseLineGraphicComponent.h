#pragma once

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/tables/WaterfallMarkerSprites.h"
#include "hud/feedback/EventFeedbackView.h"
#include "hud/markers/BaseEventView.h"
#include "hud/markers/IGraphicComponent.h"
#include "platform/rx/IDisposable.h"

#include <optional>

namespace Marivel::GUI::QTEMarkers::Line {

class LineLocationComponent;

// The look and touch handling shared by the four Waterfall markers. The marker swings onto its
// target slot (LineLocationComponent) and is touchable while it is within 1.5 slot heights of it,
// vertically. The ratio is 1 - vertical distance / 1.5 slot heights, read where the icon is at the
// moment being handled (a press: when the finger came down). An untouched marker reports a miss
// once its icon is below the screen's bottom edge. Two markers spawned together are joined by a bar.
class BaseLineGraphicComponent : public engine::Component, public IGraphicComponent {
public:
  struct Parts {
    engine::Image* icon = nullptr;
    engine::Image* interactable = nullptr;
    engine::Image* abilityIcon = nullptr;
    engine::RectTransform* link = nullptr;
    EventFeedbackView* feedbackView = nullptr;
    engine::CanvasGroup* canvasGroup = nullptr;
  };
  void SetParts(const Parts& parts);
  void SetFadeOutTime(float seconds) { fadeOutTime = seconds; }

  virtual EventTypes EventType() const = 0;

  // IEventComponent
  const EventModelPtr& Target() const override { return target; }
  BaseEventView* View() const override { return view.Get(); }
  void Init(BaseEventView& ownerView) override;
  void Work(const EventModelPtr& shownTarget, BaseEventView& ownerView) override;
  void Shown(const EventModelPtr& shownTarget, BaseEventView& ownerView) override;
  void SecondPass(const EventModelPtr&, BaseEventView&) override {}
  void Destroy() override;

  // IGraphicComponent
  bool InteractedOnce() const override { return interactedOnce; }
  bool StoppedInteractingOnce() const override { return stoppedInteractingOnce; }
  engine::GameObject* Icon() const override;
  engine::GameObject* SecondIcon() const override { return nullptr; }
  engine::Vector3 IconPosition() const override;
  engine::Vector3 SecondPosition() const override { return {}; }
  void Link(BaseEventView* anotherView) override;
  void Unlink() override;
  void TurnInteractable(bool value) override;
  float GetScore() const override;
  MarkerRecordPtr UpdateSprites(int comboLevel) final;
  void ShowResultEffect(const EventResult& result) override;
  void ShowAbilityEffect(const std::string& abilityName) override;
  platform::tween::TweenPtr Hide() override;
  void Dispose() override;

  void OnPointerDown(engine::PointerEventData& eventData) final;
  void OnPointerUp(engine::PointerEventData& eventData) final;
  void OnDrag(engine::PointerEventData& eventData) final;
  void OnPointerDown(const TapData& eventData) override = 0;
  void OnPointerUp(const TapData& eventData) override = 0;
  void OnDrag(const TapData& eventData) override = 0;

  EventFeedbackView* GetEventFeedbackView() const { return feedbackView.Get(); }
  // Where the icon is at the moment being handled (between frames for a press).
  engine::Vector3 IconPositionNow() const;
  void StopDestroyChecker();

protected:
  void OnDestroy() override { Dispose(); }

  virtual void CreateEffect();
  virtual void CreateAppearance();
  virtual void ResetAnimations();

  void ShowEffect();
  void ShowReaction(EventRating rating);
  LineLocationComponent* Location() const;
  void Report(float score);

  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Image> interactable;
  engine::Ref<engine::Image> abilityIcon;
  engine::Ref<engine::RectTransform> link;
  engine::Ref<EventFeedbackView> feedbackView;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  float fadeOutTime = 0.5f;
  engine::Color transparent = engine::Color::White().WithAlpha(0.0f);
  engine::Connection linkSubscription;
  engine::Ref<BaseEventView> anotherView;
  platform::rx::DisposablePtr linkUpdate;
  platform::rx::DisposablePtr destroyChecker;
  float startingSizeDelta = 0.0f;
  std::optional<Data::TableDatabase::Records::WaterfallMarkerSprites> markerSprites;
  EventModelPtr target;
  engine::Ref<BaseEventView> view;
  bool interactedOnce = false;
  bool stoppedInteractingOnce = false;
};

} // namespace Marivel::GUI::QTEMarkers::Line
