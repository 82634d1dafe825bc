/*
 * Shows matches played, matches won and the win rate of the account passed to the page.
 * BuildTemplate lays out the three rows and keeps their value labels, which Show fills from the
 * account's multiplayer stats. The page's tutorial runs from Show until Hide, and selecting the
 * tab sends an analytics event.
 */
#include "menus/profile/MultiplayerTabContentView.h"

#include "engine/core/Check.h"
#include "foundation/analytics/ClientAnalyticsEvent.h"
#include "menus/profile/ProfileLayout.h"
#include "menus/profile/ProfileStatistics.h"
#include "progression/account/PlayerAccount.h"

namespace Marivel::MainMenu {

void MultiplayerTabContentView::BuildTemplate(engine::GameObject& root) {
  ProfileLayout::PageRoot(root);
  auto* page = root.AddComponent<MultiplayerTabContentView>();
  const float width = 900.0f;
  page->dancesText = ProfileLayout::StatRow(root, "Dances", "PROFILE_STATS_MP_DANCES", {0.0f, 200.0f}, width);
  page->winsText = ProfileLayout::StatRow(root, "Wins", "PROFILE_STATS_MP_WINS", {0.0f, 110.0f}, width);
  page->winRate = ProfileLayout::StatRow(root, "WinRate", "PROFILE_STATS_MP_WIN_RATE", {0.0f, 20.0f}, width);
}

void MultiplayerTabContentView::Show(const std::any& value) {
  TabContentView::Show(value);
  // Started before the account is checked, so the tutorial runs even when the account turns out to
  // be null.
  tutorial.Run();
  // The value must hold exactly a shared_ptr to PlayerAccount, as PlayerProfileDialog passes it;
  // another type makes any_cast throw bad_any_cast. A null pointer of the right type gets past the
  // cast and is handled below.
  const auto account = std::any_cast<std::shared_ptr<PlayerAccount>>(value);
  MARIVEL_ASSERT(account != nullptr);
  if (account == nullptr) {
    return;
  }
  const MultiplayerStats& stats = account->MultiplayerStats;
  if (engine::Text* label = dancesText.Get()) {
    label->SetText(std::to_string(stats.MultiplayerPlayed));
  }
  if (engine::Text* label = winsText.Get()) {
    label->SetText(std::to_string(stats.MultiplayerWon));
  }
  if (engine::Text* label = winRate.Get()) {
    label->SetText(ProfileStatistics::WinRate(stats.MultiplayerPlayed, stats.MultiplayerWon));
  }
}

void MultiplayerTabContentView::Hide() {
  tutorial.Stop();
  TabContentView::Hide();
}

void MultiplayerTabContentView::TabSelected() {
  Analytics::ClientAnalyticsEvent(Analytics::ClientEvents::MultiplayerProfileTab).Send();
}

} // namespace Marivel::MainMenu
