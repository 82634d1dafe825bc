#pragma once

#include "battle/stats/BattleStatsInfo.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "foundation/tables/RatingLetters.h"
#include "hud/battle/IScoreProgressView.h"
#include "hud/widgets/RatingViewDivider.h"
#include "platform/tween/Sequence.h"
#include "progression/levels/RatingDispersion.h"

#include <memory>
#include <vector>

namespace Marivel::GUI {

// The score bar: the local player's rating on a slider with one letter divider per threshold of
// the level; at the end it pulses the letter reached.
class ScoreProgressView : public engine::Component, public IScoreProgressView {
public:
  void SetParts(engine::Slider* slider, engine::RectTransform* dividersParent);
  // The effect along the bar, played while the score grows; optional.
  void SetBarEffect(engine::ParticleSystem* effect) { barEffect = effect; }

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

  const std::vector<engine::Ref<RatingViewDivider>>& Dividers() const { return views; }
  float SegmentsCount() const { return segmentsCount; }
  engine::Slider* BarSlider() const { return slider.Get(); }

  float relativeRightSideOffset = 0.5f;

protected:
  void OnDestroy() override;

private:
  void Unsubscribe();

  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::RectTransform> dividersParent;
  engine::Ref<engine::ParticleSystem> barEffect;
  std::vector<RatingDispersion> ratingDispersions;
  std::vector<engine::Ref<RatingViewDivider>> views;
  float segmentsCount = 0.0f;
  std::shared_ptr<BattleStatsInfo> target;
  engine::Connection ratingChanged;
  platform::tween::SequencePtr letterPulsationSequence;
};

} // namespace Marivel::GUI
