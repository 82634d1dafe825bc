#pragma once

#include "progression/quests/QuestModel.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Marivel {

// The quest definitions of the title file "Quests", filled once at login. Main thread only.
class QuestsDatabase {
public:
  using QuestPtr = std::shared_ptr<QuestModel>;

  QuestsDatabase() = delete;

  static const std::vector<QuestPtr>& Quests();
  // Stores and logs every quest.
  static void SetQuests(std::vector<QuestPtr> quests);
  static QuestPtr GetQuestById(int id);
  // Ignoring letter case.
  static QuestPtr GetQuestByQuestId(std::string_view questId);
  static QuestPtr GetQuestByName(QuestsNames questName);
  static std::vector<QuestPtr> GetQuestsOfType(Data::TableDatabase::Records::QuestType questType);
};

} // namespace Marivel
