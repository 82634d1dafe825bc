#pragma once

#include "battle/stats/BattleStatsInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "foundation/tables/RatingLetters.h"
#include "hud/battle/IPostMatchAnimations.h"
#include "hud/battle/IScoreProgressView.h"
#include "platform/tween/Sequence.h"
#include "progression/levels/RatingDispersion.h"

#include <memory>
#include <vector>

namespace Marivel::GUI {

// The score bar: the local player's rating on a slider with one letter divider per threshold of
// the level; at the end it pulses the letter reached. It also plays the single-player post-match
// animation (the pulse).
class ScoreProgressView : public engine::Component, public IScoreProgressView, public IPostMatchAnimations {
public:
  void SetParts(engine::Slider* slider, engine::RectTransform* dividersParent);

  void Show(const std::shared_ptr<BattleStats>& stats) override;
  // Shows the bar for one player's statistics against the given thresholds.
  void Show(const std::shared_ptr<BattleStatsInfo>& stat, std::vector<RatingDispersion> dispersions);
  void Hide() override;
  void OnRatingChanged();
  // Where the slider stands for a rating: divider i at d(i), the last threshold's part of the bar
  // one dispersion wide.
  float GetSliderValue(float normalizedRating) const;
  static float GetSliderValue(const std::vector<RatingDispersion>& dispersions, float segmentsCount, float rating);
  void PlayLetterPulsationSequence(RatingLetters letter, float topScale, float scaleLoopDuration);

  void Play(RatingLetters letter) override {
    PlayLetterPulsationSequence(letter, topLetterScale, letterScaleLoopDuration);
  }
  void PlayMultiplayer(IScoreRowView&) override {}

  const std::vector<engine::Ref<engine::Image>>& Dividers() const { return views; }
  float SegmentsCount() const { return segmentsCount; }
  engine::Slider* BarSlider() const { return slider.Get(); }

  float relativeRightSideOffset = 0.5f;
  float topLetterScale = 1.4f;
  float letterScaleLoopDuration = 1.2f;

protected:
  void OnDestroy() override;

private:
  void Unsubscribe();

  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::RectTransform> dividersParent;
  std::vector<RatingDispersion> ratingDispersions;
  std::vector<engine::Ref<engine::Image>> views;
  float segmentsCount = 0.0f;
  std::shared_ptr<BattleStatsInfo> target;
  engine::Connection ratingChanged;
  platform::tween::SequencePtr letterPulsationSequence;
};

} // namespace Marivel::GUI
