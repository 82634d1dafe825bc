/*
 * Keeps the leveling data in a single static object and answers lookups from it. Setters replace
 * one part whole; getters return references to the parts, and row lookups return pointers into
 * them. A reference stays valid when its part is replaced and then shows the new data, but a row
 * pointer must not be kept across a replacement.
 */
#include "progression/leveling/ExperienceTable.h"

#include "engine/core/Debug.h"
#include "engine/core/StaticResets.h"
#include "progression/leveling/LevelLookup.h"

#include <utility>

namespace Marivel {

namespace {

struct TableState {
  LevelingTable characterLevelingTable;
  LevelingTable personnelLevelingTable;
  std::vector<LevelingUpData> playerExperienceLevels;
  Qualifications::QualificationsManager qualificationsManager;
  std::vector<BaseLevelingUpData> abilityLevels;
  std::vector<CharacterShardsLevelLimit> characterShardsLevelLimits;
};

// Created on first use; the second static makes the reset register only once. The reset assigns an
// empty TableState into the same object, so references from the getters stay bound and read empty,
// while row pointers become invalid.
TableState& State() {
  static TableState state;
  static const bool registered = engine::StaticResets::Register("ExperienceTable", [] { State() = TableState{}; });
  (void)registered;
  return state;
}

// Row needs a ToString that returns a string; each row becomes its own log entry, and an empty
// list logs only the operation.
template <typename Row>
void LogRows(const std::string& operation, const std::vector<Row>& rows) {
  engine::Debug::Log("[ExperienceTable] " + operation);
  for (const auto& row : rows) {
    engine::Debug::Log(row.ToString());
  }
}

} // namespace

const LevelingTable& ExperienceTable::CharacterLevelingTable() { return State().characterLevelingTable; }
const LevelingTable& ExperienceTable::PersonnelLevelingTable() { return State().personnelLevelingTable; }
const std::vector<LevelingUpData>& ExperienceTable::PlayerExperienceLevels() { return State().playerExperienceLevels; }
const Qualifications::QualificationsManager& ExperienceTable::QualificationsManager() {
  return State().qualificationsManager;
}
const std::vector<BaseLevelingUpData>& ExperienceTable::AbilityLevels() { return State().abilityLevels; }
const std::vector<CharacterShardsLevelLimit>& ExperienceTable::CharacterShardsLevelLimits() {
  return State().characterShardsLevelLimits;
}

void ExperienceTable::SetCharacterLevelingTable(LevelingTable table) {
  State().characterLevelingTable = std::move(table);
}
void ExperienceTable::SetPersonnelLevelingTable(LevelingTable table) {
  State().personnelLevelingTable = std::move(table);
}
void ExperienceTable::SetCharacterShardsLevelLimits(std::vector<CharacterShardsLevelLimit> limits) {
  State().characterShardsLevelLimits = std::move(limits);
}

void ExperienceTable::SetCharactersLevelingTable(LevelingTable table) {
  State().characterLevelingTable = std::move(table);
  engine::Debug::Log("[ExperienceTable] SetCharacterExperienceLevels");
  // Reads the stored table, because the parameter has been moved from. The other logging setters
  // do the same.
  engine::Debug::Log(State().characterLevelingTable.ToString());
}

void ExperienceTable::SetPersonnelLevelsTable(LevelingTable table) {
  State().personnelLevelingTable = std::move(table);
  engine::Debug::Log("[ExperienceTable] SetPersonnelLevels");
  engine::Debug::Log(State().personnelLevelingTable.ToString());
}

void ExperienceTable::SetPlayerExperienceLevels(std::vector<LevelingUpData> levels) {
  State().playerExperienceLevels = std::move(levels);
  LogRows("SetPlayerExperienceLevels", State().playerExperienceLevels);
}

void ExperienceTable::SetAbilityLevels(std::vector<BaseLevelingUpData> levels) {
  State().abilityLevels = std::move(levels);
  LogRows("SetAbilityLevels", State().abilityLevels);
}

void ExperienceTable::SetQualificationsManager(Qualifications::QualificationsManager manager) {
  State().qualificationsManager = std::move(manager);
  engine::Debug::Log("[ExperienceTable] SetQualificationsManager");
  engine::Debug::Log(State().qualificationsManager.ToString());
}

const LevelingUpData* ExperienceTable::GetPlayerExperienceLevel(int id) {
  return LevelLookup::FindRow(State().playerExperienceLevels, id);
}

const LevelingUpData* ExperienceTable::GetPersonnelLevelingUpData(int rarity, int level) {
  // The table takes level before rarity, the reverse of this method's parameters. Both are ints,
  // so the compiler would not notice a swap.
  return State().personnelLevelingTable.GetLevelingUpDataForLevel(level, rarity);
}

const LevelingUpData* ExperienceTable::GetCharacterExperienceLevel(int id, int rarity) {
  return State().characterLevelingTable.GetLevelingUpDataForLevel(id, rarity);
}

// Needs an exact match and doesn't fall back to a nearby level: with the single limit {ShardsLevel
// 2, RequiredExperienceLevel 10}, target 2 answers 10 and target 3 answers -1.
int ExperienceTable::GetMinExperienceLevelForShardsLevel(int targetShardsLevel) {
  for (const auto& limit : State().characterShardsLevelLimits) {
    if (limit.ShardsLevel == targetShardsLevel) {
      return limit.RequiredExperienceLevel;
    }
  }
  return -1;
}

} // namespace Marivel
