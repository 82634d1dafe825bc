/*
 * Builds one ranking row, fills it from a dancer's stats and animates its entry. Show stores the
 * stats and writes the fixed texts but leaves the score blank, because PlayAppearAnimation later
 * counts it up from those stored stats. Show therefore has to come before the animation, or the
 * score counts to 0. ShowAccuracyInfo uses the same stats to refill the accuracy block when it is
 * switched on.
 */
#include "multiplayer/battle/PostMultiplayerLeaderboardItem.h"

#include "battle/model/BattlePlayerAdapter.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/popups/PopupLayout.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "hud/widgets/WidgetTweens.h"

#include <cmath>
#include <string>

namespace Marivel::Multiplayer {

namespace tw = platform::tween;
using Localization::LocalizationManager;

namespace {

// Null when the account is missing or is not a BattlePlayerAdapter; callers then do without the
// level and the avatar.
std::shared_ptr<BasePlayer> PlayerOf(const BattleStatsInfo& stat) {
  const auto adapter = std::dynamic_pointer_cast<const BattlePlayerAdapter>(stat.PlayerAccount);
  return adapter != nullptr ? adapter->Player() : nullptr;
}

engine::Text* Caption(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                      engine::Vector2 size, const char* key) {
  engine::Text* text = PopupLayout::Label(parent, name, position, size, 17.0f);
  text->SetText(LocalizationManager::GetLocalizedString(key));
  text->SetColor(engine::Color{0.8f, 0.75f, 0.95f, 1.0f});
  return text;
}

} // namespace

void PostMultiplayerLeaderboardItem::BuildTemplate(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->SetSizeDelta({1060.0f, 112.0f});
  auto* background = root.AddComponent<engine::Image>();
  background->SetSprite("MultiplayerMatch/RankingRow");
  auto* item = root.AddComponent<PostMultiplayerLeaderboardItem>();
  item->placeText = PopupLayout::Label(root, "Place", {-470.0f, 0.0f}, {90.0f, 90.0f}, 52.0f);
  engine::RectTransform* avatar = PopupLayout::Rect(root, "Avatar", {-370.0f, 0.0f}, {92.0f, 92.0f});
  auto* avatarImage = avatar->gameObject()->AddComponent<engine::Image>();
  avatarImage->SetSprite("MultiplayerMatch/RankingAvatar");
  item->avatarImage = avatarImage;
  item->nameText = PopupLayout::Label(root, "Name", {-210.0f, 18.0f}, {210.0f, 48.0f}, 30.0f);
  item->levelText = PopupLayout::Label(root, "Level", {-210.0f, -26.0f}, {210.0f, 38.0f}, 24.0f);

  // The accuracy block: six small columns, caption over count.
  engine::RectTransform* block = PopupLayout::Rect(root, "Accuracy", {135.0f, 0.0f}, {516.0f, 104.0f});
  auto* accuracy = block->gameObject()->AddComponent<GUI::AccuracyResultsView>();
  const char* keys[] = {"SCORE_SCREEN_VIEW_PERFECT", "SCORE_SCREEN_VIEW_GREAT", "SCORE_SCREEN_VIEW_GOOD",
                        "SCORE_SCREEN_VIEW_BAD",     "SCORE_SCREEN_VIEW_MISS",  "SCORE_SCREEN_VIEW_MAX_COMBO"};
  engine::Text* counts[6] = {};
  for (int i = 0; i < 6; ++i) {
    // Centres run from -215 to +215 in steps of 86, so six columns fill the 516 wide block
    // exactly, and captions 84 wide leave a gap of 2 between neighbours.
    const float x = -215.0f + 86.0f * static_cast<float>(i);
    Caption(*block->gameObject(), "Caption" + std::to_string(i), {x, 22.0f}, {84.0f, 46.0f}, keys[i]);
    counts[i] =
        PopupLayout::Label(*block->gameObject(), "Count" + std::to_string(i), {x, -28.0f}, {84.0f, 40.0f}, 28.0f);
  }
  // SetTexts is given the texts in the reverse of the column order: counts[5], under the max combo
  // caption, goes first and counts[0], under the perfect caption, last. Changing the order of keys
  // means changing this call too.
  accuracy->SetTexts(counts[5], counts[4], counts[3], counts[2], counts[1], counts[0]);
  item->accuracyResultsView = accuracy;
  item->scoreText = PopupLayout::Label(root, "Score", {445.0f, 0.0f}, {160.0f, 70.0f}, 40.0f);
}

// Null stats still activate the row but leave its texts and picture as they were.
void PostMultiplayerLeaderboardItem::Show(const std::shared_ptr<BattleStatsInfo>& value) {
  stat = value;
  gameObject()->SetActive(true);
  if (stat == nullptr) {
    return;
  }
  const auto player = PlayerOf(*stat);
  if (engine::Text* text = nameText.Get()) {
    text->SetText(stat->PlayerAccount != nullptr ? stat->PlayerAccount->PlayerName() : std::string());
  }
  if (engine::Text* text = levelText.Get()) {
    const int level = player != nullptr && player->ExperienceModel != nullptr ? player->ExperienceModel->Level : 0;
    text->SetText(LocalizationManager::GetFormatLocalizedString("POST_MULTIPLAYER_LEADERBOARD_LEVEL", {level}));
  }
  // Blank until the count starts, so the final score is not given away while the row slides in.
  if (engine::Text* text = scoreText.Get()) {
    text->SetText("");
  }
  if (GUI::AccuracyResultsView* accuracy = accuracyResultsView.Get()) {
    accuracy->Show(*stat);
  }
  // Without a player or an icon name the current sprite stays, which on a new row is the
  // template's default avatar.
  if (engine::Image* avatar = avatarImage.Get(); avatar != nullptr && player != nullptr) {
    if (const std::string icon = player->GetIconAddressableForAvatar(); !icon.empty()) {
      avatar->SetSprite(icon);
    }
  }
}

void PostMultiplayerLeaderboardItem::SetOrder(int order) {
  if (engine::Text* text = placeText.Get()) {
    text->SetText(std::to_string(order));
  }
}

void PostMultiplayerLeaderboardItem::PlayAppearAnimation(float startPositionX, float targetPositionOffset,
                                                         float bodyMoveDuration, float tweenDelay,
                                                         float textAnimationTime) {
  auto* rect = gameObject()->GetComponent<engine::RectTransform>();
  if (rect == nullptr) {
    return;
  }
  // The sequence is registered under this component and the rect is a tween target as well, so
  // both are stopped. Otherwise an earlier run could go on moving the row or writing its score.
  tw::Tweens::Kill(rect);
  tw::Tweens::Kill(this);
  // Widened from the row's own width, so a row shown again is not widened twice.
  const engine::Vector2 size = rect->SizeDelta();
  if (!baseWidth.has_value()) {
    baseWidth = size.x;
  }
  // The extra width is made up for by the slide's end point, which is shifted by half the offset.
  // For a width of 1060 and an offset of -200 the row becomes 1260 wide and its centre moves by
  // -100. With a centred pivot the right edge stays at +530 and the left edge reaches -730, so
  // better places stick out further to the left.
  rect->SetSizeDelta({*baseWidth + std::abs(targetPositionOffset), size.y});
  // Has to be read before the row is moved to its start position, because the slide's end point is
  // measured from it.
  const engine::Vector2 rest = rect->AnchoredPosition();
  rect->SetAnchoredPosition({startPositionX, 0.0f});
  // Fractions are cut off, so the count ends on a whole number; a total of 1234.9 ends at 1234.
  const float total = stat != nullptr ? std::trunc(stat->TotalScore()) : 0.0f;
  engine::Ref<engine::Text> score = scoreText;
  // The counter lives on the heap because the tween's getter and setter use it after this method
  // has returned.
  auto shown = std::make_shared<float>(0.0f);
  auto sequence = tw::Tweens::CreateSequence();
  sequence->SetTarget(this);
  sequence->AppendInterval(tweenDelay);
  sequence->Append(GUI::WidgetTweens::AnchorPosX(rect, rest.x + targetPositionOffset / 2.0f, bodyMoveDuration));
  // A pause as long as the slide itself. With a tweenDelay of 0.1 and a bodyMoveDuration of 0.2
  // the score starts to count 0.1 + 0.2 + 0.2 = 0.5 seconds after the call.
  sequence->AppendInterval(bodyMoveDuration);
  sequence->Append(tw::Tweens::To<float>([shown] { return *shown; },
                                         [shown, score](float value) {
                                           *shown = value;
                                           // The text is reached through a handle, so a tick after
                                           // its destruction writes nothing.
                                           if (engine::Text* text = score.Get()) {
                                             text->SetText(std::to_string(static_cast<long long>(value)));
                                           }
                                         },
                                         total, textAnimationTime));
  // The accuracy block counts up together with the score.
  if (GUI::AccuracyResultsView* accuracy = accuracyResultsView.Get()) {
    for (const auto& count : accuracy->AnimateValues(textAnimationTime)) {
      sequence->Join(count);
    }
  }
}

void PostMultiplayerLeaderboardItem::ShowAccuracyInfo(bool value) {
  GUI::AccuracyResultsView* accuracy = accuracyResultsView.Get();
  if (accuracy == nullptr) {
    return;
  }
  // The counts are refilled before the block becomes visible, so it does not appear with old
  // values. Without stats it is only switched on.
  if (value && stat != nullptr) {
    accuracy->Show(*stat);
  }
  accuracy->gameObject()->SetActive(value);
}

// Stops the same two tween targets as PlayAppearAnimation, since tweens still running would work
// on a destroyed row.
void PostMultiplayerLeaderboardItem::OnDestroy() {
  tw::Tweens::Kill(this);
  if (auto* rect = gameObject()->GetComponent<engine::RectTransform>()) {
    tw::Tweens::Kill(rect);
  }
}

} // namespace Marivel::Multiplayer
