#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundation/tables/QTEType.h"
#include "foundation/tables/SoundLabel.h"
#include "hud/feedback/EventFeedbackView.h"
#include "hud/markers/BaseEventView.h"
#include "hud/markers/IGraphicComponent.h"
#include "platform/rx/IDisposable.h"

#include <string>

namespace Marivel {
class LiveSettings;
}

namespace Marivel::GUI::QTEMarkers {

// What the look of every marker family shares: the template's icon, touchable area, ability
// badge, rating feedback and canvas group; the sprite set taken from the live settings at Init;
// the fade-in that ends in Shown and the fade-out of a hiding; the per-frame clock of a showing;
// the hit effects at the icon; and the UI's pointer events turned into samples for the family's
// handlers. A family gives its sprite set, its effects, its clock and its ratio.
class MarkerGraphicComponent : public engine::Component, public IGraphicComponent {
public:
  // The template's parts that every family has.
  struct Parts {
    engine::Image* icon = nullptr;
    engine::Image* interactable = nullptr;
    engine::Image* abilityIcon = nullptr;
    EventFeedbackView* feedbackView = nullptr;
    engine::CanvasGroup* canvasGroup = nullptr;
  };
  void SetParts(const Parts& parts);
  void SetFadeOutTime(float seconds) { fadeOutTime = seconds; }

  // IEventComponent
  const EventModelPtr& Target() const override { return target; }
  BaseEventView* View() const override { return view.Get(); }
  // Read again on every Init, so the appearance preview shows a newly chosen set at once.
  void Init(BaseEventView& ownerView) override;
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
  void ShowResultEffect(const EventResult& result) override;
  void ShowAbilityEffect(const std::string& abilityName) override;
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

protected:
  void OnDestroy() override { Dispose(); }

  virtual QTEType Family() const = 0;
  // Keeps the family's chosen sprite set from the settings; false when none is chosen.
  virtual bool TakeSprites(const LiveSettings* settings) = 0;
  virtual void CreateEffect() = 0;
  virtual void CreateAppearance() = 0;
  virtual void ResetAnimations() = 0;

  // A new showing: the target and view kept, the touch flags cleared.
  void BeginShowing(const EventModelPtr& shownTarget, BaseEventView& ownerView);
  // The fade-in of a part (in-quint); null for a missing part.
  static platform::tween::TweenPtr FadeIn(engine::Graphic* graphic);
  // The canvas group's fade-in, at whose end Shown runs.
  void FadeInCanvas();
  // The start of a hiding: not touchable any more, the clock stopped.
  void StopShowing();
  // The canvas group's fade-out (a fade-in still running must not go on to a Shown or make the
  // hiding marker touchable); null without a canvas group.
  platform::tween::TweenPtr FadeOutCanvas();
  void StopFrameClock();
  void ShowMainEffect(bool continuous);
  // Raises the answer through the view.
  void Report(float score);

  // Sprite of the chosen set, or the template's own when the set has none.
  static void ApplySprite(engine::Image* image, const std::string& sprite);
  static void PlaySound(SoundLabel label);
  static void DisposeHandle(platform::rx::DisposablePtr& handle);

  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Image> interactable;
  engine::Ref<engine::Image> abilityIcon;
  engine::Ref<EventFeedbackView> feedbackView;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  float fadeOutTime = 0.5f;
  engine::Color transparent = engine::Color::White().WithAlpha(0.0f);
  // The per-frame clock of a showing, which reports the miss.
  platform::rx::DisposablePtr frameClock;
  EventModelPtr target;
  engine::Ref<BaseEventView> view;
  bool interactedOnce = false;
  bool stoppedInteractingOnce = false;
};

} // namespace Marivel::GUI::QTEMarkers
