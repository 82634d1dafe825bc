/*
 * Answers each canvas question from the first source that can, ending in a fallback that needs no
 * battle. Sources are looked up again on each call and nothing is cached, so an answer can change
 * as the HUD is registered or removed.
 */
#include "hud/markers/MarkerCanvas.h"

#include "battle/services/IBattleUIManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "hud/markers/IMarkerCanvas.h"

namespace Marivel::GUI::QTEMarkers {

namespace {

using Common::Container::ContainerManager;

// Null covers both a missing manager and a manager without a canvas, so callers need one test.
engine::GameObject* BattleQTECanvas() {
  const auto manager = ContainerManager::Find<IBattleUIManager>();
  return manager != nullptr ? manager->QteCanvas() : nullptr;
}

} // namespace

engine::Vector2 MarkerCanvas::ScreenSize() {
  if (auto canvas = ContainerManager::Find<IMarkerCanvas>()) {
    return canvas->ScreenSize();
  }
  if (engine::GameObject* canvas = BattleQTECanvas()) {
    // A canvas without a RectTransform has no size delta, so the screen size is used instead.
    if (const auto* rect = dynamic_cast<const engine::RectTransform*>(canvas->transform())) {
      return rect->SizeDelta();
    }
  }
  return engine::Screen::Size();
}

engine::Vector2 MarkerCanvas::CanvasScale() {
  if (auto canvas = ContainerManager::Find<IMarkerCanvas>()) {
    return canvas->CanvasScale();
  }
  if (engine::GameObject* canvas = BattleQTECanvas()) {
    const engine::Vector3 scale = canvas->transform()->LocalScale();
    return {scale.x, scale.y};
  }
  return {1.0f, 1.0f};
}

engine::Transform* MarkerCanvas::ReactionTextTransform() {
  auto canvas = ContainerManager::Find<IMarkerCanvas>();
  return canvas != nullptr ? canvas->ReactionTextTransform() : nullptr;
}

const Marivel::LiveSettings* MarkerCanvas::Settings() {
  if (auto canvas = ContainerManager::Find<IMarkerCanvas>()) {
    // A registered HUD without settings falls through to the application's.
    if (const Marivel::LiveSettings* settings = canvas->GetLiveSettings()) {
      return settings;
    }
  }
  return ApplicationLiveSettings();
}

const Marivel::LiveSettings* MarkerCanvas::ApplicationLiveSettings() {
  const auto manager = ContainerManager::Find<Application::ApplicationManager>();
  // The pointer leads into the manager's own settings; the caller borrows it and must not delete
  // it.
  return manager != nullptr ? &manager->GetApplicationSettings().LiveSettings : nullptr;
}

} // namespace Marivel::GUI::QTEMarkers
