/*
 * Builds a page of seven labelled numbers and fills them from a player account each time the page
 * is shown. BuildTemplate creates the rows and keeps a ref to each value label, and Show later
 * writes into those labels. The counting is left to ProfileStatistics, so the page holds no
 * figures of its own. Show also starts the page's tutorial, and Hide stops it.
 */
#include "menus/profile/SingleplayerTabContentView.h"

#include "engine/core/Check.h"
#include "foundation/analytics/ClientAnalyticsEvent.h"
#include "menus/profile/ProfileLayout.h"
#include "menus/profile/ProfileStatistics.h"
#include "progression/account/PlayerAccount.h"

namespace Marivel::MainMenu {

// Rows are 85 apart, except for a gap of 110 between the total at 110 and the S rating at 0, which
// sets the ratings apart as a group.
void SingleplayerTabContentView::BuildTemplate(engine::GameObject& root) {
  ProfileLayout::PageRoot(root);
  auto* page = root.AddComponent<SingleplayerTabContentView>();
  const float width = 900.0f;
  page->chaptersText = ProfileLayout::StatRow(root, "Chapters", "PROFILE_STATS_CHAPTERS", {0.0f, 280.0f}, width);
  page->levelsText = ProfileLayout::StatRow(root, "Levels", "PROFILE_STATS_LEVELS", {0.0f, 195.0f}, width);
  page->totalText = ProfileLayout::StatRow(root, "Total", "PROFILE_STATS_TIMES_DANCED", {0.0f, 110.0f}, width);
  page->sText = ProfileLayout::StatRow(root, "RatingS", "PROFILE_STATS_RATED_S", {0.0f, 0.0f}, width);
  page->aText = ProfileLayout::StatRow(root, "RatingA", "PROFILE_STATS_RATED_A", {0.0f, -85.0f}, width);
  page->bText = ProfileLayout::StatRow(root, "RatingB", "PROFILE_STATS_RATED_B", {0.0f, -170.0f}, width);
  page->cText = ProfileLayout::StatRow(root, "RatingC", "PROFILE_STATS_RATED_C", {0.0f, -255.0f}, width);
}

// Index 0 is S and 3 is C; any other index, such as -1 or 4, gives nullptr.
engine::Text* SingleplayerTabContentView::RatingText(int index) const {
  const engine::Ref<engine::Text>* texts[] = {&sText, &aText, &bText, &cText};
  return index >= 0 && index < 4 ? texts[index]->Get() : nullptr;
}

void SingleplayerTabContentView::Show(const std::any& value) {
  TabContentView::Show(value);
  tutorial.Run();
  // The any must hold exactly a shared_ptr<PlayerAccount>; any other content makes any_cast throw
  // std::bad_any_cast. A null pointer of that type gets through the cast and leaves the old
  // numbers in place.
  const auto account = std::any_cast<std::shared_ptr<PlayerAccount>>(value);
  MARIVEL_ASSERT(account != nullptr);
  if (account == nullptr) {
    return;
  }
  const auto set = [](const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* shown = label.Get()) {
      shown->SetText(text);
    }
  };
  set(chaptersText, std::to_string(ProfileStatistics::CompletedChapters(*account)));
  set(levelsText, std::to_string(ProfileStatistics::PassedLevels(*account)));
  set(totalText, std::to_string(ProfileStatistics::TimesDanced(*account)));
  set(sText, std::to_string(ProfileStatistics::LevelsRated(*account, RatingLetters::S)));
  set(aText, std::to_string(ProfileStatistics::LevelsRated(*account, RatingLetters::A)));
  set(bText, std::to_string(ProfileStatistics::LevelsRated(*account, RatingLetters::B)));
  set(cText, std::to_string(ProfileStatistics::LevelsRated(*account, RatingLetters::C)));
}

void SingleplayerTabContentView::Hide() {
  tutorial.Stop();
  TabContentView::Hide();
}

void SingleplayerTabContentView::TabSelected() {
  Analytics::ClientAnalyticsEvent(Analytics::ClientEvents::SingleplayerProfileTab).Send();
}

} // namespace Marivel::MainMenu
