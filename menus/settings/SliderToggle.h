#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

namespace Marivel::GUI {

// An on/off switch: a coloured body whose colour fades between the two states, and a knob that
// jumps to the right (on) or the left (off).
class SliderToggle : public engine::Component {
public:
  // Raised with the new state, also for a forced report of the same state.
  engine::Signal<bool> ValueChanged;

  // Listens to the toggle from here on.
  void Setup(engine::Toggle* value, engine::Image* body, engine::RectTransform* knob);
  void SetColors(engine::Color enabled, engine::Color disabled) {
    enabledColor = enabled;
    disabledColor = disabled;
  }
  void SetTransitionDuration(float seconds) { transitionDuration = seconds; }

  enum class Force { No, Yes };
  // Sets the switch; with Force::Yes the value is first reported as a change.
  void Toggle(bool value, Force force);
  bool IsOn() const { return toggle && toggle->IsOn(); }
  engine::Toggle* UnderlyingToggle() const { return toggle.Get(); }
  engine::Color TargetColor() const { return targetColor; }

protected:
  void OnDestroy() override;

private:
  void OnValueChanged(bool value);

  engine::Ref<engine::Toggle> toggle;
  engine::Ref<engine::Image> colorBody;
  engine::Ref<engine::RectTransform> handler;
  float transitionDuration = 0.5f;
  engine::Color enabledColor{1.0f, 0.35f, 0.75f, 1.0f};
  engine::Color disabledColor{0.35f, 0.3f, 0.45f, 1.0f};
  engine::Color targetColor{};
  engine::Vector2 rightPivot{1.0f, 0.5f};
  engine::Vector2 leftPivot{0.0f, 0.5f};
  int toggleListener = 0;
};

} // namespace Marivel::GUI
