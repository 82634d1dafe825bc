/*
 * Mirrors a toggle's state in an image's colour and a checkmark, then reports the sprite index.
 * Awake subscribes and applies the off state; OnDestroy ends the fade and the subscription.
 */
#include "foundation/widgets/TabWithImage.h"

#include "platform/tween/Tweens.h"

namespace Marivel::Scripts::GUI::Tabs {

void TabWithImage::Awake() {
  BaseViewer::Awake();
  if (toggle) {
    listener = toggle->OnValueChanged().AddListener([this](bool isOn) { OnValueChanged(isOn); });
  }
  // This goes through the full change path, so listeners already attached hear the index once on
  // waking.
  OnValueChanged(false);
}

void TabWithImage::OnValueChanged(bool isOn) {
  // An unfinished fade would keep writing its own colour against the new one.
  if (colorTween != nullptr) {
    colorTween->Kill();
  }
  if (image) {
    engine::Ref<engine::Image> target = image;
    colorTween =
        platform::tween::Tweens::To<engine::Color>([target] { return target ? target->GetColor() : engine::Color{}; },
                                                   [target](engine::Color c) {
                                                     if (target) target->SetColor(c);
                                                   },
                                                   isOn ? activeColor : notActiveColor, textColorTransitionDuration);
    colorTween->SetTarget(image.Get());
  }
  if (checkmarkObject) {
    checkmarkObject->SetActive(isOn);
  }
  toggleIsOnEvent.Invoke(spriteIndex);
}

void TabWithImage::OnDestroy() {
  BaseViewer::OnDestroy();
  if (colorTween != nullptr) {
    colorTween->Kill();
  }
  if (toggle) {
    toggle->OnValueChanged().RemoveListener(listener);
  }
}

} // namespace Marivel::Scripts::GUI::Tabs
