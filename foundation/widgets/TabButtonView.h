/*
 * Declares a tab caption that ties a toggle, a text and a checkmark together, each of them
 * optional. The toggle has to be set before Awake, the only place that subscribes to it.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/ui/BaseViewer.h"
#include "platform/tween/Tweener.h"

#include <string>

namespace Marivel::Scripts::GUI::Tabs {

// The caption toggle of a tab: its colour fades to the active or inactive colour.
class TabButtonView : public Common::GUI::BaseViewer {
public:
  engine::Toggle* Toggle() const { return toggle.Get(); }
  void SetToggle(engine::Toggle* value) { toggle = value; }
  void SetText(engine::Text* value) { text = value; }
  void SetCheckmarkObject(engine::GameObject* value) { checkmarkObject = value; }
  std::string Title() const { return text ? text->GetText() : std::string(); }
  void SetTitle(const std::string& value) {
    if (text) text->SetText(value);
  }
  // Also called directly, by Awake and by TabsView, to set the look without touching the toggle.
  void OnValueChanged(bool isOn);

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  float textColorTransitionDuration = 0.3f;
  engine::Color activeTextColor{1.0f, 1.0f, 1.0f, 1.0f};
  // Same white as the active colour, so the fade changes only the opacity.
  engine::Color notActiveTextColor{1.0f, 1.0f, 1.0f, 0.75f};
  engine::Ref<engine::Toggle> toggle;
  engine::Ref<engine::Text> text;
  engine::Ref<engine::GameObject> checkmarkObject;
  // Null until a first change finds a text.
  platform::tween::TweenerPtr<engine::Color> textColorTween;
  int listener = 0;
};

} // namespace Marivel::Scripts::GUI::Tabs
