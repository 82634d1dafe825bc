/*
 * Counts combo steps in the dancer's model and finds the table row that a level has reached. The
 * member lookups go through a one-row cache, which AddCombo and ResetCombo clear, while the static
 * ones scan the table on each call. Only the master account's combo reaches the display.
 */
#include "battle/combo/ComboManager.h"

#include "battle/combo/EventComboViewData.h"
#include "battle/model/MasterAccount.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/tables/TDB.h"
#include "foundation/ui/IDisplayer.h"

namespace Marivel {
namespace {

using Common::Container::ContainerManager;
using Common::GUI::IDisplayer;
using Data::TableDatabase::Records::EventComboRecord;

std::shared_ptr<IDisplayer> Displayer() { return ContainerManager::Find<IDisplayer>(); }

} // namespace

void ComboManager::AddCombo(CharacterModel& characterModel) {
  Forget();
  ++characterModel.ComboLevel;
}

void ComboManager::ResetCombo(CharacterModel& characterModel) {
  Forget();
  characterModel.ComboLevel = 0;
  if (IsMasterAccount(characterModel.PlayerId)) {
    if (const auto displayer = Displayer()) {
      // Names the same view-data type that ShowCombo passes to Display.
      displayer->Hide(std::type_index(typeid(EventComboViewData)));
    }
  }
}

ComboManager::RecordPtr ComboManager::GetComboRecord(int level) {
  // The flag is needed because null is a valid remembered answer, for a level that no row covers.
  if (hasRemembered && rememberedLevel == level) {
    return remembered;
  }
  remembered = GetComboRecordStatic(level);
  rememberedLevel = level;
  hasRemembered = true;
  return remembered;
}

float ComboManager::GetComboMultiplier(int level) {
  const auto record = GetComboRecord(level);
  // With no matching row the multiplier is the neutral 1.
  return record != nullptr ? record->ComboMultiplier() : 1.0f;
}

ComboManager::RecordPtr ComboManager::GetComboRecordStatic(int level) {
  const auto table = Quorin::TableDatabase::Core::TDB::RuntimeInstance().GetTable<EventComboRecord>();
  RecordPtr found;
  if (table != nullptr) {
    // The scan runs to the end because a later match replaces an earlier one. With rows 5, 10 and
    // 20, level 12 yields row 10; were row 5 listed after row 10, it would win.
    for (const auto& row : table->Records()) {
      if (row != nullptr && row->ComboLevel() <= level) {
        found = row;
      }
    }
  }
  return found;
}

float ComboManager::GetComboMultiplierStatic(int level) {
  const auto record = GetComboRecordStatic(level);
  return record != nullptr ? record->ComboMultiplier() : 1.0f;
}

bool ComboManager::CheckComboLevel(int level) { return GetComboRecordStatic(level) != nullptr; }

void ComboManager::ShowCombo(const CharacterModel& characterModel, float multiplier, int particlesIndex) {
  if (!IsMasterAccount(characterModel.PlayerId)) {
    return;
  }
  if (const auto displayer = Displayer()) {
    displayer->Display(EventComboViewData{characterModel.ComboLevel, multiplier, particlesIndex});
  }
}

} // namespace Marivel
