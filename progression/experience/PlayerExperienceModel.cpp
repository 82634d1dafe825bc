/*
 * Ties the player's level to the player rows and tells the rest of the game when it changes.
 * SetLevel raises the model's own event, then broadcasts LevelUp, then reports newly unlocked
 * modes to analytics. The local AddExperience path writes Level directly and reaches LevelUp
 * through OnExperienceAdded instead. Unlock levels come from a replaceable reader shared by all
 * instances.
 */
#include "progression/experience/PlayerExperienceModel.h"

#include "engine/core/StaticResets.h"
#include "foundation/analytics/ContentUnlockedAnalyticsEvent.h"
#include "foundation/analytics/GameEvents.h"
#include "foundation/events/EventHolder.h"
#include "foundation/tables/ModeUnlockTable.h"
#include "foundation/tables/TDB.h"
#include "progression/leveling/ExperienceTable.h"
#include "progression/leveling/LevelLookup.h"

namespace Marivel {

namespace {

// A missing table and a missing row both give -1, which SetLevel skips as unknown.
int ReadModeUnlockTable(GameMode mode) {
  using Data::TableDatabase::Tables::ModeUnlockTable;
  const auto table = Quorin::TableDatabase::Core::TDB::RuntimeInstance().GetTableDirectly<ModeUnlockTable>();
  const auto row = table != nullptr ? table->GetRecord(mode) : nullptr;
  return row != nullptr ? row->RequiredLevel() : -1;
}

// Holds the shared reader in a function-local static, created on first use. The second static
// registers once a reset that puts the table reader back, so a replacement does not outlive a
// static reset.
PlayerExperienceModel::ModeUnlockLevelReader& Reader() {
  static PlayerExperienceModel::ModeUnlockLevelReader reader = ReadModeUnlockTable;
  static const bool registered = engine::StaticResets::Register("PlayerExperienceModel.ModeUnlockLevelReader",
                                                                [] { reader = ReadModeUnlockTable; });
  (void)registered;
  return reader;
}

} // namespace

std::vector<BaseLevelingUpData> PlayerExperienceModel::GetRecords() const {
  const auto& rows = ExperienceTable::PlayerExperienceLevels();
  return {rows.begin(), rows.end()};
}

int PlayerExperienceModel::GetCurrentLevelExperience() const {
  const auto* row = ExperienceTable::GetPlayerExperienceLevel(Level);
  return row != nullptr ? row->RequiredExperience : -1;
}

int PlayerExperienceModel::GetNextLevelExperience() const {
  const auto* row = ExperienceTable::GetPlayerExperienceLevel(Level + 1);
  return row != nullptr ? row->RequiredExperience : -1;
}

// AddExperience has already stored the new level when it calls this, so Level is the level
// reached.
void PlayerExperienceModel::OnExperienceAdded(const BaseLevelingUpData& /*row*/) {
  Common::EventsSystem::EventHolder<GameEvents>::Dispatcher().Broadcast(GameEvents::LevelUp, Level);
}

void PlayerExperienceModel::SetLevel(int level) {
  // Saved first because the base call overwrites Level, and both the change test and the unlock
  // test need the old value.
  const int oldLevel = Level;
  BaseExperienceModel::SetLevel(level);
  if (oldLevel == level) {
    return;
  }
  Common::EventsSystem::EventHolder<GameEvents>::Dispatcher().Broadcast(GameEvents::LevelUp, level);
  for (const GameMode mode : {GameMode::DanceValley, GameMode::Multiplayer}) {
    const int unlockLevel = ModeUnlockLevel(mode);
    // Holds only when this change crosses the unlock level. With an unlock at 5, going from 4 to 7
    // reports the mode, while 5 to 7 or a drop from 7 to 4 does not.
    if (unlockLevel >= 0 && oldLevel < unlockLevel && unlockLevel <= level) {
      Analytics::ContentUnlockedAnalyticsEvent(Analytics::ContentType::Mode, std::string(Common::EnumName(mode)))
          .Send();
    }
  }
}

int PlayerExperienceModel::GetLevelByExperience(int experience) const {
  return LevelLookup::GetClosestLevelAtOrBelow(ExperienceTable::PlayerExperienceLevels(), experience,
                                               "PlayerExperienceModel");
}

void PlayerExperienceModel::SetModeUnlockLevelReader(ModeUnlockLevelReader reader) {
  // An empty function restores the table reader, since calling an empty std::function would throw.
  Reader() = reader ? std::move(reader) : ModeUnlockLevelReader(ReadModeUnlockTable);
}

int PlayerExperienceModel::ModeUnlockLevel(GameMode mode) { return Reader()(mode); }

} // namespace Marivel
