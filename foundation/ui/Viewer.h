#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Common::GUI {

// Base of everything on screen that shows and hides: showing activates `objectToHide`, hiding
// deactivates it, and nothing else keeps visibility state.
class Viewer : public engine::Component {
public:
  engine::GameObject* ObjectToHide() const { return objectToHide.Get(); }
  void SetObjectToHide(engine::GameObject* value) { objectToHide = value; }
  void SetHideOnAwake(bool value) { hideOnAwake = value; }
  // The active flag of the shown object itself (a viewer hidden by a parent still reports true).
  bool IsShown() const;

protected:
  // Subclasses with their own wake step call this one first.
  void Awake() override { CheckObjectToHide(); }
  void OnDestroy() override {}
  // An empty shown object becomes the viewer's own object.
  void CheckObjectToHide();

  engine::Ref<engine::GameObject> objectToHide;
  bool hideOnAwake = true;
};

} // namespace Common::GUI
