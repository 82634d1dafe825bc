/*
 * Listens on the game event bus and translates each event into ReportProgress calls on the quest
 * manager, with an amount of 1 per counter. Thresholds on the event's values are checked here,
 * while counting towards a goal happens in the manager, which drops a report when no active quest
 * uses that counter. The handler holds only a reference to the manager, so it must be disposed
 * before the manager goes away.
 */
#include "progression/quests/QuestsEventsHandler.h"

#include "foundation/events/EventHolder.h"
#include "progression/chapters/LevelsDatabase.h"
#include "progression/chapters/LevelsUtils.h"
#include "progression/quests/QuestsDatabase.h"
#include "progression/quests/QuestsManager.h"

namespace Marivel {

namespace {

using Common::EventsSystem::Callback;

auto& Bus() { return Common::EventsSystem::EventHolder<GameEvents>::Dispatcher(); }

} // namespace

// Being the single list of event and method pairs, it keeps adding and removing in step: a new
// listener entered here is also removed by Dispose. The callbacks are built anew on each pass, so
// removal passes a different object bound to the same handler and method.
template <typename Apply>
void QuestsEventsHandler::ForEachListener(Apply&& apply) {
  using H = QuestsEventsHandler;
  auto* self = this;
  apply(GameEvents::QuestRewarded, Callback<std::string>::Bind(self, &H::OnQuestRewarded));
  apply(GameEvents::BoughtSomething, Callback<std::string, int, ResourceType>::Bind(self, &H::OnBoughtSomething));
  apply(GameEvents::EquippedItem, Callback<std::string>::Bind(self, &H::OnEquippedItem));
  apply(GameEvents::CollectExp, Callback<int>::Bind(self, &H::OnCollectExp));
  apply(GameEvents::EnergyLimitChanged, Callback<std::vector<int>>::Bind(self, &H::OnEnergyLimitChanged));
  apply(GameEvents::LevelComplete, Callback<int, QTEType>::Bind(self, &H::OnLevelComplete));
  apply(GameEvents::LevelUpCharacter, Callback<int>::Bind(self, &H::OnLevelUpCharacter));
  apply(GameEvents::LevelUpPersonnel, Callback<>::Bind(self, &H::OnLevelUpPersonnel));
  apply(GameEvents::LevelUpAbility, Callback<>::Bind(self, &H::OnLevelUpAbility));
  apply(GameEvents::MultiplayerLevelComplete, Callback<int>::Bind(self, &H::OnMultiplayerLevelComplete));
  apply(GameEvents::SkillAttributeChanged, Callback<int>::Bind(self, &H::OnSkillAttributeChanged));
  apply(GameEvents::TechniqueAttributeChanged, Callback<int>::Bind(self, &H::OnTechniqueAttributeChanged));
  apply(GameEvents::SMarkGot, Callback<>::Bind(self, &H::OnSMarkGot));
}

QuestsEventsHandler::QuestsEventsHandler(QuestsManager& questsManager) : manager(questsManager) {
  ForEachListener([](GameEvents event, const auto& callback) { Bus().AddListener(event, callback); });
  listening = true;
}

QuestsEventsHandler::~QuestsEventsHandler() { Dispose(); }

void QuestsEventsHandler::Dispose() {
  if (!listening) {
    return;
  }
  // Cleared before the removal, so a repeated call, such as the destructor after an explicit
  // Dispose, returns early.
  listening = false;
  ForEachListener([](GameEvents event, const auto& callback) { Bus().RemoveListener(event, callback); });
}

void QuestsEventsHandler::OnQuestRewarded(const std::string& questId) {
  const auto quest = QuestsDatabase::GetQuestByQuestId(questId);
  // An id without a definition is ignored, and rewards of other quest types do not advance the
  // all-dailies counter.
  if (quest != nullptr && quest->QuestType == Data::TableDatabase::Records::QuestType::Daily) {
    manager.ReportProgress(QuestsNames::DailyFinishAllDaily, 1);
  }
}

void QuestsEventsHandler::OnBoughtSomething(const std::string& /*itemId*/, const int& price,
                                            const ResourceType& currency) {
  manager.ReportProgress(QuestsNames::DailyBuySomething2, 1);
  manager.ReportProgress(QuestsNames::BuySomething, 1);
  // Both the price and the currency must fit: a purchase for 1000 SC makes three reports, one for
  // 999 SC or for 1000 of another currency makes two.
  if (price >= 1000 && currency == ResourceType::SC) {
    manager.ReportProgress(QuestsNames::BuySomething1000, 1);
  }
}

void QuestsEventsHandler::OnEquippedItem(const std::string& /*itemId*/) {
  manager.ReportProgress(QuestsNames::DailyEquipItem1, 1);
}

void QuestsEventsHandler::OnCollectExp(const int& amount) {
  // The amount of this single event is tested, not a running total: 80 reports both counters, 30
  // only the first, and three gains of 10 report nothing.
  if (amount >= 25) {
    manager.ReportProgress(QuestsNames::CollectExp25, 1);
    if (amount >= 75) {
      manager.ReportProgress(QuestsNames::CollectExp75, 1);
    }
  }
}

void QuestsEventsHandler::OnEnergyLimitChanged(const std::vector<int>& limits) {
  for (const int limit : limits) {
    if (limit >= 150) {
      manager.ReportProgress(QuestsNames::UpgradeEnergyLimiter150, 1);
      // One report per event is enough, so limits of 150 and 200 together still count once.
      return;
    }
  }
}

void QuestsEventsHandler::OnLevelComplete(const int& levelId, const QTEType& qteType) {
  const Chapter* chapter = LevelsDatabase::GetChapterByLevelId(levelId);
  // Stands in for the level list when the level belongs to no chapter; it is a named local because
  // ids refers to it for the rest of the method.
  const std::vector<int> empty;
  const auto& ids = chapter != nullptr ? chapter->LevelsIds : empty;
  // Positions count from zero within the level's own chapter, so isAt(3) asks for the fourth
  // level. The size check comes first, so a short or empty list gives false.
  const auto isAt = [&ids, levelId](std::size_t position) { return ids.size() > position && ids[position] == levelId; };
  if (isAt(0)) {
    manager.ReportProgress(QuestsNames::CompleteLevel1, 1);
  }
  if (isAt(3)) {
    manager.ReportProgress(QuestsNames::CompleteLevel4, 1);
  }
  const GameMode mode = chapter != nullptr ? chapter->GameMode : GameMode::None;
  // One completion advances both counters of its mode; other modes, and levels without a chapter,
  // advance neither pair.
  if (mode == GameMode::Story) {
    manager.ReportProgress(QuestsNames::DailyCompleteStoryLevel5, 1);
    manager.ReportProgress(QuestsNames::DailyCompleteStoryLevel, 1);
  } else if (mode == GameMode::DanceValley) {
    manager.ReportProgress(QuestsNames::DailyCompleteDVLevel5, 1);
    manager.ReportProgress(QuestsNames::DailyCompleteDVLevel, 1);
  }
  // Checked apart from the mode, so a heroic story level reports the two story counters and this
  // one.
  if (LevelsUtils::IsHeroic(levelId)) {
    manager.ReportProgress(QuestsNames::DailyCompleteHeroicLevel5, 1);
  }
  if (isAt(5)) {
    manager.ReportProgress(QuestsNames::CompleteLevel6, 1);
  }
  if (qteType == QTEType::Waterfall) {
    manager.ReportProgress(QuestsNames::WaterfallPlayed, 1);
  }
}

void QuestsEventsHandler::OnLevelUpCharacter(const int& level) {
  // Uses at least rather than equal, so a character whose first reported level is 3 is credited
  // for level 2 as well. Reports repeated at higher levels are ignored once the quest is done.
  if (level >= 2) {
    manager.ReportProgress(QuestsNames::LevelUpLevel2, 1);
  }
  if (level >= 3) {
    manager.ReportProgress(QuestsNames::LevelUpLevel3, 1);
  }
  manager.ReportProgress(QuestsNames::DailyLevelUpCharacter2, 1);
}

void QuestsEventsHandler::OnLevelUpPersonnel() { manager.ReportProgress(QuestsNames::DailyLevelUpPersonnel, 1); }

void QuestsEventsHandler::OnLevelUpAbility() { manager.ReportProgress(QuestsNames::DailyLevelUpAbility, 1); }

void QuestsEventsHandler::OnMultiplayerLevelComplete(const int& place) {
  manager.ReportProgress(QuestsNames::FirstMultiplayerDance, 1);
  manager.ReportProgress(QuestsNames::DailyMultiplayerDance, 1);
  // The two counters above advance for any place; this one needs first place.
  if (place == 1) {
    manager.ReportProgress(QuestsNames::MultiplayerFirstPlace, 1);
  }
}

void QuestsEventsHandler::OnSkillAttributeChanged(const int& value) {
  // Tests the value reached, not the number of upgrades: a change to 2 reports nothing, a change
  // to 3 or more reports once.
  if (value >= 3) {
    manager.ReportProgress(QuestsNames::UpgradeSkillAttribute3, 1);
  }
}

void QuestsEventsHandler::OnTechniqueAttributeChanged(const int& value) {
  if (value >= 7) {
    manager.ReportProgress(QuestsNames::UpgradeTechniqueAttribute7, 1);
  }
}

void QuestsEventsHandler::OnSMarkGot() {
  // All three counters get the same single step; how many marks each needs comes from its quest's
  // goal.
  manager.ReportProgress(QuestsNames::ScoreSMarks, 1);
  manager.ReportProgress(QuestsNames::ScoreSMarks3, 1);
  manager.ReportProgress(QuestsNames::ScoreSMarks5, 1);
}

} // namespace Marivel
