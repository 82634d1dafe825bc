#pragma once

#include "foundation/container/IContainerItem.h"
#include "foundation/tables/QuestType.h"
#include "progression/quests/IQuestsBackend.h"
#include "progression/quests/QuestsProgressData.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Marivel {

class QuestsEventsHandler;

// The quest service: keeps the progress record, counts reports from game events, answers the
// active quests and completes quests on the backend. Registered in the ContainerManager.
class QuestsManager : public Common::Container::IContainerItem {
public:
  using QuestPtr = std::shared_ptr<QuestModel>;
  using RecordPtr = QuestsProgressData::RecordPtr;

  explicit QuestsManager(std::shared_ptr<IQuestsBackend> backend);
  ~QuestsManager() override;
  QuestsManager(const QuestsManager&) = delete;
  QuestsManager& operator=(const QuestsManager&) = delete;

  std::type_index ItemType() const override { return typeid(QuestsManager); }
  void Dispose() override;

  void SetQuestsProgressData(std::shared_ptr<QuestsProgressData> record);
  const std::shared_ptr<QuestsProgressData>& GetQuestsProgressData() const { return progress; }

  // From now on the active quests are worked out again on every read.
  void UpdateActiveQuests();
  std::vector<QuestPtr> RequestActiveQuests() const;
  RecordPtr RequestQuestProgressData(const std::string& questId) const;
  // Active quests of the type whose progress is done (an active quest is not rewarded yet).
  int GetAmountOfCompletedQuestsOfType(Data::TableDatabase::Records::QuestType type) const;

  void ReportProgress(QuestsNames questName, int progress);
  void ReportProgress(const std::string& questId, int progress);
  void ReportProgress(const QuestPtr& quest, int progress);

  void ReportReward(QuestsNames questName, const std::function<void()>& onComplete);
  void ReportReward(const std::string& questId, const std::function<void()>& onComplete);
  void ReportReward(const QuestPtr& quest, const std::function<void()>& onComplete);

  void CompleteQuest(int id, std::function<void()> callback);
  // Marks the quests rewarded at once (so they cannot be claimed twice) and hands them to the
  // backend; a failed call makes them claimable again and runs `onFailure`.
  void CompleteQuests(const std::vector<int>& ids, std::function<void()> callback,
                      std::function<void()> onFailure = nullptr);

  void ResetDailyQuests();
  std::vector<RecordPtr> GetDailyQuests() const;

private:
  bool IsActive(const QuestModel& quest) const;
  QuestPtr FirstActive(const std::function<bool(const QuestModel&)>& match) const;

  std::shared_ptr<IQuestsBackend> backend;
  std::unique_ptr<QuestsEventsHandler> eventsHandler;
  std::shared_ptr<QuestsProgressData> progress = std::make_shared<QuestsProgressData>();
  bool activeQuestsInstalled = false;
};

} // namespace Marivel
