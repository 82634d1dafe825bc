/*
 * Draws one row of the score list and animates its score from the number now shown to the player's
 * new total. BuildTemplate makes the labels and hands them to SetParts, which remembers their
 * colours; Show binds the statistics and SetupVisuals then sets place and highlights. SetupVisuals
 * relies on the playerId stored by Show, so Show has to come first.
 */
#include "hud/widgets/ScoreView.h"

#include "battle/model/MasterAccount.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/popups/PopupLayout.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"

#include <cmath>

namespace Marivel::GUI {

namespace tw = platform::tween;

void ScoreView::BuildTemplate(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->SetSizeDelta({460.0f, 64.0f});
  root.AddComponent<engine::Image>()->SetSprite("HUD/ScoreRow");
  auto* view = root.AddComponent<ScoreView>();
  view->SetParts(PopupLayout::Label(root, "Place", {-195.0f, 0.0f}, {60.0f, 56.0f}, 34.0f),
                 PopupLayout::Label(root, "Name", {-40.0f, 0.0f}, {240.0f, 56.0f}, 28.0f),
                 PopupLayout::Label(root, "Score", {160.0f, 0.0f}, {130.0f, 56.0f}, 32.0f));
}

// The labels' present colours become the ones SetupVisuals returns to, so style the labels before
// this call. The "0" matches the initial shownScore.
void ScoreView::SetParts(engine::Text* place, engine::Text* name, engine::Text* score) {
  placeText = place;
  playerName = name;
  scoreText = score;
  placeStartColor = place != nullptr ? place->GetColor() : engine::Color{};
  nameStartColor = name != nullptr ? name->GetColor() : engine::Color{};
  if (score != nullptr) score->SetText("0");
}

// The statistics are kept as a raw pointer and not owned. The score is animated only when
// ScoreDelta is positive; otherwise its text stays as it was.
void ScoreView::Show(BattleStatsInfo* const& value) {
  stat = value;
  gameObject()->SetActive(true);
  if (stat == nullptr) {
    return;
  }
  playerId = stat->PlayerAccount != nullptr ? stat->PlayerAccount->PlayerId() : std::string();
  if (engine::Text* name = playerName.Get()) {
    name->SetText(stat->PlayerAccount != nullptr ? stat->PlayerAccount->PlayerName() : std::string());
  }
  engine::Text* score = scoreText.Get();
  if (score == nullptr || stat->ScoreDelta() <= 0.0f) {
    return;
  }
  // Stops a count still under way. shownScore keeps the value reached, so the new count goes on
  // from there without a jump.
  tw::Tweens::Kill(this);
  engine::Ref<engine::Text> shown(score);
  auto sequence = tw::Tweens::CreateSequence();
  sequence->SetTarget(this);
  sequence->Append(tw::Tweens::To<float>([this] { return shownScore; },
                                         [this, shown](float v) {
                                           shownScore = v;
                                           if (engine::Text* text = shown.Get())
                                             text->SetText(std::to_string(static_cast<long long>(v)));
                                         },
                                         std::trunc(stat->TotalScore()), animationTime));
  auto scale = [shown](float s) {
    if (engine::Text* text = shown.Get()) text->transform()->SetLocalScale({s, s, 1.0f});
  };
  // With the defaults the text grows to 1.25 in the first 0.25 s and shrinks back to 1 in the last
  // 0.05 s, ending together with the count. animationTime must therefore stay above 0.05.
  sequence->Join(tw::Tweens::To<float>([shown] { return shown ? shown->transform()->LocalScale().x : 1.0f; }, scale,
                                       targetScale, animationTime - 0.05f));
  sequence->Insert(animationTime - 0.05f, tw::Tweens::To<float>([this] { return targetScale; }, scale, 1.0f, 0.05f));
}

// The place counts from 0, so 0 is shown as "1" and takes the first-place colour.
void ScoreView::SetupVisuals(int place) {
  if (engine::Text* text = placeText.Get()) {
    text->SetText(std::to_string(place + 1));
    text->SetColor(place == 0 ? firstPlaceColor : placeStartColor);
  }
  if (engine::Text* name = playerName.Get()) {
    name->SetColor(IsMasterAccount(playerId) ? playerNameColor : nameStartColor);
  }
}

// The count's getter and setter capture this directly, so the tween must not outlive the row.
void ScoreView::OnDestroy() { tw::Tweens::Kill(this); }

} // namespace Marivel::GUI
