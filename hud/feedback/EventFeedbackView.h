#pragma once

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/common/IDisposable.h"
#include "foundation/tables/EffectType.h"
#include "foundation/tables/EventRating.h"
#include "foundation/tables/QTEType.h"
#include "foundation/ui/BaseTargetViewer.h"
#include "hud/feedback/EventFeedbackViewData.h"
#include "hud/feedback/EventRatingParticleSystemPair.h"
#include "platform/rx/IDisposable.h"

#include <vector>

namespace Marivel::GUI {

// The rating feedback of one marker icon: the rating word in its gradient at the HUD's reaction
// anchor (every marker's word shows at the same place) and, above Bad, a particle effect of the
// player's tap-effect set at the icon. Hold and Swipe markers also use it for the effect shown
// while the finger is down and, for Hold, the pulsing word the press would earn.
//
// A result shows for 1.3 s; the word fades after 0.6 s. Effect copies are made once in Init and
// only switched on and off afterwards.
class EventFeedbackView : public Common::GUI::BaseTargetViewer<EventFeedbackViewData>, public Common::IDisposable {
public:
  static constexpr float REACTION_TIME = 0.6f;
  static constexpr float EFFECT_TIME = 1.3f;

  // Template settings.
  void SetTexts(engine::Text* points, engine::Text* word) {
    scoreText = points;
    feedbackText = word;
  }
  void SetFadeInDuration(float seconds) { fadeInDuration = seconds; }
  void SetShakeDuration(float seconds) { shakeDuration = seconds; }
  void SetFadeInScale(engine::Vector3 value) { fadeInScale = value; }
  void SetFadeOutScale(engine::Vector3 value) { fadeOutScale = value; }

  // Makes the copies of the family's tap effects of this kind and hides the view. Run again
  // (the appearance preview re-initialises its samples), the old copies go first.
  void Init(EffectType effectType, QTEType qteType);
  // A finished event: the effect of the rating (none for Miss and Bad) and the word.
  void Show(const EventFeedbackViewData& data) override;
  // One effect without a word; a continuous one stays until HideEffect.
  void ShowEffect(bool continuously);
  // The rating word; a negative scaleModifier takes the rating's own.
  void ShowReaction(EventRating eventRating, bool pulsating, float scaleModifier);
  void HideReaction();
  void HideEffect();
  void Dispose() override;

  static float GetScaleModifier(EventRating eventRating);
  // Horizontal shift that keeps a rectangle inside the QTE canvas.
  engine::Vector2 GetContainedWithinScreenPositionOffset(const engine::RectTransform& rectTransform,
                                                         float scaleModifier) const;

  engine::Text* ScoreText() const { return scoreText.Get(); }
  engine::Text* FeedbackText() const { return feedbackText.Get(); }
  const std::vector<EventRatingParticleSystemPair>& Effects() const { return effects; }

protected:
  void OnDestroy() override;

private:
  void DeactivateEffects();
  void DestroyEffects();
  static void PlayEffect(engine::GameObject* effect);
  engine::Color StartColor() const;

  engine::Ref<engine::Text> scoreText;
  engine::Ref<engine::Text> feedbackText;
  float fadeInDuration = 0.2f;
  float shakeDuration = 0.3f;
  engine::Vector3 fadeInScale{0.5f, 0.5f, 0.5f};
  engine::Vector3 fadeOutScale{1.2f, 1.2f, 1.2f};
  engine::Color normalColor = engine::Color::White();
  engine::Color transparent = engine::Color::White().WithAlpha(0.0f);
  platform::rx::DisposablePtr reactionTimer;
  platform::rx::DisposablePtr effectTimer;
  // The last entry is the top of the stack.
  std::vector<EventRatingParticleSystemPair> effects;
};

} // namespace Marivel::GUI
