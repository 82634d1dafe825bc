/*
 * Fades the caption's colour and switches the checkmark whenever the toggle reports a change.
 * Awake subscribes and applies the off look; OnDestroy ends the fade and the subscription.
 */
#include "foundation/widgets/TabButtonView.h"

#include "platform/tween/Tweens.h"

namespace Marivel::Scripts::GUI::Tabs {

void TabButtonView::Awake() {
  BaseViewer::Awake();
  if (toggle) {
    listener = toggle->OnValueChanged().AddListener([this](bool isOn) { OnValueChanged(isOn); });
  }
  OnValueChanged(false);
}

void TabButtonView::OnValueChanged(bool isOn) {
  // Two running fades would both write the colour, so the older one ends first.
  if (textColorTween != nullptr) {
    textColorTween->Kill();
  }
  if (text) {
    // The tween's lambdas hold this reference instead of `this` and test it on each use.
    engine::Ref<engine::Text> label = text;
    textColorTween = platform::tween::Tweens::To<engine::Color>(
        [label] { return label ? label->GetColor() : engine::Color{}; },
        [label](engine::Color c) {
          if (label) label->SetColor(c);
        },
        isOn ? activeTextColor : notActiveTextColor, textColorTransitionDuration);
    textColorTween->SetTarget(text.Get());
  }
  if (checkmarkObject) {
    checkmarkObject->SetActive(isOn);
  }
}

void TabButtonView::OnDestroy() {
  BaseViewer::OnDestroy();
  if (textColorTween != nullptr) {
    textColorTween->Kill();
  }
  if (toggle) {
    toggle->OnValueChanged().RemoveListener(listener);
  }
}

} // namespace Marivel::Scripts::GUI::Tabs
