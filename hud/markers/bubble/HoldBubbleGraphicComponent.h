#pragma once

#include "engine/core/GameObject.h"
#include "hud/markers/bubble/BaseBubbleGraphicComponent.h"

namespace Marivel::GUI::QTEMarkers::Bubble {

// Answers once the finger has stayed down for the event's goal time, with the ratio of the
// moment it went down. The first press replaces the life-time limit by one of goal time + 1 s;
// letting go early reports a miss. While held it shows the rating the press would earn, pulsing.
// The hold is timed from the moment the finger went down to the moment it came up, so a release
// handled in the frame that would have finished the hold still finishes it.
class HoldBubbleGraphicComponent final : public BaseBubbleGraphicComponent {
public:
  using BaseBubbleGraphicComponent::OnDrag;
  using BaseBubbleGraphicComponent::OnPointerDown;
  using BaseBubbleGraphicComponent::OnPointerUp;

  // Seconds after the goal time that an unfinished hold waits before it reports a miss.
  static constexpr float EXTRA_TIME = 1.0f;

  void SetHoldParts(EventFeedbackView* continuous, engine::GameObject* progress) {
    continuousEffect = continuous;
    progressEffect = progress;
  }

  void Init(BaseEventView& ownerView) override;
  void Work(const EventModelPtr& shownTarget, BaseEventView& ownerView) override;
  platform::tween::TweenPtr Hide() override;
  void OnPointerDown(const TapData& eventData) override;
  void OnPointerUp(const TapData& eventData) override;
  void OnDrag(const TapData&) override {}
  void Dispose() override;

  float SavedScore() const { return savedScore; }
  float HoldTimeSpent() const { return holdTimeSpent; }

protected:
  void CreateEffect() override;
  void CreateAppearance() override;
  void ResetAnimations() override;

private:
  void StartProgressEffect();
  void HideProgressEffect();
  void HoldTick();
  // Share of the goal time held by `moment` (0..1; a goal of 0 is reached once any time passed).
  float HoldProgress(double moment);

  engine::Ref<EventFeedbackView> continuousEffect;
  engine::Ref<engine::GameObject> progressEffect;
  float savedScore = -1.0f;
  float holdTimeSpent = 0.0f;
  // Game time of the press that started the current hold.
  double pressedAt = 0.0;
  bool addedTime = false;
  platform::rx::DisposablePtr additionalLifeTimeTimer;
  platform::rx::DisposablePtr interactTimer;
};

} // namespace Marivel::GUI::QTEMarkers::Bubble
