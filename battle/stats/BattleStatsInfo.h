#pragma once

#include "battle/model/IBattlePlayer.h"
#include "battle/stats/BattleStatsValues.h"
#include "foundation/common/Event.h"
#include "foundation/tables/EventRating.h"
#include "foundation/tables/RatingLetters.h"
#include "progression/levels/RatingDispersion.h"

#include <memory>
#include <vector>

namespace Marivel {

// One player's statistics in a battle: score, counts per rating, maximum combo, accuracy and
// dance HP, with the score fraction and letter derived from the battle's maximum score.
class BattleStatsInfo {
public:
  // The letter is read against `dispersions` (the battle's ordered thresholds); without them
  // every score has no letter.
  explicit BattleStatsInfo(std::shared_ptr<const IBattlePlayer> player,
                           std::shared_ptr<const std::vector<RatingDispersion>> dispersions = nullptr)
      : PlayerAccount(std::move(player)), dispersions(std::move(dispersions)) {}

  float TotalScore() const { return totalScore; }
  // Records the change in ScoreDelta and raises RatingChanged.
  void SetTotalScore(float value);
  float ScoreDelta() const { return scoreDelta; }

  // Score ÷ the battle's maximum score; 0 when the maximum is 0 (a level without scorable events).
  float Rating() const;
  RatingLetters Letter() const;
  int TotalCount() const { return MissesCount + BadsCount + GoodCount + GreatCount + PerfectCount; }
  // Each 0 while nothing was rated.
  float MissesRatio() const { return Ratio(MissesCount); }
  float BadsRatio() const { return Ratio(BadsCount); }
  float GoodRatio() const { return Ratio(GoodCount); }
  float GreatRatio() const { return Ratio(GreatCount); }
  float PerfectRatio() const { return Ratio(PerfectCount); }
  float Accuracy() const { return maximumPoints > 0.0f ? accuracyPoints / maximumPoints : 0.0f; }

  void UpdateMaxCombo(int value);
  void UpdateRatingCount(EventRating rating);
  // Score through the setter, then accuracy, combo and counts to 0; the dance HP stays.
  void Reset();
  void SetValues(const BattleStatsValues& remote);
  void LogStats() const;

  std::shared_ptr<const IBattlePlayer> PlayerAccount;
  int MaxCombo = 0;
  int MissesCount = 0;
  int BadsCount = 0;
  int GoodCount = 0;
  int GreatCount = 0;
  int PerfectCount = 0;
  int CurrentDanceHP = 0;
  int MaxDanceHP = 0;

  Common::Event<> RatingChanged;

private:
  float Ratio(int count) const {
    const int total = TotalCount();
    return total > 0 ? static_cast<float>(count) / static_cast<float>(total) : 0.0f;
  }

  std::shared_ptr<const std::vector<RatingDispersion>> dispersions;
  float totalScore = 0.0f;
  float scoreDelta = 0.0f;
  float accuracyPoints = 0.0f;
  float maximumPoints = 0.0f;
};

} // namespace Marivel
