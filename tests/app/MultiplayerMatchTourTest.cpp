// The online match's screens as a player meets them, drawn on SDL's offscreen driver after a
// real start-up on the local backend: the ranking after a match, the multiplayer leaderboard and
// the prize table with the player's range marked, in English (1920x1080) and Russian (1280x720).
// Each picture goes to <build>/tour/<language>/mpmatch-<screen>.png; the tour fails for pictures
// without art and labels that do not fit.

#include "backend/leaderboards/PlayFabLeaderboardManager.h"
#include "backend/user/PlayFabUserManager.h"
#include "battle/model/BattlePlayerAdapter.h"
#include "foundation/application/ApplicationManager.h"
#include "battle/stats/BattleStats.h"
#include "engine/core/TemplateRegistry.h"
#include "foundation/application/ISceneLoadingView.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "game/startup/StartupComposition.h"
#include "multiplayer/battle/MultiplayerBattleManager.h"
#include "multiplayer/battle/PostMultiplayerLeaderboard.h"
#include "multiplayer/leaderboard/MultiplayerLeaderboardPopup.h"
#include "multiplayer/leaderboard/MultiplayerRewardsPopup.h"
#include "platform/playfab/local/LocalServer.h"
#include "progression/account/PlayerAccount.h"
#include "tests/app/support/TourFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Common::Container::ContainerManager;

// A dancer of the room as the ranking reads it.
std::shared_ptr<const Marivel::IBattlePlayer> Dancer(const std::string& name, int level) {
  auto player = std::make_shared<Marivel::BasePlayer>(name);
  player->SetPlayerId("id-" + name);
  player->ExperienceModel = std::make_shared<Marivel::PlayerExperienceModel>(level, 0);
  return std::make_shared<Marivel::BattlePlayerAdapter>(player);
}

// Another account of the local backend with a multiplayer value.
void Rival(platform::playfab::LocalServer& server, const std::string& name, int value) {
  const auto login = server.Handle({"LoginWithCustomID", "", {{"CustomId", "tour-" + name}, {"CreateAccount", true}}});
  const std::string ticket = login.Result.value("SessionTicket", std::string());
  server.Handle({"UpdateUserTitleDisplayName", ticket, {{"DisplayName", name}}});
  server.Handle(
      {"UpdatePlayerStatistics", ticket, {{"Statistics", {{{"StatisticName", "Multiplayer"}, {"Value", value}}}}}});
}

class MultiplayerMatchTour : public Marivel::Testing::TourFixture<> {
protected:
  void Tour(engine::SystemLanguage language, int width, int height) {
    resets = StaticsReset::AtTearDown;
    ASSERT_NO_FATAL_FAILURE(LogIn("mpmatch", language, width, height));
    ASSERT_NE(Dialogs(), nullptr);
    // Start-up stopped before a scene took the loading curtain down.
    if (const auto loading = ContainerManager::Find<Marivel::Application::ISceneLoadingView>()) loading->Hide();
    Wait(30);

    // The ranking of a four-dancer match, a bot among them.
    auto stats = std::make_shared<Marivel::BattleStats>(
        Marivel::Data::StageMusicInfo{},
        std::vector<std::shared_ptr<const Marivel::IBattlePlayer>>{Dancer("Mira", 12), Dancer("Kasimir", 18),
                                                                   Dancer("DJ Volt", 9), Dancer("Noor", 15)});
    const float scores[] = {48210.0f, 61875.0f, 30440.0f, 48210.0f};
    const int perfects[] = {41, 55, 22, 40};
    for (std::size_t i = 0; i < stats->Stats.size(); ++i) {
      auto& stat = *stats->Stats[i];
      stat.SetTotalScore(scores[i]);
      stat.PerfectCount = perfects[i];
      stat.GreatCount = 12;
      stat.GoodCount = 6;
      stat.BadsCount = 3;
      stat.MissesCount = 80 - perfects[i] - 21;
      stat.MaxCombo = perfects[i] - 4;
    }
    auto* ranking = engine::TemplateRegistry::Instantiate<Marivel::Multiplayer::PostMultiplayerLeaderboard>(
        Marivel::Multiplayer::MultiplayerBattleManager::RANKING_TEMPLATE, Dialogs()->gameObject());
    ASSERT_NE(ranking, nullptr);
    ranking->Show(stats);
    Wait(90);
    Capture("ranking");
    ranking->ShowDetailsToggle()->SetIsOn(false);
    Wait(4);
    Capture("ranking-compact");
    // With the settings' debug info on, the local player's numbers stand under the rows.
    const auto app = ContainerManager::Find<Marivel::Application::ApplicationManager>();
    ASSERT_NE(app, nullptr);
    app->GetApplicationSettings().ShowDebugInfo = true;
    auto debugStats = std::make_shared<Marivel::BattleStats>(
        Marivel::Data::StageMusicInfo{},
        std::vector<std::shared_ptr<const Marivel::IBattlePlayer>>{
            std::make_shared<Marivel::BattlePlayerAdapter>(app->PlayerAccountAs<Marivel::PlayerAccount>()),
            Dancer("Kasimir", 18)});
    debugStats->StageStageMusicInfo.Name = "Block Party";
    for (std::size_t i = 0; i < debugStats->Stats.size(); ++i) {
      auto& stat = *debugStats->Stats[i];
      stat.SetTotalScore(scores[i]);
      stat.PerfectCount = perfects[i];
      stat.GreatCount = 12;
      stat.GoodCount = 6;
      stat.MissesCount = 2;
    }
    ranking->Show(debugStats);
    Wait(90);
    // Developers' numbers: checked, not photographed.
    EXPECT_TRUE(ranking->DebugInfoView()->gameObject()->ActiveInHierarchy());
    app->GetApplicationSettings().ShowDebugInfo = false;
    ranking->NextButton()->OnClick().Invoke();
    Wait(4);

    // A board with the player, named as a new account is, in fifth place.
    bool named = false;
    Marivel::PlayFabUserManager::Account()->SetPlayerName("Mira");
    Marivel::PlayFabUserManager::UpdateDisplayName([&named] { named = true; });
    ASSERT_TRUE(RunUntil([&named] { return named; }));
    auto& server = *Marivel::Game::StartupComposition::LocalBackend();
    int value = 9800;
    for (const char* name : {"Kasimir", "Lumi", "Rafa", "Sol", "Tess", "Vero", "Wen"}) {
      Rival(server, name, value);
      value -= 1150;
      if (value < 5000 && value > 3900) {
        bool posted = false;
        Marivel::PlayFabLeaderboardManager::SetLeaderboardValue(Marivel::PlayFabLeaderboard::Multiplayer, 5600,
                                                                [&posted] { posted = true; });
        ASSERT_TRUE(RunUntil([&posted] { return posted; }));
      }
    }
    auto* board = Dialogs()->OpenMultiplayerLeaderboardPopup();
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(RunUntil([board] { return !board->Rows()->Cache().empty(); }));
    Wait(40);
    Capture("leaderboard");
    board->CloseButton()->OnClick().Invoke();
    Wait(4);

    auto* prizes = Dialogs()->OpenMultiplayerRewardsPopup();
    ASSERT_NE(prizes, nullptr);
    ASSERT_TRUE(RunUntil([prizes] { return prizes->IsCountingDown() && !prizes->Rows()->Cache().empty(); }));
    Wait(40);
    Capture("prizes");

    camera->WriteMissingArt("mpmatch");
    EXPECT_TRUE(camera->Clean()) << "pictures in " << camera->Folder().string() << ":" << camera->Report();
  }
};

TEST_F(MultiplayerMatchTour, En) { Tour(engine::SystemLanguage::English, 1920, 1080); }
TEST_F(MultiplayerMatchTour, Ru) { Tour(engine::SystemLanguage::Russian, 1280, 720); }

} // namespace
