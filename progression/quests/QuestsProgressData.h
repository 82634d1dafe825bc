#pragma once

#include "foundation/common/Event.h"
#include "foundation/serialization/JsonField.h"
#include "progression/quests/QuestModel.h"
#include "progression/quests/QuestProgressData.h"

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace Marivel {

// The saved quest progress (user data "QuestsProgressData"): one record per quest id, made on
// its first report, and the daily quests offered in the current period ("PDQI").
class QuestsProgressData {
public:
  using RecordPtr = std::shared_ptr<QuestProgressData>;

  Common::Event<const RecordPtr&> OnNewQuestProgressAddedEvent;
  std::vector<RecordPtr> QuestsProgress;
  std::optional<std::vector<int>> VisibleDailyQuestsIds;

  void AddNewQuestProgress(const QuestModel& quest, int reportsCount, bool done, bool rewarded);
  // Resets the records of daily quests (found by quest id ignoring case); the records stay.
  void ResetDailyQuests();
  static void ResetQuestProgress(QuestProgressData& record);
  // On refresh, offers the valid dailies (the all-dailies quest last); in every case the
  // all-dailies goal becomes the number of other offered dailies.
  void FindQuestsForMainDailyQuest(bool refresh);

  // "QuestsProgress: " + the records joined by one blank.
  std::string ToString() const;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("QuestsProgress", &QuestsProgressData::QuestsProgress),
                           Field("PDQI", &QuestsProgressData::VisibleDailyQuestsIds));
  }
};

} // namespace Marivel
