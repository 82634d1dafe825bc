#pragma once

#include "battle/qte/EventModel.h"
#include "engine/core/LifeToken.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "foundation/tables/RatingLetters.h"
#include "foundation/ui/BaseTargetViewer.h"
#include "platform/tween/Tween.h"
#include "progression/dancers/Character.h"
#include "progression/levels/GameLevel.h"
#include "progression/levels/RatingDispersion.h"

#include <memory>
#include <optional>
#include <vector>

namespace Marivel {

// The bar of the team selection that tells which letter the chosen dancers can be expected to
// reach on the selected level: the best score with their attributes against the best without,
// scaled and placed among the level's letter thresholds. Below the letter to pass the fill pulses
// and offers a trip to the character menu.
class ScoreProjectionView : public Common::GUI::BaseTargetViewer<int> {
public:
  static ScoreProjectionView* Build(engine::GameObject& parent, const std::string& name, engine::Vector2 position);

  struct Projection {
    float value = 0.0f;
    RatingLetters currentLetter = RatingLetters::C;
    RatingLetters nextLetter = RatingLetters::C;
  };
  // Where r stands among the thresholds (in letter order, at least one): the slider's value
  // (not clamped) and the letters either side.
  static Projection Project(const std::vector<RatingDispersion>& thresholds, float r, float relativeRightSideOffset);
  // The level's thresholds by letter (C, B, A, S), equal entries once.
  static std::vector<RatingDispersion> OrderedDispersions(const std::vector<RatingDispersion>& dispersions);
  // bestWithTeam × multiplier / best; 0 when there is no best score (an empty or unscored level).
  static float Ratio(float best, float bestWithTeam, float maxScoreMultiplier);

  float relativeRightSideOffset = 0.5f;
  float maxScoreMultiplier = 0.7f;
  engine::Color sufficientColor{0.45f, 0.95f, 0.85f, 1.0f};
  engine::Color insufficientColor{1.0f, 0.3f, 0.45f, 1.0f};

  void Show(const int& levelId) override;
  void Hide() override;
  void RefreshProgress(const std::vector<std::shared_ptr<Character>>& dancers);
  void GoToCharacters();

  engine::Slider* Slider() const { return slider.Get(); }
  engine::Button* FillButton() const { return fillButton.Get(); }
  engine::Image* FillImage() const { return fillImage.Get(); }
  engine::RectTransform* DividersParent() const { return dividersParent.Get(); }
  bool EventsLoaded() const { return events.has_value(); }
  RatingLetters CurrentLetter() const { return currentLetter; }
  bool IsPulsing() const { return pulse != nullptr; }

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  void Compute(const std::vector<std::shared_ptr<Character>>& dancers);
  void StopPulse();
  void OnFillButton();

  std::shared_ptr<GameLevel> level;
  std::optional<std::vector<EventModelPtr>> events;
  std::vector<RatingDispersion> ratingDispersions;
  float segmentsCount = 0.0f;
  RatingLetters currentLetter = RatingLetters::C;
  // Refreshes asked for while the events are on their way, in the order they were asked.
  std::vector<std::vector<std::shared_ptr<Character>>> waiting;
  // Bumped with every new level, so an answer for an earlier one is dropped.
  int loadGeneration = 0;
  platform::tween::TweenPtr pulse;
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Image> fillImage;
  engine::Ref<engine::Button> fillButton;
  engine::Ref<engine::RectTransform> dividersParent;
  engine::LifeToken life;
};

} // namespace Marivel
