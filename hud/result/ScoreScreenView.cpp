/*
 * Runs the result screen, from the first number shown to the offer of the next level. Show puts a
 * click blocker over the screen, writes the values and sets the start state, and BuildSequence
 * then animates from there, reading the accuracy goals back from the labels. When the sequence
 * ends, the level-up check runs and the blocker closes; OnDestroy closes it too, in case the end
 * was never reached. SetParts has to come before Show, because the work goes through the
 * references it stores.
 */
#include "hud/result/ScoreScreenView.h"

#include "engine/core/Debug.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/tables/RatingRecord.h"
#include "foundation/tables/TDB.h"
#include "battle/services/BattlePorts.h"
#include "hud/widgets/WidgetTweens.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "progression/chapters/LevelsDatabase.h"
#include "progression/chapters/LevelsUtils.h"
#include "progression/common/ResourceType.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Marivel::GUI {
namespace {

namespace tw = platform::tween;
using Common::Container::ContainerManager;
using Localization::LocalizationManager;

// Looked up anew on each call and may be null, which the callers check.
std::shared_ptr<Application::ApplicationManager> App() {
  return ContainerManager::Find<Application::ApplicationManager>();
}

// The letter shown: the rating row of the player's letter, or the first row when none has it.
RatingLetters ShownLetter(RatingLetters letter) {
  using Data::TableDatabase::Records::RatingRecord;
  const auto table = Quorin::TableDatabase::Core::TDB::RuntimeInstance().GetTable<RatingRecord>();
  if (table == nullptr || table->Records().empty()) {
    return letter;
  }
  for (const auto& row : table->Records()) {
    if (row != nullptr && row->RatingLetter() == letter) {
      return letter;
    }
  }
  // With a null first row the letter stays as it came, just as it does with an empty table.
  return table->Records().front() != nullptr ? table->Records().front()->RatingLetter() : letter;
}

// Getter and setter go through a Ref, because the tween can outlive the label; with the label
// gone, writes do nothing.
tw::TweenerPtr<engine::Color> ColorTo(engine::Text* text, engine::Color to, float seconds) {
  engine::Ref<engine::Text> ref(text);
  auto tween =
      tw::Tweens::To<engine::Color>([ref] { return ref.Get() != nullptr ? ref.Get()->GetColor() : engine::Color{}; },
                                    [ref](engine::Color c) {
                                      if (engine::Text* label = ref.Get()) {
                                        label->SetColor(c);
                                      }
                                    },
                                    to, seconds);
  tween->SetTarget(text);
  return tween;
}

// Reads the colour again on each write and replaces only its alpha, so red, green and blue keep
// whatever value they have at that moment.
tw::TweenerPtr<float> AlphaTo(engine::Text* text, float to, float seconds) {
  engine::Ref<engine::Text> ref(text);
  auto tween = tw::Tweens::To<float>([ref] { return ref.Get() != nullptr ? ref.Get()->GetColor().a : 0.0f; },
                                     [ref](float a) {
                                       if (engine::Text* label = ref.Get()) {
                                         engine::Color c = label->GetColor();
                                         c.a = a;
                                         label->SetColor(c);
                                       }
                                     },
                                     to, seconds);
  tween->SetTarget(text);
  return tween;
}

// stoi throws on text without a leading number and on values too large for an int; both count as
// 0, as does a missing label.
int WholeNumber(const engine::Text* text) {
  try {
    return text != nullptr ? std::stoi(text->GetText()) : 0;
  } catch (...) {
    return 0;
  }
}

} // namespace

void ScoreScreenView::SetParts(const Parts& parts) {
  scorePanel = parts.scorePanel;
  scoreText = parts.scoreText;
  titleText = parts.titleText;
  accuracyResultsView = parts.accuracyResultsView;
  // The lists are emptied first, so a second call replaces their entries and doesn't append to
  // them. Order matters: `ratingLetters` is indexed by the letter's enum value, and the accuracy
  // labels, scores and colours belong together by index.
  ratingLetters.clear();
  for (engine::GameObject* letter : parts.ratingLetters) {
    ratingLetters.emplace_back(letter);
  }
  nextLevelButton = parts.nextLevelButton;
  nextLevelButtonText = parts.nextLevelButtonText;
  multiplayerPositionText = parts.multiplayerPositionText;
  chapterNameText = parts.chapterNameText;
  chapterNameTextParent = parts.chapterNameTextParent;
  mainMenu = parts.mainMenu;
  stageInfoRewardViewTop = parts.stageInfoRewardViewTop;
  accuracyLabels.clear();
  for (engine::Text* text : parts.accuracyLabels) {
    accuracyLabels.emplace_back(text);
  }
  accuracyScores.clear();
  for (engine::Text* text : parts.accuracyScores) {
    accuracyScores.emplace_back(text);
  }
  accuracyColors = parts.accuracyColors;
  ratingEffect = parts.ratingEffect;
}

void ScoreScreenView::Show(const std::shared_ptr<BattleStats>& battleStats,
                           const std::vector<GameLevelReward>& rewards) {
  gameObject()->SetActive(true);
  // A blocker still open from an earlier Show is kept, so there is just one to close.
  if (const auto dialogs = ContainerManager::Find<DialogManager>();
      dialogs != nullptr && clickPreventerPopup.Get() == nullptr) {
    // Over the screen, under the popups the level's end opened before it (the items an
    // achievement gave): the player can take those while the result counts up.
    clickPreventerPopup = dialogs->OpenClickPreventerPopupUnderOpenDialogs();
  }
  const auto app = App();
  // Without an application the mode is None, and the screen then takes the paths that aren't
  // multiplayer.
  const GameMode mode = app != nullptr ? app->CurrentGameMode : GameMode::None;
  const bool multiplayer = mode == GameMode::Multiplayer;
  const auto account = app != nullptr ? app->PlayerAccount() : nullptr;
  const std::string localId = account != nullptr ? account->PlayerId() : std::string();

  std::shared_ptr<BattleStatsInfo> stats = battleStats != nullptr ? battleStats->GetStat(localId) : nullptr;
  if (stats == nullptr) {
    // Nothing of the local player was counted: the screen shows a battle of zeros, and still leads on.
    engine::Debug::LogWarning("ScoreScreenView: no statistics of the local player; the result shows zeros", this);
    stats = std::make_shared<BattleStatsInfo>(nullptr);
  }
  if (AccuracyResultsView* accuracy = accuracyResultsView.Get()) {
    accuracy->Show(*stats);
  }
  if (engine::Text* title = titleText.Get()) {
    title->SetText(LocalizationManager::GetLocalizedString("SCORE_SCREEN_VIEW_TITLE"));
  }
  if (battleStats != nullptr && !battleStats->Stats.empty() && battleStats->Stats.front() != nullptr) {
    engine::Debug::LogWarning("ADD TO PLAYER: " +
                              std::to_string(static_cast<long long>(battleStats->Stats.front()->TotalScore())));
  }

  // The enum value serves as the index. A value outside the list fails the bounds check, and then
  // no letter is shown.
  const auto letterIndex = static_cast<std::size_t>(ShownLetter(stats->Letter()));
  engine::GameObject* letter = letterIndex < ratingLetters.size() ? ratingLetters[letterIndex].Get() : nullptr;
  for (const auto& entry : ratingLetters) {
    if (engine::GameObject* object = entry.Get()) {
      // In multiplayer every letter is switched off, though `letter` stays set and its holder is
      // still scaled below.
      object->SetActive(object == letter && !multiplayer);
    }
  }
  StageInfoRewardView* rewardRow = stageInfoRewardViewTop.Get();
  // Without rewards the row keeps its earlier contents; its spacing is still reset and animated.
  if (rewardRow != nullptr && !rewards.empty()) {
    std::vector<RewardData> shown;
    shown.reserve(rewards.size());
    for (const GameLevelReward& reward : rewards) {
      shown.push_back(reward.ToRewardData());
    }
    rewardRow->Show(shown);
  }

  // Start state.
  if (engine::Text* score = scoreText.Get()) {
    score->SetText("0");
  }
  for (auto* list : {&accuracyLabels, &accuracyScores}) {
    for (const auto& text : *list) {
      if (engine::Text* label = text.Get()) {
        // White and fully transparent: BuildSequence first fades each text in and then turns it to
        // its own colour.
        label->SetColor(engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
      }
    }
  }
  if (letter != nullptr && letter->Parent() != nullptr) {
    // The letter's parent is shrunk, not the letter; BuildSequence grows that same holder back.
    letter->Parent()->transform()->SetLocalScale({0.0f, 0.0f, 0.0f});
  }
  if (rewardRow != nullptr) {
    // The sequence later draws this in to 60, which makes the rewards slide together.
    rewardRow->SetSpacing(200.0f);
  }
  if (engine::CanvasGroup* menu = mainMenu.Get()) {
    menu->SetAlpha(0.0f);
  }
  if (engine::GameObject* effect = ratingEffect.Get()) {
    effect->SetActive(true);
  }
  // Has to follow the accuracy view's Show and the start state above, as both are read while the
  // sequence is built. A total of 1234.7 counts up to 1234.
  BuildSequence(std::trunc(stats->TotalScore()), letter);

  if (engine::GameObject* chapterParent = chapterNameTextParent.Get()) {
    chapterParent->SetActive(mode == GameMode::Story);
  }
  if (engine::Text* place = multiplayerPositionText.Get()) {
    place->gameObject()->SetActive(multiplayer);
    if (multiplayer && battleStats != nullptr) {
      // Sorts a copy, so the battle's own order stays as it is. With scores of 900, 1200 and 1000,
      // the player with 1000 lands at index 1 and reads place 2. Equal scores keep their earlier
      // order, a null entry counts as 0, and a player who isn't in the list gets place 1.
      std::vector<std::shared_ptr<BattleStatsInfo>> ordered = battleStats->Stats;
      std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
        return (a != nullptr ? a->TotalScore() : 0.0f) > (b != nullptr ? b->TotalScore() : 0.0f);
      });
      const auto found = std::find(ordered.begin(), ordered.end(), stats);
      place->SetText(std::to_string(1 + (found != ordered.end() ? found - ordered.begin() : 0)));
    }
  }
  if (!multiplayer && app != nullptr) {
    const auto level = LevelsDatabase::GetLevelById(app->SelectedStageId);
    const Chapter* chapter = level != nullptr ? LevelsDatabase::GetChapterByLevelId(level->Id) : nullptr;
    if (engine::Text* chapterText = chapterNameText.Get(); chapterText != nullptr && chapter != nullptr) {
      // The index counts from 0, so the level at index 2 is shown as 3.
      chapterText->SetText(LocalizationManager::GetFormatLocalizedString(
          "LEVELDETAILSPOPUP_CHAPTERNAMETEXT_FORMAT",
          {chapter->LocalizedName(), chapter->GetIndexOfLevel(level->Id) + 1}));
    }
  }
  RefreshNextLevelButton();
}

// Lays out the timeline: the panel slides in, the accuracy rows play one after another, the letter
// pops up, the rewards draw together and the menu fades in. Append adds a step at the end, Join
// runs it beside the last appended one, and Insert sets it at a fixed time.
void ScoreScreenView::BuildSequence(float totalScore, engine::GameObject* letter) {
  // Stops an earlier run first, or two sequences would write to the same labels.
  if (sequence != nullptr) {
    sequence->Kill();
  }
  sequence = tw::Tweens::CreateSequence();
  sequence->SetTarget(this);
  if (engine::RectTransform* panel = scorePanel.Get()) {
    // The current place is taken as the resting place before the panel jumps 960 to the right;
    // from a rest of 0 it slides from 960 back to 0.
    const engine::Vector2 rest = panel->AnchoredPosition();
    panel->SetAnchoredPosition({rest.x + 960.0f, rest.y});
    auto slide = WidgetTweens::AnchorPosX(panel, rest.x, slideAnimationTime);
    slide->SetEase(tw::Ease::InQuad);
    sequence->Append(slide);
  } else {
    // Keeps the timeline equally long without a panel, so the total score, inserted at a fixed
    // time, still starts together with the rows.
    sequence->AppendInterval(slideAnimationTime);
  }
  sequence->AppendInterval(animationStepDelay);
  // Rows exist only where both lists have an entry; the surplus of the longer list is ignored.
  const std::size_t rows = std::min(accuracyLabels.size(), accuracyScores.size());
  for (std::size_t i = 0; i < rows; ++i) {
    engine::Text* label = accuracyLabels[i].Get();
    engine::Text* score = accuracyScores[i].Get();
    if (label == nullptr || score == nullptr) {
      continue;
    }
    const engine::Color color = i < accuracyColors.size() ? accuracyColors[i] : engine::Color::White();
    // The label's own text is the goal, so it has to be read before the text is reset or counted.
    const int goal = WholeNumber(score);
    sequence->Append(AlphaTo(label, 1.0f, 0.1f));
    sequence->Join(AlphaTo(score, 1.0f, 0.1f));
    sequence->Append(ColorTo(label, color, textAnimationTime));
    sequence->Join(ColorTo(score, color, textAnimationTime));
    // The score already has this colour by now, so nothing visible changes; this is the step that
    // the count-up joins.
    sequence->Append(ColorTo(score, color, textAnimationTime));
    sequence->Join(WidgetTweens::CountUp(score, static_cast<float>(goal), textEnumerateTime));
    if (i + 1 == rows) {
      score->SetText("0");
    }
  }
  if (letter != nullptr && letter->Parent() != nullptr) {
    engine::Transform* holder = letter->Parent()->transform();
    // Overshoots to 1.25 before settling at 1. Being joined, it runs alongside the step appended
    // last, not after it.
    auto grow = tw::TransformTweens::Scale(holder, 1.25f, starAnimationTime);
    grow->SetEase(tw::Ease::OutQuad);
    sequence->Join(grow);
    auto settle = tw::TransformTweens::Scale(holder, 1.0f, starAnimationTime * 0.2f);
    settle->SetEase(tw::Ease::InQuad);
    // Both scalings are joined at the same moment, so the delay holds the second back until the
    // first is done: with a time of 1 second, it grows from 0 to 1 and settles from 1 to 1.2.
    settle->SetDelay(starAnimationTime);
    sequence->Join(settle);
  }
  if (StageInfoRewardView* row = stageInfoRewardViewTop.Get()) {
    engine::Ref<StageInfoRewardView> ref(row);
    // Starts at the 200 set in Show. OutBack carries the spacing a little below 60 before it comes
    // back.
    auto sponge = tw::Tweens::To<float>([ref] { return ref.Get() != nullptr ? ref.Get()->Spacing() : 0.0f; },
                                        [ref](float spacing) {
                                          if (StageInfoRewardView* r = ref.Get()) {
                                            r->SetSpacing(spacing);
                                          }
                                        },
                                        60.0f, spongeAnimationTime);
    sponge->SetEase(tw::Ease::OutBack);
    sponge->SetTarget(row);
    sequence->Append(sponge);
  }
  if (engine::Text* score = scoreText.Get()) {
    // Starts when the pause after the slide ends and runs alongside the rows. With a text time of
    // 0.3 the count takes 0.3 * 5 + 0.5 = 2 seconds.
    sequence->Insert(slideAnimationTime + animationStepDelay,
                     WidgetTweens::CountUp(score, totalScore, textAnimationTime * 5.0f + 0.5f));
  }
  if (engine::CanvasGroup* menu = mainMenu.Get()) {
    sequence->Append(WidgetTweens::Fade(menu, 1.0f, textAnimationTime));
  } else {
    // Without a menu the same time passes, so the closing callback comes no earlier.
    sequence->AppendInterval(textAnimationTime);
  }
  // The callback holds a Ref, so it does nothing if the screen is gone by then.
  engine::Ref<ScoreScreenView> self(this);
  sequence->AppendCallback([self] {
    if (ScoreScreenView* view = self.Get()) {
      view->OnAnimationSequenceCompleted();
    }
  });
}

// The length of the whole timeline, or 0 before the first Show and after OnDestroy.
float ScoreScreenView::SequenceDuration() const { return sequence != nullptr ? sequence->Duration() : 0.0f; }

// The level-up check runs while the blocker is still up. Without a running battle it is skipped,
// but the blocker closes all the same.
void ScoreScreenView::OnAnimationSequenceCompleted() {
  if (const auto battle = BattlePorts::Get().RunningBattle) {
    battle->CheckForLevelUp();
  }
  CloseBlocker();
}

void ScoreScreenView::RefreshNextLevelButton() {
  engine::Button* button = nextLevelButton.Get();
  if (button == nullptr) {
    return;
  }
  // Old listeners go first; otherwise each refresh would add another and one click would raise the
  // event several times.
  button->OnClick().RemoveAllListeners();
  nextLevel = nullptr;
  const auto app = App();
  const bool story = app != nullptr && app->CurrentGameMode == GameMode::Story;
  if (story) {
    // A tutorial level stands in for the chosen level: the next level is the one after the chosen one.
    const auto level = LevelsDatabase::GetLevelById(app->IsTutorialMode ? app->SelectedStageId : app->StageId);
    nextLevel = level != nullptr ? LevelsUtils::GetNextLevelInChapter(*level) : nullptr;
    if (nextLevel != nullptr) {
      engine::Ref<ScoreScreenView> self(this);
      button->OnClick().AddListener([self] {
        if (ScoreScreenView* view = self.Get()) {
          view->OnNextLevelButtonClicked();
        }
      });
      if (engine::Text* text = nextLevelButtonText.Get()) {
        text->SetText(LocalizationManager::GetFormatLocalizedString(
            "SCORE_SCREEN_VIEW_NEXT_LEVEL", {nextLevel->Energy, static_cast<int>(ResourceType::BE)}));
      }
    }
  }
  // The order of the tests matters: `nextLevel` is known to be set before its Id is read. At the
  // end of a chapter, or outside story mode, the button stays hidden.
  button->gameObject()->SetActive(story && nextLevel != nullptr && LevelsUtils::IsUnlocked(nextLevel->Id));
}

// Sends the level found by the last refresh, the same one whose energy the button's text shows.
void ScoreScreenView::OnNextLevelButtonClicked() { OnNextLevelButtonClickedEvent.Invoke(nextLevel); }

// Forgetting the reference makes a second call harmless, such as the one from OnDestroy after a
// finished sequence, and lets the next Show open a new blocker.
void ScoreScreenView::CloseBlocker() {
  if (ClickPreventerPopup* blocker = clickPreventerPopup.Get()) {
    blocker->Close();
  }
  clickPreventerPopup = nullptr;
}

void ScoreScreenView::OnDestroy() {
  // The blocker belongs to the dialog manager, which outlives this screen.
  CloseBlocker();
  // Stops a sequence that is still running, so its steps and closing callback no longer fire for
  // this screen.
  if (sequence != nullptr) {
    sequence->Kill();
    sequence = nullptr;
  }
  if (engine::Button* button = nextLevelButton.Get()) {
    button->OnClick().RemoveAllListeners();
  }
  OnNextLevelButtonClickedEvent.Clear();
}

} // namespace Marivel::GUI
