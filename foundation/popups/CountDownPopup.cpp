/*
 * Runs the countdown as a routine that writes the number, starts a pulse and waits a second, until
 * it reaches zero. Initialize starts the routine, and OnDestroy stops both it and the label's
 * tween.
 */
#include "foundation/popups/CountDownPopup.h"

#include "engine/core/Transform.h"
#include "foundation/popups/PopupLayout.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

#include <string>

namespace Marivel {

namespace tw = platform::tween;

void CountDownPopup::BuildTemplate(engine::GameObject& root) {
  PopupLayout::Root(root);
  auto* view = root.AddComponent<CountDownPopup>();
  PopupLayout::Overlay(root, engine::Color{0.0f, 0.0f, 0.0f, 0.4f});
  view->countDownText = PopupLayout::Label(root, "CountDownText", {0.0f, 0.0f}, {400.0f, 300.0f}, 220.0f);
}

void CountDownPopup::Awake() {
  BaseDialog::Awake();
  if (countDownText) {
    // Only x is read because the pulse scales the label uniformly and returns it to this one
    // value.
    originalScale = countDownText->transform()->LocalScale().x;
  }
}

void CountDownPopup::Initialize(int seconds, Action value) {
  action = std::move(value);
  StopRoutine(countDownRoutine);
  countDownRoutine = StartRoutine(CountDown(seconds));
}

engine::Routine CountDownPopup::CountDown(int seconds) {
  int remaining = seconds;
  while (true) {
    if (countDownText) {
      countDownText->SetText(std::to_string(remaining));
    }
    Pulse();
    // Starting from 3 shows 3, 2, 1 and 0 with three waits between them. A start of 0 or less runs
    // the action without waiting.
    if (remaining <= 0) {
      if (action) {
        action();
      }
      Close();
      co_return;
    }
    co_await engine::WaitForSecondsRealtime{1.0f};
    --remaining;
  }
}

void CountDownPopup::Pulse() {
  if (!countDownText) {
    return;
  }
  engine::Transform* label = countDownText->transform();
  // Ends the previous pulse first, so two sequences don't scale the label at once. SetTarget below
  // ties the new sequence to the label, which is how this call and OnDestroy reach it.
  tw::Tweens::Kill(label);
  auto sequence = tw::Tweens::CreateSequence();
  sequence->Append(tw::TransformTweens::Scale(label, textMaxScale, 0.5f));
  sequence->Append(tw::TransformTweens::Scale(label, originalScale, 0.5f));
  sequence->SetTarget(label);
  sequence->SetUpdate(tw::UpdateType::Unscaled);
}

void CountDownPopup::OnDestroy() {
  StopRoutine(countDownRoutine);
  if (countDownText) {
    tw::Tweens::Kill(countDownText->transform());
  }
}

} // namespace Marivel
