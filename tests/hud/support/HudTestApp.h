/*
 * Builds an application manager around a fixed English-speaking account and puts it in the shared
 * container, where code under test can look it up.
 */
#pragma once

#include "foundation/application/ApplicationManager.h"
#include "foundation/application/IPlayerAccount.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/tables/GameMode.h"

#include <memory>
#include <string>

// The application state the HUD tests run the HUD in: a local player "Local" and the default
// settings, registered.
namespace Marivel::Testing {

class HudTestAccount : public Application::IPlayerAccount {
public:
  const std::string& PlayerId() const override { return id; }
  // Name and id share one string, so changing id changes both.
  const std::string& PlayerName() const override { return id; }
  bool HasSex() const override { return true; }
  engine::SystemLanguage Language() const override { return engine::SystemLanguage::English; }
  // Ignored, so Language keeps answering English.
  void SetLanguage(engine::SystemLanguage) override {}
  std::string id = "Local";
};

inline std::shared_ptr<Application::ApplicationManager> RegisterHudTestApp(GameMode mode = GameMode::None) {
  auto app = std::make_shared<Application::ApplicationManager>(std::make_shared<HudTestAccount>(),
                                                               Application::ApplicationSettings{}, nullptr);
  app->CurrentGameMode = mode;
  // Replaces an earlier registration, so each call leaves a fresh application with its mode
  // already set.
  Common::Container::ContainerManager::AddOrReplace<Application::ApplicationManager>(app);
  return app;
}

} // namespace Marivel::Testing
