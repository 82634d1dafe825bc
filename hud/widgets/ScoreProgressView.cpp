/*
 * Maps a player's rating onto a bar whose letter dividers stand evenly spaced, however uneven the
 * thresholds themselves are. Show sorts the thresholds, rebuilds the dividers and subscribes to
 * the rating; each change then goes through OnRatingChanged and GetSliderValue to the slider.
 * Dividers and slider share segmentsCount and the sorted ratingDispersions, so the two must keep
 * to the same spacing rule.
 */
#include "hud/widgets/ScoreProgressView.h"

#include "engine/core/Debug.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/common/EnumNames.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/tables/RatingRecord.h"
#include "foundation/tables/TDB.h"
#include "battle/services/BattlePorts.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Marivel::GUI {
namespace {

namespace tw = platform::tween;
using Common::Container::ContainerManager;

// Falls back to a path made from the enum name when the table is absent or has no row for the
// letter. A matching row's sprite is returned as it stands, even if empty.
std::string SpriteOf(RatingLetters letter) {
  using Data::TableDatabase::Records::RatingRecord;
  if (const auto table = Quorin::TableDatabase::Core::TDB::RuntimeInstance().GetTable<RatingRecord>()) {
    for (const auto& row : table->Records()) {
      if (row != nullptr && row->RatingLetter() == letter) {
        return row->RatingSprite();
      }
    }
  }
  return "Ratings/" + Common::EnumName(letter);
}

} // namespace

// Needed before Show, which builds the dividers under the parent; a null slider or parent just
// skips that part of the bar.
void ScoreProgressView::SetParts(engine::Slider* barSlider, engine::RectTransform* parent) {
  slider = barSlider;
  dividersParent = parent;
}

// Gathers the local player's statistics and the running stage's thresholds for the other Show. A
// missing account, battle or stage becomes a null stat or an empty list, and either one keeps the
// bar at 0.
void ScoreProgressView::Show(const std::shared_ptr<BattleStats>& stats) {
  std::shared_ptr<BattleStatsInfo> stat;
  if (const auto app = ContainerManager::Find<Application::ApplicationManager>(); stats != nullptr && app != nullptr) {
    const auto account = app->PlayerAccount();
    if (account != nullptr) {
      stat = stats->GetStat(account->PlayerId());
    }
  }
  const auto battle = BattlePorts::Get().RunningBattle;
  const auto level = battle != nullptr ? battle->StageInfo() : nullptr;
  Show(stat, level != nullptr ? level->Dispersions : std::vector<RatingDispersion>{});
}

void ScoreProgressView::Show(const std::shared_ptr<BattleStatsInfo>& stat, std::vector<RatingDispersion> dispersions) {
  // Comes first, so the previous player's rating can't move the bar while it is rebuilt.
  Unsubscribe();
  gameObject()->SetActive(true);
  for (auto& view : views) {
    if (RatingViewDivider* divider = view.Get()) {
      engine::Object::Destroy(divider->gameObject());
    }
  }
  views.clear();
  // GetSliderValue's scan relies on ascending thresholds; equal ones keep the order they were
  // given in.
  std::stable_sort(dispersions.begin(), dispersions.end(),
                   [](const RatingDispersion& a, const RatingDispersion& b) { return a.dispersion < b.dispersion; });
  ratingDispersions = std::move(dispersions);
  // Three thresholds and an offset of 0.5 give 3.5 segments: one before each divider and a half
  // segment for ratings past the last.
  segmentsCount = relativeRightSideOffset + static_cast<float>(ratingDispersions.size());
  if (engine::RectTransform* parent = dividersParent.Get()) {
    const float width = parent->SizeDelta().x;
    for (std::size_t i = 0; i < ratingDispersions.size(); ++i) {
      engine::GameObject* object = engine::GameObject::Create("Divider" + std::to_string(i), parent->gameObject());
      auto* rect = object->AddComponent<engine::RectTransform>();
      rect->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
      // With 3.5 segments on a parent 700 wide, the dividers land 200, 400 and 600 from the left
      // edge.
      rect->SetAnchoredPosition({static_cast<float>(i + 1) / segmentsCount * width, 0.0f});
      rect->SetSizeDelta({10.0f, 40.0f});
      object->AddComponent<engine::Image>()->SetSprite("HUD/ScoreDivider");
      engine::GameObject* letterObject = engine::GameObject::Create("Letter", object);
      auto* letterRect = letterObject->AddComponent<engine::RectTransform>();
      letterRect->SetAnchoredPosition({0.0f, 44.0f});
      letterRect->SetSizeDelta({56.0f, 56.0f});
      auto* letter = letterObject->AddComponent<engine::Image>();
      letter->SetRaycastTarget(false);
      auto* divider = object->AddComponent<RatingViewDivider>();
      divider->SetLetterImage(letter);
      divider->Init(SpriteOf(ratingDispersions[i].letter));
      views.emplace_back(divider);
    }
  }
  if (engine::Slider* bar = slider.Get()) {
    bar->SetValueWithoutNotify(0.0f);
  }
  if (engine::ParticleSystem* effect = barEffect.Get()) {
    effect->Stop();
  }
  target = stat;
  if (target != nullptr) {
    // The handler holds a reference instead of the raw pointer, so a change after the view's
    // destruction does nothing.
    engine::Ref<ScoreProgressView> self(this);
    ratingChanged = target->RatingChanged.Connect([self] {
      if (ScoreProgressView* view = self.Get()) {
        view->OnRatingChanged();
      }
    });
  }
}

void ScoreProgressView::OnRatingChanged() {
  if (target == nullptr) {
    return;
  }
  if (engine::Slider* bar = slider.Get()) {
    bar->SetValueWithoutNotify(GetSliderValue(target->Rating()));
  }
  // An effect already playing is left alone, so quick changes don't restart it.
  if (engine::ParticleSystem* effect = barEffect.Get(); effect != nullptr && !effect->IsPlaying()) {
    effect->Play();
  }
}

float ScoreProgressView::GetSliderValue(float normalizedRating) const {
  return GetSliderValue(ratingDispersions, segmentsCount, normalizedRating);
}

float ScoreProgressView::GetSliderValue(const std::vector<RatingDispersion>& d, float segmentsCount, float r) {
  // A negative relativeRightSideOffset makes the floor smaller than the list, and the last
  // thresholds are then ignored.
  const int n = std::min(static_cast<int>(std::floor(segmentsCount)), static_cast<int>(d.size()));
  if (n <= 0 || !(segmentsCount > 0.0f)) {
    return 0.0f;
  }
  // Stays -1 below the first threshold; among equal thresholds the last one wins, so the next is
  // strictly higher.
  int index = -1;
  for (int k = 0; k < n; ++k) {
    if (d[static_cast<std::size_t>(k)].dispersion <= r) {
      index = k;
    }
  }
  const int next = index + 1;
  // From the first threshold on, the part starts at its own divider: the bar does not jump there.
  const float lower = index >= 0 ? d[static_cast<std::size_t>(index)].dispersion : 0.0f;
  const float upper = next < n ? d[static_cast<std::size_t>(next)].dispersion : lower + 1.0f;
  const float range = upper - lower;
  const float within = range > 0.0f ? (r - lower) / range : 0.0f;
  return (within + static_cast<float>(index + 1)) / segmentsCount;
}

// The letter's enum value less one picks the divider, which assumes one divider per letter in
// ascending order; the clamp keeps a letter outside the level's thresholds on the first or last
// divider.
void ScoreProgressView::PlayLetterPulsationSequence(RatingLetters letter, float topScale, float scaleLoopDuration) {
  if (views.empty()) {
    return;
  }
  const int index = std::clamp(static_cast<int>(letter) - 1, 0, static_cast<int>(views.size()) - 1);
  engine::Debug::Log("[ScoreProgressView]: playing pulsation for letter " + Common::EnumName(letter) + ", index " +
                     std::to_string(static_cast<int>(letter) - 1));
  // The sequence loops without end, so the old one has to be killed before another letter starts
  // to pulse.
  if (letterPulsationSequence != nullptr) {
    letterPulsationSequence->Kill();
  }
  RatingViewDivider* divider = views[static_cast<std::size_t>(index)].Get();
  engine::Image* image = divider != nullptr ? divider->Letter() : nullptr;
  if (image == nullptr) {
    return;
  }
  // Scaling works about the pivot; centring it makes the letter grow evenly to all sides without
  // shifting first.
  if (auto* rect = image->gameObject()->GetComponent<engine::RectTransform>()) {
    rect->SetPivotKeepingRect({0.5f, 0.5f});
  }
  engine::Transform* transform = image->transform();
  letterPulsationSequence = tw::Tweens::CreateSequence();
  letterPulsationSequence->SetTarget(transform);
  letterPulsationSequence->Append(tw::TransformTweens::Scale(transform, topScale, scaleLoopDuration / 2.0f));
  letterPulsationSequence->Append(tw::TransformTweens::Scale(transform, 1.0f, scaleLoopDuration / 2.0f));
  letterPulsationSequence->SetLoops(-1);
}

void ScoreProgressView::Hide() {
  Unsubscribe();
  gameObject()->SetActive(false);
}

// Also releases the shared statistics, after which OnRatingChanged returns at once.
void ScoreProgressView::Unsubscribe() {
  ratingChanged.Disconnect();
  target = nullptr;
}

void ScoreProgressView::OnDestroy() {
  Unsubscribe();
  if (letterPulsationSequence != nullptr) {
    letterPulsationSequence->Kill();
    letterPulsationSequence = nullptr;
  }
}

} // namespace Marivel::GUI
