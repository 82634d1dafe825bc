/*
 * Fills one row of a result list and builds the sequence that counts its numbers up. Show hands
 * the statistics to the base class, sets the picture and name and puts the numbers at zero;
 * Animate works from `target` and starts each count at what its label shows. The order is
 * therefore SetParts, Show, Animate.
 */
#include "hud/result/LeaderboardItem.h"

#include "foundation/tables/RatingRecord.h"
#include "foundation/tables/TDB.h"
#include "hud/widgets/WidgetTweens.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Marivel::GUI {
namespace {

namespace tw = platform::tween;

// Gives an empty name when the table is missing or has no rows, or when the search fails and the
// first row is null.
std::string SpriteOf(RatingLetters letter) {
  using Data::TableDatabase::Records::RatingRecord;
  const auto table = Quorin::TableDatabase::Core::TDB::RuntimeInstance().GetTable<RatingRecord>();
  if (table == nullptr || table->Records().empty()) {
    return {};
  }
  for (const auto& row : table->Records()) {
    if (row != nullptr && row->RatingLetter() == letter) {
      return row->RatingSprite();
    }
  }
  const auto& first = table->Records().front();
  return first != nullptr ? first->RatingSprite() : std::string();
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* label = text.Get()) {
    label->SetText(value);
  }
}

} // namespace

void LeaderboardItem::SetParts(const Parts& parts) {
  placeText = parts.placeText;
  ratingImage = parts.ratingImage;
  playerName = parts.playerName;
  scoreText = parts.scoreText;
  maxComboText = parts.maxComboText;
  accuracyText = parts.accuracyText;
  levelText = parts.levelText;
}

void LeaderboardItem::Show(const std::shared_ptr<BattleStatsInfo>& stats) {
  BaseTargetViewer::Show(stats);
  // On null only the base class is told; the picture, name and numbers keep what they showed
  // before.
  if (stats == nullptr) {
    return;
  }
  if (engine::Image* image = ratingImage.Get()) {
    image->SetSprite(SpriteOf(stats->Letter()));
  }
  SetText(playerName, stats->PlayerAccount != nullptr ? stats->PlayerAccount->PlayerName() : std::string());
  SetText(scoreText, "0");
  SetText(maxComboText, "0");
  SetText(levelText, "0");
  SetText(accuracyText, "0%");
}

tw::SequencePtr LeaderboardItem::Animate() {
  if (target == nullptr) {
    return nullptr;
  }
  const int score = static_cast<int>(std::trunc(target->TotalScore()));
  // A rating of 0.876 becomes 87, since the fraction is cut and not rounded; 1.02 becomes 102 and
  // is held at 100.
  const int accuracy = std::clamp(static_cast<int>(std::trunc(target->Rating() * 100.0f)), 0, 100);
  tw::SequencePtr sequence = tw::Tweens::CreateSequence();
  sequence->SetTarget(this);
  // All four counts are inserted at time 0, so they run side by side and end together.
  sequence->Insert(0.0f, PlayTextAnimation(scoreText.Get(), score, textAnimationTime));
  sequence->Insert(0.0f, PlayTextAnimation(accuracyText.Get(), accuracy, textAnimationTime, "%"));
  sequence->Insert(0.0f, PlayTextAnimation(maxComboText.Get(), target->MaxCombo, textAnimationTime));
  sequence->Insert(0.0f, PlayTextAnimation(levelText.Get(), 1, textAnimationTime));
  return sequence;
}

tw::TweenerPtr<float> LeaderboardItem::PlayTextAnimation(engine::Text* text, int goal, float time,
                                                         const std::string& appendix) {
  std::string shown = text != nullptr ? text->GetText() : std::string();
  // The length is checked first, because for a text shorter than the appendix the unsigned
  // subtraction would wrap around. "40%" with "%" leaves "40", and the count starts at 40.
  if (!appendix.empty() && shown.size() >= appendix.size() &&
      shown.compare(shown.size() - appendix.size(), appendix.size(), appendix) == 0) {
    shown.erase(shown.size() - appendix.size());
  }
  // An empty text, or one that doesn't begin with a number, gives 0, so the count starts there.
  const float from = static_cast<float>(std::atoi(shown.c_str()));
  return WidgetTweens::CountUp(text, static_cast<float>(goal), time, from, appendix);
}

} // namespace Marivel::GUI
