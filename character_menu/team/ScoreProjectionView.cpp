/*
 * Places a team's best reachable score among a level's letter thresholds and shows it as a filled
 * bar with dividers. Show comes first: it picks the level, starts loading its events and lays out
 * the dividers. RefreshProgress then computes at once if the events are in, or queues the team for
 * the load callback. Compute turns the scores into a ratio, Project maps that to the slider value,
 * and the letter reached decides whether the fill pulses and can be pressed. Dividers and fill
 * line up because both divide by the number of letters plus relativeRightSideOffset.
 */
#include "character_menu/team/ScoreProjectionView.h"

#include "battle/qte/QTELoader.h"
#include "battle/stats/BattleStats.h"
#include "engine/core/Debug.h"
#include "foundation/application/ApplicationScenes.h"
#include "foundation/application/services/ScenesLoader.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/popups/PopupLayout.h"
#include "hud/widgets/RatingViewDivider.h"
#include "menus/chapters/LevelView.h"
#include "platform/tween/Tweens.h"
#include "progression/chapters/LevelsDatabase.h"

#include <algorithm>

namespace Marivel {

namespace tw = platform::tween;
using Common::Container::ContainerManager;
using Localization::LocalizationManager;

// The root stays inactive while the parts are attached and is switched on last, when fillButton,
// which Awake wires up, is already set.
ScoreProjectionView* ScoreProjectionView::Build(engine::GameObject& parent, const std::string& name,
                                                engine::Vector2 position) {
  constexpr engine::Vector2 size{900.0f, 56.0f};
  engine::RectTransform* rect = PopupLayout::Rect(parent, name, position, size);
  engine::GameObject& root = *rect->gameObject();
  root.SetActive(false);
  auto* track = root.AddComponent<engine::Image>();
  track->SetSprite("Road/ProjectionTrack");
  track->SetType(engine::ImageType::Sliced);
  auto* view = root.AddComponent<ScoreProjectionView>();
  view->SetObjectToHide(&root);
  engine::RectTransform* fillArea = PopupLayout::Stretched(root, "FillArea");
  engine::RectTransform* fill = PopupLayout::Stretched(*fillArea->gameObject(), "Fill");
  view->fillImage = fill->gameObject()->AddComponent<engine::Image>();
  view->fillImage->SetSprite("Road/ProjectionFill");
  view->fillImage->SetType(engine::ImageType::Sliced);
  view->fillButton = fill->gameObject()->AddComponent<engine::Button>();
  view->fillButton->SetTargetGraphic(view->fillImage.Get());
  view->slider = root.AddComponent<engine::Slider>();
  view->slider->SetMinValue(0.0f);
  view->slider->SetMaxValue(1.0f);
  view->slider->SetFillRect(fill);
  view->slider->SetInteractable(false);
  view->dividersParent = PopupLayout::Stretched(root, "Dividers");
  root.SetActive(true);
  return view;
}

// Works on a copy, so the level's own list keeps its order. The sort has to come before unique,
// which only drops an entry equal to its direct neighbour.
std::vector<RatingDispersion>
ScoreProjectionView::OrderedDispersions(const std::vector<RatingDispersion>& dispersions) {
  std::vector<RatingDispersion> ordered = dispersions;
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const RatingDispersion& a, const RatingDispersion& b) { return a.Letter() < b.Letter(); });
  ordered.erase(std::unique(ordered.begin(), ordered.end()), ordered.end());
  return ordered;
}

// Example: best 1000, bestWithTeam 1200 and a multiplier of 0.7 give 1200 × 0.7 / 1000 = 0.84. The
// negated comparison also catches a NaN best, which best <= 0 would let through.
float ScoreProjectionView::Ratio(float best, float bestWithTeam, float maxScoreMultiplier) {
  // A level without a scorable event has no best score to compare with: the bar stays empty.
  if (!(best > 0.0f)) {
    return 0.0f;
  }
  return bestWithTeam * maxScoreMultiplier / best;
}

// Each step between thresholds takes an equal share of the slider, however far apart they are, and
// r is interpolated inside its step. With thresholds 0.2, 0.4, 0.6, 0.8 and an offset of 0.5, s is
// 4.5; r = 0.5 gives k = 1, within 0.5 and a value of 2.5 / 4.5, about 0.56. An r equal to
// threshold k lands on (k + 1) / s, exactly where Show puts that divider.
ScoreProjectionView::Projection ScoreProjectionView::Project(const std::vector<RatingDispersion>& thresholds, float r,
                                                             float relativeRightSideOffset) {
  Projection result;
  const int n = static_cast<int>(thresholds.size());
  if (n == 0) {
    return result;
  }
  const float s = static_cast<float>(n) + relativeRightSideOffset;
  // k becomes the last threshold that r reaches, or -1 when it reaches none. Below the first
  // threshold both letters are the first one; from the last threshold on both are the last.
  int k = -1;
  for (int i = 0; i < n; ++i) {
    if (thresholds[static_cast<std::size_t>(i)].Dispersion() <= r) {
      k = i;
    }
  }
  const auto at = [&](int i) { return thresholds[static_cast<std::size_t>(i)]; };
  result.currentLetter = k >= 0 ? at(k).Letter() : at(0).Letter();
  result.nextLetter = k + 1 < n ? at(k + 1).Letter() : at(k).Letter();
  const float lower = k >= 0 ? at(k).Dispersion() : 0.0f;
  // Past the last threshold there is no upper one, so a span of 1 stands in. With the thresholds
  // above, r = 0.9 gives 4.1 / 4.5, about 0.91, and an r beyond 1.3 gives a value over 1.
  const float upper = k + 1 < n ? at(k + 1).Dispersion() : lower + 1.0f;
  const float span = upper - lower;
  const float within = span > 0.0f ? (r - lower) / span : 0.0f;
  result.value = (within + static_cast<float>(k) + 1.0f) / s;
  return result;
}

void ScoreProjectionView::Awake() {
  BaseTargetViewer::Awake();
  if (engine::Button* button = fillButton.Get()) {
    button->OnClick().RemoveAllListeners();
    button->OnClick().AddListener([this] { OnFillButton(); });
  }
}

void ScoreProjectionView::OnDestroy() {
  // Invalidated first, so a load answer that arrives later returns before it touches this object.
  life.Invalidate();
  StopPulse();
  if (engine::Button* button = fillButton.Get()) {
    button->OnClick().RemoveAllListeners();
  }
  BaseTargetViewer::OnDestroy();
}

void ScoreProjectionView::Show(const int& levelId) {
  BaseTargetViewer::Show(levelId);
  if (engine::Slider* own = slider.Get()) {
    own->SetValue(0.0f);
  }
  if (engine::RectTransform* parent = dividersParent.Get()) {
    for (int i = parent->gameObject()->ChildCount() - 1; i >= 0; --i) {
      engine::Object::Destroy(parent->gameObject()->GetChild(i));
    }
  }
  // The same level shown again keeps its events, or the load still under way, and the queued
  // teams. A new level drops them, so RefreshProgress has to follow Show, not precede it.
  if (level == nullptr || level->Id != levelId) {
    level = LevelsDatabase::GetLevelById(levelId);
    events.reset();
    waiting.clear();
    const int generation = ++loadGeneration;
    if (level != nullptr) {
      const auto watch = life.Watcher();
      QTELoader::LoadQTE(
          level->QTEPath,
          [this, watch, generation](const QTELoader::Events& loaded) {
            if (!watch.Alive() || generation != loadGeneration) {
              return;
            }
            events = loaded;
            // The queue is moved out and emptied before the loop, so it is not walked while
            // Compute runs. Teams are computed in the order asked, and the last one decides what
            // the bar shows.
            auto pending = std::move(waiting);
            waiting.clear();
            for (const auto& dancers : pending) {
              Compute(dancers);
            }
          },
          [this, watch, generation](const std::string& error) {
            if (!watch.Alive() || generation != loadGeneration) {
              return;
            }
            // Nothing to project without the level's markers: no bar rather than one waiting forever.
            engine::Debug::LogWarning("ScoreProjectionView: no projection for level " + std::to_string(target) + ": " +
                                      error);
            waiting.clear();
            if (engine::GameObject* shown = objectToHide.Get()) {
              shown->SetActive(false);
            }
          });
    }
  }
  if (level == nullptr) {
    return;
  }
  ratingDispersions = OrderedDispersions(level->Dispersions);
  segmentsCount = relativeRightSideOffset + static_cast<float>(ratingDispersions.size());
  engine::RectTransform* parent = dividersParent.Get();
  if (parent == nullptr) {
    return;
  }
  const float width = parent->Width() > 0.0f ? parent->Width() : parent->SizeDelta().x;
  for (std::size_t i = 0; i < ratingDispersions.size(); ++i) {
    // x is measured from the parent's middle. With a width of 900, four letters and an offset of
    // 0.5, the first divider stands at -450 + 200 = -250 and the last at -450 + 800 = 350, which
    // leaves half a step free on the right.
    const float x = -width / 2.0f + (static_cast<float>(i) + 1.0f) / segmentsCount * width;
    engine::RectTransform* divider =
        PopupLayout::Rect(*parent->gameObject(), "Divider" + std::to_string(i), {x, 0.0f}, {10.0f, 0.0f});
    divider->SetAnchors({0.5f, 0.0f}, {0.5f, 1.0f});
    divider->SetSizeDelta({10.0f, 0.0f});
    auto* line = divider->gameObject()->AddComponent<engine::Image>();
    line->SetSprite("Road/ProjectionDivider");
    line->SetRaycastTarget(false);
    const std::string sprite = MainMenu::LevelView::RatingSprite(ratingDispersions[i].Letter());
    auto* letter = PopupLayout::Rect(*divider->gameObject(), "Letter", {0.0f, 52.0f}, {56.0f, 56.0f})
                       ->gameObject()
                       ->AddComponent<engine::Image>();
    letter->SetRaycastTarget(false);
    auto* ratingDivider = divider->gameObject()->AddComponent<GUI::RatingViewDivider>();
    ratingDivider->SetLetterImage(letter);
    ratingDivider->Init(sprite.empty() ? "Ratings/" + Common::EnumName(ratingDispersions[i].Letter()) : sprite);
  }
}

// Loaded events are kept, so showing the same level again needs no new load.
void ScoreProjectionView::Hide() {
  StopPulse();
  BaseTargetViewer::Hide();
}

void ScoreProjectionView::RefreshProgress(const std::vector<std::shared_ptr<Character>>& dancers) {
  if (events.has_value()) {
    Compute(dancers);
    return;
  }
  waiting.push_back(dancers);
}

// Leaves the bar as it is when the level, its events or its thresholds are absent. Null entries in
// dancers are filtered out before scoring.
void ScoreProjectionView::Compute(const std::vector<std::shared_ptr<Character>>& dancers) {
  if (level == nullptr || !events.has_value() || ratingDispersions.empty()) {
    return;
  }
  std::vector<std::shared_ptr<Character>> team;
  for (const auto& dancer : dancers) {
    if (dancer != nullptr) {
      team.push_back(dancer);
    }
  }
  const float best = BattleStats::GetMaxScore(*events, level->QTEType);
  const float bestWithTeam = BattleStats::GetMaxScoreWithAttributes(level->QTEType, level->DanceType, team, *events);
  const float r = Ratio(best, bestWithTeam, maxScoreMultiplier);
  const Projection projection = Project(ratingDispersions, r, relativeRightSideOffset);
  currentLetter = projection.currentLetter;
  if (engine::Slider* own = slider.Get()) {
    own->SetValue(projection.value);
  }
  // Relies on RatingLetters running from low to high, as the sort in OrderedDispersions does.
  const bool insufficient = currentLetter < level->LetterToPass;
  if (engine::Button* button = fillButton.Get()) {
    button->SetInteractable(insufficient);
  }
  // The old pulse must end before the colour is set, because its OnKill handler writes a colour to
  // the fill too. It also loops without end, so replacing the pointer without Kill would leave it
  // running.
  StopPulse();
  engine::Image* fill = fillImage.Get();
  if (fill == nullptr) {
    return;
  }
  fill->SetColor(sufficientColor);
  if (insufficient) {
    // The tween's callbacks hold a Ref, not the raw pointer, and test it each time, since the
    // image may be destroyed while the tween runs.
    engine::Ref<engine::Image> ref(fill);
    const engine::Color back = sufficientColor;
    auto tween = tw::Tweens::To<engine::Color>([ref] { return ref ? ref->GetColor() : engine::Color{}; },
                                               [ref](engine::Color c) {
                                                 if (ref) ref->SetColor(c);
                                               },
                                               insufficientColor, 0.5f);
    tween->SetTarget(fill);
    tween->SetLoops(-1, tw::LoopType::Yoyo);
    tween->OnKill([ref, back] {
      if (ref) ref->SetColor(back);
    });
    pulse = tween;
  }
}

// pulse is emptied before Kill sets off the OnKill handler, so a nested call finds nothing left to
// stop.
void ScoreProjectionView::StopPulse() {
  if (pulse != nullptr) {
    auto running = std::move(pulse);
    pulse = nullptr;
    running->Kill();
  }
}

void ScoreProjectionView::OnFillButton() {
  const auto dialogs = ContainerManager::Find<DialogManager>();
  if (dialogs == nullptr) {
    return;
  }
  // The popup may stay open longer than this view lives; the yes handler looks the view up through
  // the Ref and does nothing once it is gone.
  engine::Ref<ScoreProjectionView> self(this);
  dialogs->OpenConfirmationPopup(
      LocalizationManager::GetLocalizedString("SCOREPROJECTIONVIEW_POPUPTITLE"),
      LocalizationManager::GetLocalizedString("SCOREPROJECTIONVIEW_MESSAGE"),
      LocalizationManager::GetLocalizedString("SCOREPROJECTIONVIEW_YESBUTTON"),
      LocalizationManager::GetLocalizedString("SCOREPROJECTIONVIEW_NOBUTTON"),
      [self] {
        if (ScoreProjectionView* view = self.Get()) {
          view->GoToCharacters();
        }
      },
      nullptr);
}

void ScoreProjectionView::GoToCharacters() {
  Application::Services::ScenesLoader::LoadScene(Application::ApplicationScenes::CharacterMenu, 0, true, false);
}

} // namespace Marivel
