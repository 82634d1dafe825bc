#pragma once

// A UI camera, a canvas and a DialogManager registered in the container, with the generic popup
// templates registered: what the first scene sets up for every dialog test.

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/popups/GenericPopupTemplates.h"
#include "tests/engine/ui/UiTestScene.h"

namespace dialogtest {

inline Marivel::DialogManager* MakeDialogManager() {
  uitest::UiScene ui = uitest::MakeCameraCanvas();
  engine::GameObject* object = engine::GameObject::Create("DialogManager", ui.root->gameObject());
  object->AddComponent<engine::RectTransform>()->StretchToParent();
  auto* manager = object->AddComponent<Marivel::DialogManager>();
  manager->SetCanvas(ui.canvas);
  manager->SetDialogParent(object->transform());
  manager->Initialize();
  Marivel::GenericPopupTemplates::Register();
  return manager;
}

} // namespace dialogtest
