#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "foundation/ui/BaseTargetViewer.h"

namespace Marivel::MainMenu {

// A two-state star of a level tile: the gained object shows when the star is gained, the
// not-gained object when it is not.
class StarView : public Common::GUI::BaseTargetViewer<bool> {
public:
  void SetGainedObject(engine::GameObject* value) { gainedObject = value; }
  void SetNotGainedObject(engine::GameObject* value) { notGainedObject = value; }

  void Show(const bool& gained) override;

private:
  engine::Ref<engine::GameObject> gainedObject;
  engine::Ref<engine::GameObject> notGainedObject;
};

} // namespace Marivel::MainMenu
