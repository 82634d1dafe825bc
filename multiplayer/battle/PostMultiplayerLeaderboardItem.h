#pragma once

#include "battle/stats/BattleStatsInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hud/result/AccuracyResultsView.h"

#include <memory>
#include <optional>

namespace Marivel::Multiplayer {

// One row of the post-match ranking: place, avatar, name, level, a counting-up score and the
// accuracy block. The ranking spawns one per dancer, best place first.
class PostMultiplayerLeaderboardItem : public engine::Component {
public:
  static void BuildTemplate(engine::GameObject& root);

  void Show(const std::shared_ptr<BattleStatsInfo>& stat);
  void SetOrder(int order);
  // Widens the row by |targetPositionOffset|, puts it at startPositionX and, after tweenDelay,
  // slides it to its place (+ targetPositionOffset / 2) in bodyMoveDuration; a while later the
  // score counts up in textAnimationTime.
  void PlayAppearAnimation(float startPositionX, float targetPositionOffset, float bodyMoveDuration, float tweenDelay,
                           float textAnimationTime);
  void ShowAccuracyInfo(bool value);

  const std::shared_ptr<BattleStatsInfo>& Stat() const { return stat; }
  engine::Text* PlaceText() const { return placeText.Get(); }
  engine::Text* NameText() const { return nameText.Get(); }
  engine::Text* LevelText() const { return levelText.Get(); }
  engine::Text* ScoreText() const { return scoreText.Get(); }
  GUI::AccuracyResultsView* AccuracyBlock() const { return accuracyResultsView.Get(); }

protected:
  void OnDestroy() override;

private:
  std::shared_ptr<BattleStatsInfo> stat;
  std::optional<float> baseWidth;
  engine::Ref<engine::Image> avatarImage;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::Text> scoreText;
  engine::Ref<engine::Text> placeText;
  engine::Ref<GUI::AccuracyResultsView> accuracyResultsView;
};

} // namespace Marivel::Multiplayer
