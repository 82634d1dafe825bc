/*
 * Declares an image-based tab whose toggle, image and checkmark may each be absent. The toggle has
 * to be set before Awake, the only place that subscribes to it.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "foundation/common/Event.h"
#include "foundation/ui/BaseViewer.h"
#include "platform/tween/Tweener.h"

namespace Marivel::Scripts::GUI::Tabs {

// An image toggle with the tab colours; every change (on or off) reports its sprite index.
class TabWithImage : public Common::GUI::BaseViewer {
public:
  engine::Toggle* Toggle() const { return toggle.Get(); }
  engine::Image* Image() const { return image.Get(); }
  void SetToggle(engine::Toggle* value) { toggle = value; }
  void SetImage(engine::Image* value) { image = value; }
  void SetCheckmarkObject(engine::GameObject* value) { checkmarkObject = value; }
  // Read at the moment the event is raised, so a new index applies from the next change on.
  void SetSpriteIndex(int value) { spriteIndex = value; }
  // The event carries the index but not the state; a listener that needs on or off has to ask
  // Toggle().
  Common::Event<int>& ToggleIsOnEvent() { return toggleIsOnEvent; }
  void OnValueChanged(bool isOn);

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  float textColorTransitionDuration = 0.3f;
  engine::Color activeColor{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Color notActiveColor{1.0f, 1.0f, 1.0f, 0.75f};
  engine::Ref<engine::Toggle> toggle;
  engine::Ref<engine::GameObject> checkmarkObject;
  engine::Ref<engine::Image> image;
  Common::Event<int> toggleIsOnEvent;
  int spriteIndex = 0;
  platform::tween::TweenerPtr<engine::Color> colorTween;
  int listener = 0;
};

} // namespace Marivel::Scripts::GUI::Tabs
