// The economy screens as a player meets them, drawn on SDL's offscreen driver after a real
// start-up on the local backend: every market tab, a chest's chances, the items a purchase
// brings, the daily rewards before and after collecting, the pending rewards and the cheats
// panel of a debug build, in English (1920x1080) and Russian (1280x720). Each picture goes to
// <build>/tour/<language>/economy-<screen>.png; the tour fails for pictures without art and
// labels that do not fit.

#include "backend/user/PlayFabUserManager.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/widgets/TabsView.h"
#include "game/startup/StartupComposition.h"
#include "menus/cheats/CheatsDialog.h"
#include "menus/dailyrewards/DailyRewardsPopup.h"
#include "menus/dailyrewards/DailyRewardsTab.h"
#include "menus/market/ItemsProbabilitiesPopup.h"
#include "menus/market/MarketPopup.h"
#include "menus/pending/PendingRewardsTab.h"
#include "menus/rewards/ReceivedItemsPopup.h"
#include "platform/playfab/local/LocalServer.h"
#include "progression/account/PlayerAccount.h"
#include "tests/app/support/TourFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Common::Container::ContainerManager;
using Marivel::MarketCategory;
using Marivel::MarketPopup;

class EconomyTour : public Marivel::Testing::TourFixture<> {
protected:
  void Tour(engine::SystemLanguage language, int width, int height) {
    engine::Application::SetDebugBuild(true);
    resets = StaticsReset::AtTearDown;
    // Start-up stops once logged in, on the market's doorstep, instead of going on to the first menu.
    ASSERT_NO_FATAL_FAILURE(LogIn("economy", language, width, height));

    engine::SceneManager::LoadScene("MarketMenu");
    ASSERT_TRUE(RunUntil([] { return Dialogs() && Dialogs()->GetDialog<MarketPopup>() != nullptr; }));
    MarketPopup* market = Dialogs()->GetDialog<MarketPopup>();
    ASSERT_TRUE(RunUntil([market] { return !market->ItemViews().empty(); }));
    Wait(40);
    Capture("market-chests");
    for (const auto& [category, name] :
         {std::pair{MarketCategory::Currency, "market-currency"}, std::pair{MarketCategory::Market, "market-market"},
          std::pair{MarketCategory::DanceValley, "market-dancevalley"},
          std::pair{MarketCategory::SocialHub, "market-socialhub"}}) {
      market->SelectTab(category);
      ASSERT_TRUE(RunUntil(
          [market, category] { return market->ActiveCategory() == category && !market->ItemViews().empty(); }));
      Wait();
      Capture(name);
    }
    market->SelectTab(MarketCategory::Chests);
    Wait();
    for (Marivel::MarketItemView* tile : market->ItemViews()) {
      if (tile->Target().Id == "7102") tile->ContentButton()->OnClick().Invoke();
    }
    Wait(4);
    Capture("market-probabilities");
    if (auto* popup = Dialogs()->GetDialog<Marivel::ItemsProbabilitiesPopup>())
      popup->CloseButton()->OnClick().Invoke();
    Wait(4);
    for (Marivel::MarketItemView* tile : market->ItemViews()) {
      if (tile->Target().Id == "7101") tile->BuyButton()->OnClick().Invoke();
    }
    ASSERT_TRUE(RunUntil([] { return Dialogs()->GetDialog<Marivel::ReceivedItemsPopup>() != nullptr; }));
    Wait();
    Capture("market-received-items");
    Dialogs()->GetDialog<Marivel::ReceivedItemsPopup>()->CloseButton()->OnClick().Invoke();
    Wait(4);

    const std::string player = Marivel::PlayFabUserManager::Account()->PlayFabId();
    auto& server = *Marivel::Game::StartupComposition::LocalBackend();
    server.AddPendingReward(player, "SC", 250, 0);
    server.AddPendingReward(player, "3001", 5, 5);
    server.AddPendingReward(player, "HC", 20, 6);
    auto* daily = Dialogs()->OpenDailyRewardsPopup();
    ASSERT_NE(daily, nullptr);
    auto* calendar = dynamic_cast<Marivel::DailyRewardsTab*>(daily->Tabs()->TabContents().back());
    ASSERT_TRUE(RunUntil([calendar] { return calendar->CanCollect(); }));
    Wait();
    Capture("daily-rewards");
    calendar->Collect();
    ASSERT_TRUE(RunUntil([calendar] {
      return calendar->ReceivedRewardIndex() == 1 && calendar->CollectLabel().find(' ') != std::string::npos;
    }));
    Wait(40);
    Capture("daily-rewards-collected");
    daily->Tabs()->SelectTab(0);
    auto* pending = dynamic_cast<Marivel::PendingRewardsTab*>(daily->Tabs()->TabContents().front());
    ASSERT_TRUE(RunUntil([pending] { return pending->Rows().size() == 3u; }));
    Wait();
    Capture("pending-rewards");
    daily->CloseButton()->OnClick().Invoke();
    Wait(4);

    auto* cheats = Dialogs()->OpenCheatsPopup();
    ASSERT_NE(cheats, nullptr);
    Wait(4);
    Capture("cheats");
    cheats->Resources()->Show();
    Wait(4);
    Capture("cheats-resources");

    camera->WriteMissingArt("economy");
    EXPECT_TRUE(camera->Clean()) << "pictures in " << camera->Folder().string() << ":" << camera->Report();
  }
};

TEST_F(EconomyTour, En) { Tour(engine::SystemLanguage::English, 1920, 1080); }
TEST_F(EconomyTour, Ru) { Tour(engine::SystemLanguage::Russian, 1280, 720); }

} // namespace
