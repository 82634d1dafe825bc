#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "foundation/common/Event.h"
#include "foundation/container/IContainerItem.h"

#include <typeindex>

namespace Marivel::MainMenu {

// The persistent level-up overlay: every GameEvents::LevelUp waits until the game runs (time
// scale above 0) and nobody suppresses the overlay, shows the new level for `effectDuration`
// seconds of game time, hides and raises OnHideEvent. Lives across scene loads.
class LevelUpDialog : public engine::Component, public Common::Container::IContainerItem {
public:
  // The overlay's object (kept across scene loads) with its canvas, text and effect.
  static LevelUpDialog* Create();

  std::type_index ItemType() const override { return typeid(LevelUpDialog); }
  void Dispose() override;

  void Show(int currentLevel);
  void Hide();
  void SetIsSuppressed(bool value) { isSuppressed = value; }
  bool IsSuppressed() const { return isSuppressed; }
  int LastShowLevel() const { return lastShowLevel; }
  void RefreshLastShownLevel();
  bool IsShowing() const { return content && content->ActiveSelf(); }
  engine::Text* CurrentLevelText() const { return currentLevelText.Get(); }
  // "07" for 7, "12" for 12.
  static std::string TwoDigits(int level);

  Common::Event<> OnHideEvent;
  float effectDuration = 2.0f;

protected:
  void Start() override;
  void OnDestroy() override;

private:
  engine::Routine Display(int level);

  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::GameObject> content;
  engine::Ref<engine::Text> currentLevelText;
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::GameObject> effectObject;
  engine::Ref<engine::GameObject> leftovers;
  float effectDurationDelay = 2.0f;
  int lastShowLevel = 0;
  bool isSuppressed = false;
  bool listening = false;
};

} // namespace Marivel::MainMenu
