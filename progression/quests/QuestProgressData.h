/*
 * Keeps the counter and the two state flags of one quest. A record moves from counting to Done to
 * Rewarded, and a reset takes it back to the start.
 */
#pragma once

#include "foundation/serialization/JsonField.h"

#include <string>
#include <tuple>

namespace Marivel {

// Progress of one quest, as saved ("Id", "GR", "RC", "D", "R").
struct QuestProgressData {
  QuestProgressData() = default;
  QuestProgressData(std::string questId, int goalReports, int reportsCount, bool done, bool rewarded)
      : QuestId(std::move(questId)), GoalReports(goalReports), ReportsCount(reportsCount), Done(done),
        Rewarded(rewarded) {}

  std::string QuestId;
  // A copy of the quest's goal, so a later change to the definition reaches this record only
  // through SetGoalReports.
  int GoalReports = 0;
  // May end above the goal: with goal 3 and count 2, a report of 5 leaves 7.
  int ReportsCount = 0;
  bool Done = false;
  bool Rewarded = false;

  bool IsDoneAndNotRewarded() const { return Done && !Rewarded; }
  // Done is not worked out again here; the next counted report compares against the new goal.
  void SetGoalReports(int value) { GoalReports = value; }

  // "QuestId: {0}, GoalReports: {1}, ReportsCount: {2}, Done: {3}, Rewarded: {4}"
  std::string ToString() const {
    return "QuestId: " + QuestId + ", GoalReports: " + std::to_string(GoalReports) +
           ", ReportsCount: " + std::to_string(ReportsCount) + ", Done: " + (Done ? "True" : "False") +
           ", Rewarded: " + (Rewarded ? "True" : "False");
  }

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    using Q = QuestProgressData;
    return std::make_tuple(Field("Id", &Q::QuestId), Field("GR", &Q::GoalReports), Field("RC", &Q::ReportsCount),
                           Field("D", &Q::Done), Field("R", &Q::Rewarded));
  }
};

} // namespace Marivel
