#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/popups/PopupLayout.h"

#include <string>

namespace Marivel::Testing {

// A root canvas of the tours' stand-in screens, scaled from the reference resolution.
inline engine::GameObject* TourCanvas(const std::string& name, int order) {
  engine::GameObject* root = engine::GameObject::Create(name);
  root->AddComponent<engine::RectTransform>();
  root->AddComponent<engine::Canvas>()->SetSortingOrder(order);
  auto* scaler = root->AddComponent<engine::CanvasScaler>();
  scaler->SetUiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution(engine::Screen::ReferenceResolution);
  scaler->SetMatchWidthOrHeight(1.0f);
  return root;
}

// The dialog manager of a tour's stand-in screens: dialogs open above the menus, as the start-up's
// dialog canvas has them.
inline DialogManager* TourDialogs() {
  engine::GameObject* dialogCanvas = TourCanvas("DialogCanvas", 800);
  engine::RectTransform* parent = PopupLayout::Stretched(*dialogCanvas, "DialogManager");
  auto* dialogs = parent->gameObject()->AddComponent<DialogManager>();
  dialogs->SetCanvas(dialogCanvas->GetComponent<engine::Canvas>());
  dialogs->SetDialogParent(parent);
  dialogs->SetDefaultDialogSortingOrder(900);
  dialogs->Initialize();
  return dialogs;
}

} // namespace Marivel::Testing
