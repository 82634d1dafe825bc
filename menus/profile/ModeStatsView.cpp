/*
 * Writes the local account's progress and multiplayer figures into a set of labels. SetUp must
 * come before Show, since it supplies the labels and the mode named in the title. Show finds the
 * account through the application manager, asks ProfileStatistics for the counts and turns them
 * into text.
 */
#include "menus/profile/ModeStatsView.h"

#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/localization/LocalizationManager.h"
#include "menus/profile/ProfileStatistics.h"
#include "progression/account/PlayerAccount.h"

namespace Marivel::MainMenu {

// Null entries in labels are accepted, and Show skips them. The mode goes into the title alone;
// the counts below it are not filtered by it.
void ModeStatsView::SetUp(QTEType value, const Labels& labels) {
  mode = value;
  modeText = labels.modeText;
  chaptersText = labels.chaptersText;
  levelsText = labels.levelsText;
  totalsText = labels.totalsText;
  mpDancesText = labels.mpDancesText;
  mpWinsText = labels.mpWinsText;
  mpWinRate = labels.mpWinRate;
  sText = labels.sText;
  aText = labels.aText;
  bText = labels.bText;
  cText = labels.cText;
}

void ModeStatsView::Show(const std::shared_ptr<PlayerAccount>& value) {
  // The base class still receives the passed account as target, although the figures come from the
  // application's account.
  BaseTargetViewer::Show(value);
  const auto app = Common::Container::ContainerManager::Find<Application::ApplicationManager>();
  const auto account = app != nullptr ? app->PlayerAccountAs<PlayerAccount>() : nullptr;
  // Without an application manager or an account the labels keep whatever text they had, so
  // nothing is reset to zero here.
  if (account == nullptr) {
    return;
  }
  const auto set = [](const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* shown = label.Get()) {
      shown->SetText(text);
    }
  };
  set(modeText, Localization::LocalizationManager::GetFormatLocalizedString("MODE_STATS_VIEW_MODE",
                                                                            {std::string(Common::EnumName(mode))}));
  set(chaptersText, std::to_string(ProfileStatistics::CompletedChapters(*account)));
  set(levelsText, std::to_string(ProfileStatistics::PassedLevels(*account)));
  set(totalsText, std::to_string(ProfileStatistics::TimesDanced(*account)));
  set(sText, std::to_string(ProfileStatistics::LevelsRated(*account, RatingLetters::S)));
  set(aText, std::to_string(ProfileStatistics::LevelsRated(*account, RatingLetters::A)));
  set(bText, std::to_string(ProfileStatistics::LevelsRated(*account, RatingLetters::B)));
  set(cText, std::to_string(ProfileStatistics::LevelsRated(*account, RatingLetters::C)));
  // A reference into the account, which the local account pointer keeps alive until the labels are
  // filled.
  const MultiplayerStats& stats = account->MultiplayerStats;
  set(mpDancesText, std::to_string(stats.MultiplayerPlayed));
  set(mpWinsText, std::to_string(stats.MultiplayerWon));
  set(mpWinRate, ProfileStatistics::WinRate(stats.MultiplayerPlayed, stats.MultiplayerWon));
}

} // namespace Marivel::MainMenu
