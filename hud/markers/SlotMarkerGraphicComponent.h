#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundation/tables/EventMarkersTable.h"
#include "foundation/tables/QTEType.h"
#include "hud/feedback/EventFeedbackView.h"
#include "hud/markers/BaseEventView.h"
#include "hud/markers/IGraphicComponent.h"
#include "platform/rx/IDisposable.h"

#include <memory>
#include <optional>
#include <string>

namespace Marivel {
class LiveSettings;
}

namespace Marivel::GUI::QTEMarkers {

// The look and touch handling that the markers travelling over a slot row share (the Waterfall
// and Reflect families). The marker fades in when shown and is touchable while its icon is within
// 1.5 slot heights of its scored slot, vertically; the ratio is 1 - that distance / 1.5 slot
// heights, read where the icon is at the moment being handled (a press: when the finger came
// down). An untouched marker reports a miss once its icon is below the screen's bottom edge.
// A family gives its sprite set, its scored slot and how its icon moves between frames.
class SlotMarkerGraphicComponent : public engine::Component, public IGraphicComponent {
public:
  struct Parts {
    engine::Image* icon = nullptr;
    engine::Image* interactable = nullptr;
    engine::Image* abilityIcon = nullptr;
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
  void TurnInteractable(bool value) override;
  float GetScore() const override;
  MarkerRecordPtr UpdateSprites(int comboLevel) override;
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

  virtual QTEType Family() const = 0;
  // Keeps the family's chosen sprite set from the settings; false when none is chosen.
  virtual bool TakeSprites(const LiveSettings* settings) = 0;
  // The chosen set's marker table; null before a set is chosen.
  virtual const std::shared_ptr<const Data::TableDatabase::Tables::EventMarkersTable>* SpritesTable() const = 0;
  // The chosen set's ability badge; empty before a set is chosen.
  virtual std::string AbilitySprite() const = 0;
  // The slot whose height the ratio is measured against; none: every press is a miss.
  virtual std::optional<int> ScoredSlot() const = 0;
  // How far the icon has moved since the frame drew it, by the game clock now.
  virtual engine::Vector3 MovedSinceFrame() const = 0;

  virtual void CreateEffect();
  virtual void CreateAppearance();
  virtual void ResetAnimations();

  void ShowEffect();
  void ShowReaction(EventRating rating);
  void Report(float score);

  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Image> interactable;
  engine::Ref<engine::Image> abilityIcon;
  engine::Ref<EventFeedbackView> feedbackView;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  float fadeOutTime = 0.5f;
  engine::Color transparent = engine::Color::White().WithAlpha(0.0f);
  platform::rx::DisposablePtr destroyChecker;
  EventModelPtr target;
  engine::Ref<BaseEventView> view;
  bool interactedOnce = false;
  bool stoppedInteractingOnce = false;
};

} // namespace Marivel::GUI::QTEMarkers
