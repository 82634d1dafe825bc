/*
 * Draws an engine toggle as a sliding switch and passes its changes on through ValueChanged.
 * Toggle changes and forced reports both end in OnValueChanged, which tells subscribers first and
 * then updates colour and knob.
 */
#include "menus/settings/SliderToggle.h"

#include "platform/tween/Tweens.h"

namespace Marivel::GUI {

void SliderToggle::Setup(engine::Toggle* value, engine::Image* body, engine::RectTransform* knob) {
  // A second Setup must detach from the previous toggle, or both would drive this switch; listener
  // 0 means none.
  if (toggle && toggleListener != 0) {
    toggle->OnValueChanged().RemoveListener(toggleListener);
  }
  toggle = value;
  colorBody = body;
  handler = knob;
  toggleListener = toggle ? toggle->OnValueChanged().AddListener([this](bool on) { OnValueChanged(on); }) : 0;
}

void SliderToggle::OnDestroy() {
  if (toggle && toggleListener != 0) {
    toggle->OnValueChanged().RemoveListener(toggleListener);
  }
  if (colorBody) {
    platform::tween::Tweens::Kill(colorBody.Get());
  }
}

void SliderToggle::Toggle(bool value, Force force) {
  if (force == Force::Yes) {
    // The report precedes SetIsOn, so a subscriber must use the value it is given: IsOn may still
    // return the old state.
    OnValueChanged(value);
  }
  if (toggle) {
    toggle->SetIsOn(value);
  }
}

void SliderToggle::OnValueChanged(bool value) {
  ValueChanged.Invoke(value);
  targetColor = value ? enabledColor : disabledColor;
  if (engine::Image* body = colorBody.Get()) {
    // Ends a fade still running, so two quick flips do not leave two tweens writing the same
    // colour. SetTarget below is what lets Kill find it.
    platform::tween::Tweens::Kill(body);
    engine::Ref<engine::Image> image(body);
    platform::tween::Tweens::To<engine::Color>([image] { return image ? image->GetColor() : engine::Color{}; },
                                               [image](engine::Color color) {
                                                 if (image) {
                                                   image->SetColor(color);
                                                 }
                                               },
                                               targetColor, transitionDuration)
        ->SetTarget(body);
  }
  if (engine::RectTransform* knob = handler.Get()) {
    const engine::Vector2 place = value ? rightPivot : leftPivot;
    // Pivot and both anchors share one point: at x = 1 the knob's right edge lines up with its
    // parent's right edge, given no offset.
    knob->SetPivot(place);
    knob->SetAnchors(place, place);
  }
}

} // namespace Marivel::GUI
