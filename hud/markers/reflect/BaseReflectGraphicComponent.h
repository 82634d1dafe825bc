#pragma once

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundation/tables/ReflectMarkerSprites.h"
#include "hud/feedback/EventFeedbackView.h"
#include "hud/markers/BaseEventView.h"
#include "hud/markers/IGraphicComponent.h"
#include "platform/rx/IDisposable.h"

#include <optional>

namespace Marivel::GUI::QTEMarkers::Reflect {

class ReflectLocationComponent;

// The look and touch handling shared by the three Reflect markers. The marker fades in on its
// starting slot, then travels (ReflectLocationComponent); it is touchable while within 1.5 slot
// heights of target slot 0, vertically, and its ratio is 1 - that distance / 1.5 slot heights,
// read where the icon is at the moment being handled. An event with lives left is badged and,
// hit well, goes round again (SecondPass). An untouched marker misses below the screen's bottom.
class BaseReflectGraphicComponent : public engine::Component, public IGraphicComponent {
public:
  struct Parts {
    engine::Image* icon = nullptr;
    engine::Image* interactable = nullptr;
    engine::Image* abilityIcon = nullptr;
    engine::ParticleSystem* specialEffect = nullptr;
    EventFeedbackView* feedbackView = nullptr;
    engine::Image* specialIcon = nullptr;
    engine::CanvasGroup* canvasGroup = nullptr;
  };
  void SetParts(const Parts& parts);
  void SetFadeOutTime(float seconds) { fadeOutTime = seconds; }

  virtual EventTypes EventType() const = 0;

  const EventModelPtr& Target() const override { return target; }
  BaseEventView* View() const override { return view.Get(); }
  void Init(BaseEventView& ownerView) override;
  void Work(const EventModelPtr& shownTarget, BaseEventView& ownerView) override;
  void Shown(const EventModelPtr& shownTarget, BaseEventView& ownerView) override;
  void SecondPass(const EventModelPtr& shownTarget, BaseEventView& ownerView) final;
  void Destroy() override;

  bool InteractedOnce() const override { return interactedOnce; }
  bool StoppedInteractingOnce() const override { return stoppedInteractingOnce; }
  engine::GameObject* Icon() const override;
  engine::GameObject* SecondIcon() const override { return nullptr; }
  engine::Vector3 IconPosition() const override;
  engine::Vector3 SecondPosition() const override { return {}; }
  // Reflect markers are never joined.
  void Link(BaseEventView*) final {}
  void Unlink() final {}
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
  engine::Vector3 IconPositionNow() const;
  void StopDestroyChecker();

protected:
  void OnDestroy() override { Dispose(); }

  virtual void CreateEffect();
  virtual void CreateAppearance();
  virtual void ResetAnimations();

  void ShowEffect();
  ReflectLocationComponent* Location() const;
  void Report(float score);

  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Image> interactable;
  engine::Ref<engine::Image> abilityIcon;
  engine::Ref<engine::ParticleSystem> specialEffect;
  engine::Ref<EventFeedbackView> feedbackView;
  engine::Ref<engine::Image> specialIcon;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  float fadeOutTime = 0.5f;
  engine::Color transparent = engine::Color::White().WithAlpha(0.0f);
  platform::rx::DisposablePtr destroyChecker;
  std::optional<Data::TableDatabase::Records::ReflectMarkerSprites> markerSprites;
  EventModelPtr target;
  engine::Ref<BaseEventView> view;
  bool interactedOnce = false;
  bool stoppedInteractingOnce = false;
};

} // namespace Marivel::GUI::QTEMarkers::Reflect
