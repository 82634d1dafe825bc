#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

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

} // namespace Marivel::Testing
