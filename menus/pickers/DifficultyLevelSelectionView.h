/*
 * Declares a picker whose owner builds it, limits it to the difficulties on offer and listens for
 * the choice. Selecting from code goes through the same toggles as a click, so it can raise the
 * same event.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/ToggleGroup.h"
#include "foundation/common/Event.h"
#include "foundation/tables/StageDifficulty.h"
#include "menus/pickers/DifficultyToggleView.h"

#include <map>
#include <string>
#include <vector>

namespace Marivel::MainMenu {

// The difficulty picker: three toggles (Easy, Medium, Hard) in one group; only the difficulties
// a song offers are shown.
class DifficultyLevelSelectionView : public engine::Component {
public:
  static DifficultyLevelSelectionView* Build(engine::GameObject& parent, const std::string& name);

  // Carries the difficulty switched on; clearing the selection does not raise it. OnDestroy drops
  // its listeners.
  Common::Event<StageDifficulty> OnDifficultyLevelSelectedEvent;

  void SetAvailableLevels(const std::vector<StageDifficulty>& availableLevels);
  void SelectMode(StageDifficulty difficulty);
  void SetInteractable(bool value);
  void ClearSelection();

  DifficultyToggleView* ToggleOf(StageDifficulty difficulty) const;
  // Has to be called before the object wakes, since Awake subscribes to these toggles just once.
  void SetParts(engine::ToggleGroup* group, DifficultyToggleView* easy, DifficultyToggleView* medium,
                DifficultyToggleView* hard);

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  engine::Ref<engine::ToggleGroup> toggleGroup;
  engine::Ref<DifficultyToggleView> easyToggle;
  engine::Ref<DifficultyToggleView> mediumToggle;
  engine::Ref<DifficultyToggleView> hardToggle;
  std::map<StageDifficulty, engine::Ref<DifficultyToggleView>> toggleViews;
  // Listener ids in the order Easy, Medium, Hard; 0 marks an empty slot.
  int subscriptions[3] = {0, 0, 0};
};

} // namespace Marivel::MainMenu
