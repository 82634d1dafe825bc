/*
 * Shows the result of one marker and times it out: a rating word that fades in at the shared
 * anchor, and an effect copy at the view's own position. Init has to run first, as it makes the
 * copies that Show and ShowEffect switch on. Show replaces both timers: the first leads to
 * HideReaction, the later one to HideEffect, which ends the whole view. ShowEffect and
 * ShowReaction can also be called alone, each for one half of the display.
 */
#include "hud/feedback/EventFeedbackView.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Canvas.h"
#include "foundation/application/LiveSettings.h"
#include "foundation/common/EnumNames.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/tables/EventFeedbackRecord.h"
#include "foundation/tables/TDB.h"
#include "hud/markers/EffectSpawner.h"
#include "hud/markers/MarkerCanvas.h"
#include "hud/markers/MarkerTweens.h"
#include "platform/rx/MainThreadScheduler.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace Marivel::GUI {

namespace {

using platform::tween::TransformTweens;
using platform::tween::Tweens;
using QTEMarkers::MarkerCanvas;
using QTEMarkers::MarkerTweens;

// Takes the handle by reference and empties it, so calling it twice, or before any timer was set,
// does nothing.
void DisposeTimer(platform::rx::DisposablePtr& timer) {
  if (timer != nullptr) {
    timer->Dispose();
    timer.reset();
  }
}

std::shared_ptr<const Data::TableDatabase::Records::EventFeedbackRecord> FindRecord(EventRating rating) {
  auto table =
      Quorin::TableDatabase::Core::TDB::RuntimeInstance().GetTable<Data::TableDatabase::Records::EventFeedbackRecord>();
  if (table == nullptr) {
    return nullptr;
  }
  // The first matching row wins. A missing table or row gives null, and ShowReaction then leaves
  // the word's text and gradient as they were.
  for (const auto& row : table->Records()) {
    if (row != nullptr && row->EventRating() == rating) {
      return row;
    }
  }
  return nullptr;
}

// The rating word in the player's language, keyed "EVENT_RATING_" and the rating's name in capitals.
std::string RatingWord(EventRating rating) {
  std::string key = "EVENT_RATING_" + Common::EnumName(rating);
  // toupper is undefined for negative char values, hence the unsigned char parameter. A rating
  // named Perfect gives EVENT_RATING_PERFECT.
  std::transform(key.begin(), key.end(), key.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return Localization::LocalizationManager::GetLocalizedString(key);
}

engine::Canvas* RootCanvasOf(const engine::GameObject& object) {
  // Goes up to the root so that objects under different nested canvases of one root count as being
  // on the same canvas.
  auto* canvas = object.GetComponentInParent<engine::Canvas>();
  return canvas != nullptr ? canvas->RootCanvas() : nullptr;
}

// The anchor's place on the canvas the word is drawn on. A word on another canvas than the
// anchor's (a marker of the event tutorial's demonstration, whose canvas its own camera draws
// elsewhere in the world) takes the same place about its own canvas: the anchor's world position
// would put it off that camera's picture.
engine::Vector3 ReactionPlace(const engine::Transform& anchor, const engine::GameObject& word) {
  engine::Canvas* anchorCanvas = RootCanvasOf(*anchor.gameObject());
  engine::Canvas* wordCanvas = RootCanvasOf(word);
  if (anchorCanvas == nullptr || wordCanvas == nullptr || anchorCanvas == wordCanvas) {
    return anchor.Position();
  }
  // Only the local point is carried over: an anchor at local (100, 50) of its canvas puts the word
  // at local (100, 50) of the other.
  return wordCanvas->transform()->TransformPoint(anchorCanvas->transform()->InverseTransformPoint(anchor.Position()));
}

} // namespace

void EventFeedbackView::Init(EffectType effectType, QTEType qteType) {
  // The preview re-initialises its samples: a second Init replaces the copies, it does not pile
  // a further set on top of them.
  DestroyEffects();
  const LiveSettings* settings = MarkerCanvas::Settings();
  const auto* set = settings != nullptr ? settings->EffectByType(qteType) : nullptr;
  if (set == nullptr) {
    engine::Debug::LogWarning("EventFeedbackView: no tap-effect set for " + Common::EnumName(qteType));
  } else {
    for (const auto& entry : set->effects) {
      if (entry.Type() != effectType) {
        continue;
      }
      if (engine::GameObject* copy = EffectSpawner::Spawn(entry.Effect(), gameObject())) {
        // Copies wait switched off. Their order follows the settings, and both Show and ShowEffect
        // rely on it when they take the last one.
        copy->SetActive(false);
        effects.emplace_back(copy, entry.Rating());
      }
    }
  }
  Hide();
}

void EventFeedbackView::Show(const EventFeedbackViewData& data) {
  BaseTargetViewer<EventFeedbackViewData>::Show(data);
  engine::Ref<EventFeedbackView> ref(this);
  // Timers left from an earlier result would cut this one short.
  DisposeTimer(reactionTimer);
  reactionTimer = platform::rx::MainThreadScheduler::Schedule(REACTION_TIME, [ref] {
    if (ref) {
      ref->HideReaction();
    }
  });
  DisposeTimer(effectTimer);
  // With the default fade of 0.2 s the word is gone after 0.6 + 0.2 = 0.8 s, before this timer
  // ends the view at 1.3 s.
  effectTimer = platform::rx::MainThreadScheduler::Schedule(EFFECT_TIME, [ref] {
    if (ref) {
      ref->HideEffect();
    }
  });

  transform()->SetPosition(data.eventViewPosition);
  transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  if (scoreText) {
    scoreText->SetColor(StartColor());
    scoreText->gameObject()->SetActive(false);
  }
  const float modifier = GetScaleModifier(data.eventRating);
  DeactivateEffects();

  if (data.eventRating != EventRating::Miss && data.eventRating != EventRating::Bad) {
    // The copies form a stack: of two entries for the same rating the one listed last is on top.
    engine::GameObject* effect = nullptr;
    for (auto pair = effects.rbegin(); pair != effects.rend(); ++pair) {
      if (pair->key == data.eventRating && pair->value) {
        effect = pair->value.Get();
        break;
      }
    }
    // A rating without a copy of its own borrows the top of the stack.
    if (effect == nullptr && !effects.empty()) {
      effect = effects.back().value.Get();
    }
    if (effect == nullptr) {
      engine::Debug::LogError("Effects not found");
      return;
    }
    float angle = 0.0f;
    const engine::Vector2 travel{data.direction.x, data.direction.y};
    // A zero direction has no angle, so the effect stays unturned; travel straight down, (0, -1),
    // gives 0 as well.
    if (travel.SqrMagnitude() > 0.0f) {
      angle = engine::Vector2::SignedAngle(engine::Vector2{0.0f, -1.0f}, travel.Normalized());
    }
    effect->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, angle));
    PlayEffect(effect);
  }
  // The modifier is positive here, so ShowReaction does not show the view again with blank data
  // over this result.
  ShowReaction(data.eventRating, false, modifier);
}

void EventFeedbackView::ShowEffect(bool continuously) {
  // The base version is called by name: the override in this class would also start the word and
  // both timers.
  BaseTargetViewer<EventFeedbackViewData>::Show(EventFeedbackViewData{});
  // Needed for a continuous effect too, since a timer left from an earlier call would hide it.
  DisposeTimer(effectTimer);
  if (!continuously) {
    engine::Ref<EventFeedbackView> ref(this);
    effectTimer = platform::rx::MainThreadScheduler::Schedule(EFFECT_TIME, [ref] {
      if (ref) {
        ref->HideEffect();
      }
    });
  }
  if (scoreText) {
    scoreText->gameObject()->SetActive(false);
  }
  DeactivateEffects();
  if (!effects.empty() && effects.back().value) {
    PlayEffect(effects.back().value.Get());
  }
}

void EventFeedbackView::ShowReaction(EventRating eventRating, bool pulsating, float scaleModifier) {
  float modifier = scaleModifier;
  // A negative value marks a call that does not come from Show: the view itself still has to be
  // shown, and the rating picks the size. Zero or more is used as given.
  if (scaleModifier < 0.0f) {
    BaseTargetViewer<EventFeedbackViewData>::Show(EventFeedbackViewData{});
    modifier = GetScaleModifier(eventRating);
  }
  engine::Text* word = feedbackText.Get();
  if (word == nullptr) {
    return;
  }
  // Alpha starts at 0 for the fade to 1 further down.
  word->SetColor(StartColor());
  word->gameObject()->SetActive(true);
  engine::Transform* wordTransform = word->transform();
  // An earlier scale-in, pulse or fade-out of the word ends here.
  Tweens::Kill(wordTransform);
  // Scale and rotation tweens run on the transform and the fade on the text, so both need a kill.
  // A fade-out left running would switch the word off when it completes.
  Tweens::Kill(word);
  if (eventRating == EventRating::Miss) {
    TransformTweens::ShakeRotation(wordTransform, shakeDuration, 90.0f, 90, 90.0f);
  }
  if (engine::Transform* anchor = MarkerCanvas::ReactionTextTransform()) {
    wordTransform->SetPosition(ReactionPlace(*anchor, *word->gameObject()));
  }
  MarkerTweens::Fade(word, 1.0f, fadeInDuration);
  if (pulsating) {
    wordTransform->SetLocalScale({modifier, modifier, modifier});
    // By default one beat lasts 2 * 0.2 = 0.4 s. The dip of 0.4 is not multiplied by the modifier.
    TransformTweens::PunchScale(wordTransform, {-0.4f, -0.4f, -0.4f}, 2.0f * fadeInDuration, 0, 1.0f)->SetLoops(-1);
  } else {
    // The word grows into its size: for Perfect, with the default scale, from 0.5 * 2.0 = 1.0 up
    // to 2.0.
    wordTransform->SetLocalScale(fadeInScale * modifier);
    TransformTweens::Scale(wordTransform, modifier, fadeInDuration);
  }
  if (auto record = FindRecord(eventRating)) {
    word->SetText(RatingWord(eventRating));
    const auto& colors = record->Colors();
    word->SetEnableVertexGradient(true);
    word->SetColorGradient(engine::VertexGradient(colors.to, colors.to, colors.from, colors.from));
  }
}

void EventFeedbackView::HideReaction() {
  // Cancelled so that an early call is not followed by a second fade-out when the timer fires.
  DisposeTimer(reactionTimer);
  if (scoreText) {
    MarkerTweens::Fade(scoreText.Get(), 0.0f, fadeInDuration);
    TransformTweens::Scale(scoreText->transform(), fadeOutScale, fadeInDuration);
  }
  if (engine::Text* word = feedbackText.Get()) {
    MarkerTweens::Fade(word, 0.0f, fadeInDuration);
    engine::Ref<engine::GameObject> wordObject(word->gameObject());
    // The object goes off only when the tween completes, or the fade would not be seen. The
    // reference is checked because the object may be gone by then.
    TransformTweens::Scale(word->transform(), fadeOutScale, fadeInDuration)->OnComplete([wordObject] {
      if (wordObject) {
        wordObject->SetActive(false);
      }
    });
  }
}

void EventFeedbackView::HideEffect() {
  DisposeTimer(effectTimer);
  DeactivateEffects();
  // Also drops a reaction timer that is still pending when this is called early.
  Dispose();
  Hide();
}

void EventFeedbackView::Dispose() {
  DisposeTimer(reactionTimer);
  DisposeTimer(effectTimer);
}

// Miss is enlarged as much as Good, so the scale does not rise steadily with the rating. A value
// outside the five cases gets 1.0.
float EventFeedbackView::GetScaleModifier(EventRating eventRating) {
  switch (eventRating) {
  case EventRating::Miss: return 1.3f;
  case EventRating::Bad: return 1.0f;
  case EventRating::Good: return 1.3f;
  case EventRating::Great: return 1.5f;
  case EventRating::Perfect: return 2.0f;
  }
  return 1.0f;
}

engine::Vector2 EventFeedbackView::GetContainedWithinScreenPositionOffset(const engine::RectTransform& rectTransform,
                                                                          float scaleModifier) const {
  const engine::Vector2 screen = MarkerCanvas::ScreenSize();
  const engine::Vector2 scale = MarkerCanvas::CanvasScale();
  // Negative while the scaled rectangle is narrower than the screen; its size is then how far the
  // centre may move from 0. Width 200, modifier 1 and screen 1000 give 100 - 500 = -400, so at x =
  // 450 the right edge is 50 too far out and the shift is -50.
  const float halfWidth = rectTransform.Width() * 0.5f * scaleModifier - screen.x * 0.5f;
  // Brings the world x into canvas units, the units of the widths above; a zero scale gives 0
  // instead of a division by zero.
  const float x = scale.x != 0.0f ? transform()->Position().x / scale.x : 0.0f;
  const float y = rectTransform.AnchoredPosition().y;
  if (x - halfWidth < 0.0f) {
    return {-(x - halfWidth), y};
  }
  if (x + halfWidth > 0.0f) {
    return {-(x + halfWidth), y};
  }
  return {0.0f, y};
}

void EventFeedbackView::OnDestroy() {
  BaseTargetViewer<EventFeedbackViewData>::OnDestroy();
  // Timers still pending are cancelled here instead of staying scheduled for a view that is gone.
  Dispose();
}

void EventFeedbackView::DeactivateEffects() {
  for (const auto& pair : effects) {
    if (pair.value) {
      pair.value->SetActive(false);
    }
  }
}

void EventFeedbackView::DestroyEffects() {
  for (const auto& pair : effects) {
    if (pair.value) {
      engine::Object::Destroy(pair.value.Get());
    }
  }
  // The entries go together with their copies, so Init fills an empty list.
  effects.clear();
}

void EventFeedbackView::PlayEffect(engine::GameObject* effect) {
  effect->SetActive(true);
  if (auto* particles = effect->GetComponent<engine::ParticleSystem>()) {
    particles->Play(engine::WithChildren::Yes);
  }
}

engine::Color EventFeedbackView::StartColor() const {
  // Multiplied channel by channel: white times white with alpha 0 gives (1, 1, 1, 0), an invisible
  // start.
  return {normalColor.r * transparent.r, normalColor.g * transparent.g, normalColor.b * transparent.b,
          normalColor.a * transparent.a};
}

} // namespace Marivel::GUI
