#pragma once

// A tutorial-mode battle of a shipped tutorial level, set up as the chapters menu starts one: the
// chosen story level, the "TutorialLevels" title file, the appearance choices, and the dialog layer
// the event tutorial's window opens on. Header-only: the game tests and the screen tour use it.

#include "battle/tutorial/TutorialLevelsDatabase.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/serialization/JsonSerializer.h"
#include "tests/game/soak/HeadlessBattle.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace Marivel::Testing {

struct TutorialFamily {
  QTEType type;
  const char* chosenLevel;
  int tutorialId;
};

inline const TutorialFamily TutorialFamilies[] = {
    {QTEType::Bubble, "Level_0.json", 900},
    {QTEType::Waterfall, "Level_2.json", 901},
    {QTEType::Reflect, "Level_4.json", 902},
};

inline std::string ReadContentFile(const std::filesystem::path& relative) {
  std::ifstream in(std::filesystem::path(MARIVEL_SOURCE_DIR) / "content/QV_Title_Data" / relative);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The dialog layer of the game's first scene, above the battle HUD.
inline DialogManager* BuildTutorialDialogLayer() {
  engine::GameObject* root = engine::GameObject::Create("DialogCanvas");
  root->AddComponent<engine::RectTransform>();
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->SetSortingOrder(60);
  auto* scaler = root->AddComponent<engine::CanvasScaler>();
  scaler->SetUiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution(engine::Screen::ReferenceResolution);
  scaler->SetMatchWidthOrHeight(1.0f);
  engine::GameObject* parent = engine::GameObject::Create("DialogManager", root);
  parent->AddComponent<engine::RectTransform>()->StretchToParent();
  auto* manager = parent->AddComponent<DialogManager>();
  manager->SetCanvas(canvas);
  manager->SetDialogParent(parent->transform());
  manager->Initialize();
  return manager;
}

// Prepares `game` for the family's tutorial level; Start() then loads it.
inline void PrepareTutorialBattle(Soak::HeadlessBattle& game, const TutorialFamily& family) {
  auto chosen = std::make_shared<GameLevel>(Common::Serialization::JsonSerializer::Deserialize<GameLevel>(
      ReadContentFile(std::filesystem::path("Levels") / family.chosenLevel)));
  game.Prepare(chosen, Soak::ShippedQTERoot(), 0);
  std::vector<std::shared_ptr<TutorialGameLevel>> levels;
  for (auto& level : Common::Serialization::JsonSerializer::Deserialize<std::vector<TutorialGameLevel>>(
           ReadContentFile("TutorialLevels.json"))) {
    levels.push_back(std::make_shared<TutorialGameLevel>(std::move(level)));
  }
  TutorialLevelsDatabase::SetTutorialLevels(levels);
  game.app->IsTutorialMode = true;
  game.app->SelectedStageId = chosen->Id;
  game.app->StageId = family.tutorialId;
  game.app->GetApplicationSettings().LiveSettings.Init();
  if (!Common::Container::ContainerManager::Contains<DialogManager>()) {
    BuildTutorialDialogLayer();
  }
}

} // namespace Marivel::Testing
