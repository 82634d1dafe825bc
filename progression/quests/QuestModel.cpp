/*
 * Decides whether a quest is open to the player, passes its completion to the quests service and
 * formats it as text. Validity is not stored: each IsValid call asks QuestConditions again, so the
 * answer can change as the player levels up.
 */
#include "progression/quests/QuestModel.h"

#include "engine/core/Check.h"
#include "engine/core/Debug.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/extensions/CollectionExtensions.h"
#include "progression/common/FloatText.h"
#include "progression/quests/QuestConditions.h"
#include "progression/quests/QuestsManager.h"

namespace Marivel {

bool QuestModel::IsValid() const {
  const auto& conditions = QuestConditions::Current();
  // An absent list and an empty one both mean no requirement; otherwise one locked mode is enough
  // to refuse the quest.
  if (GameModesToUnlock.has_value()) {
    for (const GameMode mode : *GameModesToUnlock) {
      if (!conditions.IsModeUnlocked(mode)) {
        return false;
      }
    }
  }
  // With tutorials off the list is ignored, so unfinished steps do not hold the quest back.
  if (TutorialsToUnlock.has_value() && conditions.TutorialsEnabled()) {
    for (const int id : *TutorialsToUnlock) {
      if (!conditions.IsTutorialCompleted(id)) {
        return false;
      }
    }
  }
  const int level = conditions.PlayerLevel();
  // Both ends count: limits 5 and 10 accept levels 5 and 10 but not 4 or 11.
  return MinLevel <= level && level <= MaxLevel;
}

void QuestModel::CompleteQuest(std::function<void()> callback) const {
  const auto manager = Common::Container::ContainerManager::Get<QuestsManager>();
  // Without the service the method ends here and the callback is not run.
  CHECK_OR_RETURN_MSG(manager != nullptr, void(), "QuestModel.CompleteQuest: no quests service");
  manager->CompleteQuest(Id, std::move(callback));
}

std::string QuestModel::ToString() const {
  using Common::Extensions::CollectionExtensions;
  // A list that is absent prints as empty text, since an empty optional must not be dereferenced.
  return "Id: " + std::to_string(Id) + " QuestId: " + QuestId + ", DisplayName: " + DisplayName +
         ", QuestType: " + Common::EnumName(QuestType) + ". QuestName: " + Common::EnumName(QuestName) +
         ", Description: " + Description + ", MinLevel: " + std::to_string(MinLevel) +
         ", MaxLevel: " + std::to_string(MaxLevel) + ", Duration: " + FloatText(Duration) +
         ", GoalReports: " + std::to_string(GoalReports) + ", IconAddressable: " + IconAddressable +
         ", TutorialsToUnlock: " +
         (TutorialsToUnlock ? CollectionExtensions::ToStringWithSeparator(*TutorialsToUnlock, " ") : "") +
         ", GameModesToUnlock: " +
         (GameModesToUnlock ? CollectionExtensions::ToStringWithSeparator(*GameModesToUnlock, " ") : "");
}

} // namespace Marivel
