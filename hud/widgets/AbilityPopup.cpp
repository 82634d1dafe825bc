/*
 * Announces an ability in two passes of one tween sequence: the popup slides in with the activated
 * text, waits and slides out, then does the same with the ability's info text. Show builds the
 * whole sequence up front, and the rect transform is the key by which a running sequence is found
 * and ended.
 */
#include "hud/widgets/AbilityPopup.h"

#include "battle/abilities/Ability.h"
#include "foundation/localization/LocalizationManager.h"
#include "hud/widgets/WidgetTweens.h"
#include "platform/tween/Tweens.h"

namespace Marivel::GUI {
namespace {
namespace tw = platform::tween;
} // namespace

void AbilityPopup::Awake() {
  BaseTargetViewer::Awake();
  rectTransform = gameObject()->GetComponent<engine::RectTransform>();
}

void AbilityPopup::Show(const Ability* const& ability) {
  BaseTargetViewer::Show(ability);
  infoText = ability != nullptr ? ability->InfoText() : std::string();
  engine::RectTransform* rect = rectTransform.Get();
  if (rect == nullptr) {
    return;
  }
  // Finishes a sequence still running from an earlier Show, so two of them do not move the popup
  // at once.
  tw::Tweens::Complete(rect);
  rect->SetAnchoredPosition({0.0f, 0.0f});

  engine::Ref<AbilityPopup> self(this);
  const std::string activated = Localization::LocalizationManager::GetLocalizedString(ACTIVATED_KEY);
  auto sequence = tw::Tweens::CreateSequence();
  sequence->AppendCallback([self, activated] {
    if (AbilityPopup* popup = self.Get()) {
      popup->SetMessageText(activated);
    }
  });
  sequence->Append(ShowAnimation());
  sequence->AppendInterval(notificationDuration);
  sequence->Append(HideAnimation());
  // The text changes between the passes, while the popup is slid out.
  sequence->AppendCallback([self] {
    if (AbilityPopup* popup = self.Get()) {
      popup->SetMessageText(popup->infoText);
    }
  });
  sequence->Append(ShowAnimation());
  sequence->AppendInterval(infoDuration);
  sequence->Append(HideAnimation());
  // Without this target neither Complete in the next Show nor Kill in OnDestroy would find the
  // sequence.
  sequence->SetTarget(rect);
}

tw::TweenerPtr<float> AbilityPopup::ShowAnimation() { return Slide(HIDDEN_Y, 0.0f); }

tw::TweenerPtr<float> AbilityPopup::HideAnimation() { return Slide(0.0f, HIDDEN_Y); }

// The position is reset when the tween is made, not when it plays. The evaluator then sets the
// path: at progress 0.25 a slide in has covered a quarter of the way from HIDDEN_Y to 0.
tw::TweenerPtr<float> AbilityPopup::Slide(float fromY, float toY) {
  engine::RectTransform* rect = rectTransform.Get();
  if (rect != nullptr) {
    rect->SetAnchoredPosition({0.0f, 0.0f});
  }
  auto tween = WidgetTweens::AnchorPosY(rect, toY, SLIDE_TIME);
  // Fixed ends: the slide never depends on where an earlier step left the popup.
  tween->SetEvaluator([fromY, toY](const float&, float progress) { return fromY + (toY - fromY) * progress; });
  return tween;
}

void AbilityPopup::SetMessageText(const std::string& text) {
  if (engine::Text* label = message.Get()) {
    label->SetText(text);
  }
}

void AbilityPopup::OnDestroy() {
  if (engine::RectTransform* rect = rectTransform.Get()) {
    tw::Tweens::Kill(rect);
  }
  BaseTargetViewer::OnDestroy();
}

} // namespace Marivel::GUI
