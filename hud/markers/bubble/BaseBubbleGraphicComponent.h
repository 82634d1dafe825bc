#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/tables/BubbleMarkerSprites.h"
#include "foundation/tables/SoundLabel.h"
#include "hud/feedback/EventFeedbackView.h"
#include "hud/markers/BaseEventView.h"
#include "hud/markers/IGraphicComponent.h"
#include "platform/rx/IDisposable.h"
#include "platform/tween/Tween.h"

#include <optional>

namespace Marivel::GUI::QTEMarkers::Bubble {

// The look and touch handling shared by the four Bubble markers. A marker fades in (0.7 s, not
// touchable), then its ring closes from scale 4 over the event's life time while it is touchable.
// The ratio is the time since it became touchable over the life time (0 at the start, 1 when the
// ring has closed); once the life time is over the marker reports a miss (-1) every frame until
// it is hidden. The clock counts from the moment the marker was due and a touch reads it at the
// moment the finger came down (engine::GameClock), not at the frame that handles either.
class BaseBubbleGraphicComponent : public engine::Component, public IGraphicComponent {
public:
  // The template's parts.
  struct Parts {
    engine::Image* icon = nullptr;
    engine::Image* interactable = nullptr;
    engine::Image* frame = nullptr;
    engine::Image* abilityIcon = nullptr;
    engine::Text* index = nullptr;
    EventFeedbackView* feedbackView = nullptr;
    engine::CanvasGroup* canvasGroup = nullptr;
  };
  void SetParts(const Parts& parts);
  void SetTargetScale(float value) { targetScale = value; }
  void SetFadeOutTime(float seconds) { fadeOutTime = seconds; }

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
  void Link(BaseEventView*) override {}
  void Unlink() override {}
  void TurnInteractable(bool value) override;
  float GetScore() const override;
  MarkerRecordPtr UpdateSprites(int) override { return nullptr; }
  void ShowResultEffect(const EventResult& result) override;
  void ShowAbilityEffect(const std::string& abilityName) override;
  platform::tween::TweenPtr Hide() override;
  void Dispose() override;

  // The UI's pointer events, turned into samples for the family's handlers.
  void OnPointerDown(engine::PointerEventData& eventData) final;
  void OnPointerUp(engine::PointerEventData& eventData) final;
  void OnDrag(engine::PointerEventData& eventData) final;
  void OnPointerDown(const TapData& eventData) override = 0;
  void OnPointerUp(const TapData& eventData) override = 0;
  void OnDrag(const TapData& eventData) override = 0;

  // The rating feedback at the icon (the appearance preview plays it).
  EventFeedbackView* GetEventFeedbackView() const { return feedbackView.Get(); }
  // Seconds since the marker became touchable, as of the last frame / as of a game-clock moment
  // (negative during the fade-in).
  float TimeSpent() const { return timeSpent; }
  float TimeSpentAt(double moment) const;

protected:
  void OnDestroy() override;

  virtual void CreateEffect();
  virtual void CreateAppearance();
  virtual void ResetAnimations();

  void ChangeIndexColor();
  // Moves a ring tween that starts now to where the ratio clock already is.
  void CatchUpWithClock(platform::tween::Tween& ring) const;
  void StopTimer();
  void ShowMainEffect(bool continuous);
  // Sprite of the chosen set, or the template's own when the set is missing.
  static void ApplySprite(engine::Image* image, const std::string& sprite);
  static TapData ToTapData(const engine::PointerEventData& eventData);
  static void PlaySound(SoundLabel label);
  static void DisposeHandle(platform::rx::DisposablePtr& handle);
  // Stops a graphic's tweens and its transform's.
  static void KillTweens(engine::Graphic* graphic);
  // Raises the answer through the view.
  void Report(float score);

  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Image> interactable;
  engine::Ref<engine::Image> frame;
  engine::Ref<engine::Image> abilityIcon;
  engine::Ref<engine::Text> index;
  engine::Ref<EventFeedbackView> feedbackView;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  float targetScale = 1.3f;
  float fadeOutTime = 0.5f;
  engine::Color transparent = engine::Color::White().WithAlpha(0.0f);
  platform::rx::DisposablePtr timeSpentTimer;
  float timeSpent = 0.0f;
  // Game time at which the marker becomes touchable (its ratio is 0).
  double touchableAt = 0.0;
  std::optional<Data::TableDatabase::Records::BubbleMarkerSprites> markerSprites;
  EventModelPtr target;
  engine::Ref<BaseEventView> view;
  bool interactedOnce = false;
  bool stoppedInteractingOnce = false;
};

} // namespace Marivel::GUI::QTEMarkers::Bubble
