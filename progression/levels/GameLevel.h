/*
 * Holds a level as public data together with the field list that maps it to JSON. Once the members
 * are filled, GetUniqueRewardsByLetter searches RewardsData and ToString prints a short summary.
 * Nothing here validates values, so a member that is never assigned keeps its default.
 */
#pragma once

#include "foundation/application/ApplicationScenes.h"
#include "foundation/application/SessionParameters.h"
#include "foundation/serialization/JsonField.h"
#include "foundation/tables/QTEType.h"
#include "foundation/tables/RatingLetters.h"
#include "foundation/tables/StageMusicInfo.h"
#include "progression/common/DanceType.h"
#include "progression/levels/AdditionalRewardData.h"
#include "progression/levels/LevelRewardDataJson.h"
#include "progression/levels/RatingDispersion.h"
#include "progression/rewards/RewardData.h"

#include <string>
#include <tuple>
#include <vector>

namespace Marivel {

// One playable level as its level file describes it.
class GameLevel {
public:
  // Lets a derived level be deleted through a GameLevel pointer. Declaring it also suppresses the
  // implicit move operations, so std::move on a level copies its lists and strings.
  virtual ~GameLevel() = default;

  // "Level| Id: {0}, Energy: {1}, QTEType: {2}, Scene: {3}, QTEPath: {4}"
  std::string ToString() const;

  // The rewards of the first entry of the letter, one per reward in order (not merged); empty
  // when the letter has no entry.
  std::vector<RewardData> GetUniqueRewardsByLetter(RatingLetters letter) const;

  // A new member takes part in serialization only once it is listed here as well.
  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(
        Field("Id", &GameLevel::Id), Field("Energy", &GameLevel::Energy),
        Field("LetterToPass", &GameLevel::LetterToPass), Field("Dispersions", &GameLevel::Dispersions),
        Field("RewardsData", &GameLevel::RewardsData), Field("AdditionalRewards", &GameLevel::AdditionalRewards),
        Field("QTEType", &GameLevel::QTEType), Field("DanceType", &GameLevel::DanceType),
        Field("Scene", &GameLevel::Scene), Field("QTEPath", &GameLevel::QTEPath),
        Field("StageMusicInfo", &GameLevel::StageMusicInfo), Field("SessionParameters", &GameLevel::SessionParameters));
  }

  int Id = 0;
  int Energy = 0;
  RatingLetters LetterToPass = RatingLetters::C;
  std::vector<RatingDispersion> Dispersions;
  std::vector<LevelRewardDataJson> RewardsData;
  std::vector<AdditionalRewardData> AdditionalRewards;
  // The type is qualified because the member has the same name and hides it inside the class.
  Marivel::QTEType QTEType = Marivel::QTEType::Bubble;
  Marivel::DanceType DanceType = Marivel::DanceType::RockNRoll;
  Application::ApplicationScenes Scene = Application::ApplicationScenes::ApplicationInstaller;
  std::string QTEPath;
  Data::StageMusicInfo StageMusicInfo;
  Data::SessionParameters SessionParameters;
};

} // namespace Marivel
