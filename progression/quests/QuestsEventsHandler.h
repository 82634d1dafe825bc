#pragma once

#include "foundation/analytics/GameEvents.h"
#include "foundation/events/Callback.h"
#include "foundation/tables/QTEType.h"
#include "progression/common/ResourceType.h"

#include <string>
#include <vector>

namespace Marivel {

class QuestsManager;

// Turns the game's progress events into one report per quest counter they advance.
class QuestsEventsHandler {
public:
  explicit QuestsEventsHandler(QuestsManager& manager);
  QuestsEventsHandler(const QuestsEventsHandler&) = delete;
  QuestsEventsHandler& operator=(const QuestsEventsHandler&) = delete;
  virtual ~QuestsEventsHandler();

  // Removes the listeners; safe to call twice.
  virtual void Dispose();

private:
  // Adds or removes the thirteen listeners, in one order for both.
  template <typename Apply>
  void ForEachListener(Apply&& apply);

  void OnQuestRewarded(const std::string& questId);
  void OnBoughtSomething(const std::string& itemId, const int& price, const ResourceType& currency);
  void OnEquippedItem(const std::string& itemId);
  void OnCollectExp(const int& amount);
  void OnEnergyLimitChanged(const std::vector<int>& limits);
  void OnLevelComplete(const int& levelId, const QTEType& qteType);
  void OnLevelUpCharacter(const int& level);
  void OnLevelUpPersonnel();
  void OnLevelUpAbility();
  void OnMultiplayerLevelComplete(const int& place);
  void OnSkillAttributeChanged(const int& value);
  void OnTechniqueAttributeChanged(const int& value);
  void OnSMarkGot();

  QuestsManager& manager;
  bool listening = false;
};

} // namespace Marivel
