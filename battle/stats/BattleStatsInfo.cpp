/*
 * Keeps one player's running totals and derives the score fraction and letter from them on
 * request. Local play feeds it pass by pass through UpdateRatingCount and UpdateMaxCombo, while
 * SetValues overwrites the totals with reported ones. Score writes go through SetTotalScore, which
 * also raises RatingChanged.
 */
#include "battle/stats/BattleStatsInfo.h"

#include "battle/helpers/StarRatingHelper.h"
#include "battle/stats/BattleStats.h"
#include "engine/core/Debug.h"

#include <cstdio>
#include <string>

namespace Marivel {

void BattleStatsInfo::SetTotalScore(float value) {
  // The difference has to be taken before the old score is overwritten: going from 100 to 250
  // leaves a delta of 150. The event comes last, so handlers read the new score and delta.
  scoreDelta = value - totalScore;
  totalScore = value;
  RatingChanged.Invoke();
}

float BattleStatsInfo::Rating() const {
  const float maxScore = BattleStats::MaxScore();
  return maxScore != 0.0f ? totalScore / maxScore : 0.0f;
}

RatingLetters BattleStatsInfo::Letter() const {
  return dispersions != nullptr ? Helpers::StarRatingHelper::GetRating(Rating(), *dispersions) : RatingLetters{};
}

void BattleStatsInfo::UpdateMaxCombo(int value) {
  if (value > MaxCombo) {
    MaxCombo = value;
  }
}

void BattleStatsInfo::UpdateRatingCount(EventRating rating) {
  // Every pass adds 3 possible points, whatever its rating. A Perfect, a Good and a Miss earn 3 +
  // 1 + 0 of 9, an accuracy of about 0.44.
  maximumPoints += 3.0f;
  switch (rating) {
  case EventRating::Miss: ++MissesCount; break;
  case EventRating::Bad:
    ++BadsCount;
    accuracyPoints += 1.0f;
    break;
  case EventRating::Good:
    ++GoodCount;
    accuracyPoints += 1.0f;
    break;
  case EventRating::Great:
    ++GreatCount;
    accuracyPoints += 2.0f;
    break;
  case EventRating::Perfect:
    ++PerfectCount;
    accuracyPoints += 3.0f;
    break;
  }
}

void BattleStatsInfo::Reset() {
  SetTotalScore(0.0f);
  accuracyPoints = 0.0f;
  maximumPoints = 0.0f;
  MaxCombo = 0;
  MissesCount = 0;
  BadsCount = 0;
  GoodCount = 0;
  GreatCount = 0;
  PerfectCount = 0;
}

void BattleStatsInfo::SetValues(const BattleStatsValues& remote) {
  MaxCombo = remote.MaxCombo;
  SetTotalScore(remote.Score);
  MissesCount = remote.MissesCount;
  BadsCount = remote.BadsCount;
  GoodCount = remote.GoodCount;
  GreatCount = remote.GreatCount;
  PerfectCount = remote.PerfectCount;
}

void BattleStatsInfo::LogStats() const {
  const auto percent = [](float ratio) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(ratio * 100.0f));
    return std::string(text);
  };
  const std::string name = PlayerAccount != nullptr ? PlayerAccount->PlayerName() : std::string();
  engine::Debug::Log(name + ":\n" + percent(MissesRatio()) + "% Misses;\n" + percent(GoodRatio()) + "% Goods;\n" +
                     percent(GreatRatio()) + "% Greats;\n" + percent(PerfectRatio()) + "% Perfects;\n");
}

} // namespace Marivel
