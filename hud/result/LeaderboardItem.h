#pragma once

#include "battle/stats/BattleStatsInfo.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/BaseTargetViewer.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweener.h"

#include <memory>
#include <string>

namespace Marivel::GUI {

// One row of a result list: the player's letter, name and numbers, counted up by Animate.
class LeaderboardItem : public Common::GUI::BaseTargetViewer<std::shared_ptr<BattleStatsInfo>> {
public:
  struct Parts {
    engine::Text* placeText = nullptr;
    engine::Image* ratingImage = nullptr;
    engine::Text* playerName = nullptr;
    engine::Text* scoreText = nullptr;
    engine::Text* maxComboText = nullptr;
    engine::Text* accuracyText = nullptr;
    engine::Text* levelText = nullptr;
  };
  void SetParts(const Parts& parts);

  // The letter's picture (of the first rating row when the letter has none), the name, and the
  // numbers at 0 until Animate.
  void Show(const std::shared_ptr<BattleStatsInfo>& stats) override;
  // Counts score, accuracy (whole percent, 0 to 100), combo and level up together over
  // `textAnimationTime`; null without statistics.
  platform::tween::SequencePtr Animate();
  // Counts the whole number in `text` (after taking `appendix` off its end) up to `goal` over
  // `time`, writing the number followed by `appendix`.
  static platform::tween::TweenerPtr<float> PlayTextAnimation(engine::Text* text, int goal, float time,
                                                              const std::string& appendix = "");

  float textAnimationTime = 2.0f;

private:
  engine::Ref<engine::Text> placeText;
  engine::Ref<engine::Image> ratingImage;
  engine::Ref<engine::Text> playerName;
  engine::Ref<engine::Text> scoreText;
  engine::Ref<engine::Text> maxComboText;
  engine::Ref<engine::Text> accuracyText;
  engine::Ref<engine::Text> levelText;
};

} // namespace Marivel::GUI
