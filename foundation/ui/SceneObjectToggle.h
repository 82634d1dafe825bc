#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Toggle.h"

namespace Common::GUI {

// Shows `onObject` while the toggle of its own object is on and `offObject` while it is off.
class SceneObjectToggle : public engine::Component {
public:
  void SetOnObject(engine::GameObject* value) { onObject = value; }
  void SetOffObject(engine::GameObject* value) { offObject = value; }
  void Apply(bool on);

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

private:
  void Unsubscribe();

  engine::Ref<engine::GameObject> onObject;
  engine::Ref<engine::GameObject> offObject;
  engine::Ref<engine::Toggle> toggle;
  int listener = 0;
};

} // namespace Common::GUI
