#pragma once

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/dialogs/DialogManager.h"
#include "hud/battle/BattleUIManager.h"
#include "tests/hud/support/HudTestApp.h"
#include "tests/hud/support/LinkedBattle.h"

#include <gtest/gtest.h>

#include <memory>

namespace Marivel::Testing {

// A dialog manager on its own canvas, as the battle's dialogs find it.
inline DialogManager* MakeDialogCanvas() {
  engine::GameObject* dialogRoot = engine::GameObject::Create("DialogCanvas");
  dialogRoot->AddComponent<engine::RectTransform>();
  auto* manager = dialogRoot->AddComponent<DialogManager>();
  manager->SetCanvas(dialogRoot->AddComponent<engine::Canvas>());
  manager->SetDialogParent(dialogRoot->transform());
  manager->Initialize();
  return manager;
}

// The battle HUD under test: the HUD test application in a game mode and a bare HUD object
// ("HUD") with its BattleUIManager; the test adds the parts it needs and links the battle.
class HudTest : public testing::Test {
protected:
  void SetUpHud(GameMode mode = GameMode::None) {
    engine::Debug::SetEnabled(true);
    app = RegisterHudTestApp(mode);
    hudObject = engine::GameObject::Create("HUD");
    hudObject->AddComponent<engine::RectTransform>();
    hud = hudObject->AddComponent<GUI::BattleUIManager>();
  }

  std::shared_ptr<Application::ApplicationManager> app;
  engine::GameObject* hudObject = nullptr;
  GUI::BattleUIManager* hud = nullptr;
};

} // namespace Marivel::Testing
