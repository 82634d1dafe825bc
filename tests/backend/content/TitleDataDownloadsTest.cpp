// The records the game can read again from the backend's title data: each reaches the receiver
// the start-up hands it to, and a record the title data lacks fails instead of passing for one.

#include "backend/content/PlayFabContentManager.h"

#include "battle/tutorial/TutorialLevelsDatabase.h"
#include "engine/core/Debug.h"
#include "engine/core/StaticResets.h"
#include "progression/chapters/LevelsDatabase.h"
#include "tests/backend/user/PlayerBackendSession.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using backendtest::RunUntil;
using Marivel::PlayFabContentManager;
using Refresh = std::function<void(std::function<void()>, PlayFabContentManager::ErrorCallback)>;

class TitleDataDownloadsTest : public testing::Test {
protected:
  void TearDown() override { engine::StaticResets::RunAll(); }

  // Runs one download to its end: true when the callback ran, false when onError did.
  static bool Finish(const Refresh& refresh) {
    std::optional<bool> succeeded;
    refresh([&] { succeeded = true; }, [&](const platform::playfab::PlayFabError&) { succeeded = false; });
    EXPECT_TRUE(RunUntil([&] { return succeeded.has_value(); }));
    return succeeded.value_or(false);
  }

  std::shared_ptr<Marivel::Application::ApplicationManager> App() const {
    return Common::Container::ContainerManager::Get<Marivel::Application::ApplicationManager>();
  }

  backendtest::PlayerBackendSession session;
};

TEST_F(TitleDataDownloadsTest, RecordsReachReceivers) {
  struct Case {
    std::string name;
    Refresh refresh;
    std::function<bool()> received;
  };
  const auto app = App();
  const std::vector<Case> cases = {
      {"Chapters", PlayFabContentManager::RefreshChapters,
       [] { return !Marivel::LevelsDatabase::StoryChapters().empty(); }},
      {"HPSettings", PlayFabContentManager::RefreshHPSettings, [app] { return app->HPSettings().has_value(); }},
      {"LocalNotificationSettings", PlayFabContentManager::RefreshLocalNotificationSettings,
       [app] { return app->LocalNotificationSettings().has_value(); }},
      {"CurrencyRechargeRates", PlayFabContentManager::RefreshCurrencyRechargeRates,
       [app] { return app->CurrencyRechargeRate() != nullptr && !app->CurrencyRechargeRate()->empty(); }},
      {"TutorialLevels", PlayFabContentManager::DownloadAllTutorialLevels,
       [] { return !Marivel::TutorialLevelsDatabase::Levels().empty(); }},
      // Its receiver sits in the multiplayer layer; without one the record is logged.
      {"MultiplayerSettings", PlayFabContentManager::RefreshMultiplayerSettings, [] { return true; }},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Finish(c.refresh)) << c.name;
    EXPECT_TRUE(c.received()) << c.name;
  }
}

// Seven days of rewards, every one a positive amount of a currency or a catalog item.
TEST_F(TitleDataDownloadsTest, RewardTableIsAWeek) {
  std::optional<std::vector<Marivel::DailyRewardData>> table;
  bool answered = false;
  PlayFabContentManager::GetProgressiveRewardTable([&](auto days) { table = std::move(days), answered = true; });
  ASSERT_TRUE(RunUntil([&] { return answered; }));
  ASSERT_TRUE(table.has_value());
  ASSERT_EQ(table->size(), 7u);
  for (const auto& day : *table) {
    EXPECT_GT(day.Amount, 0) << day.Id;
    EXPECT_FALSE(day.Id.empty());
  }
}

TEST_F(TitleDataDownloadsTest, MissingRecordFails) {
  ASSERT_TRUE(Finish(PlayFabContentManager::RefreshChapters));
  const std::size_t chapters = Marivel::LevelsDatabase::StoryChapters().size();
  ASSERT_GT(chapters, 0u);
  // A backend seeded from content without the chapters file.
  const auto content = std::filesystem::temp_directory_path() / ("marivel-titledata-" + std::to_string(::getpid()));
  std::filesystem::remove_all(content);
  std::filesystem::copy(std::filesystem::path(MARIVEL_SOURCE_DIR) / "content", content,
                        std::filesystem::copy_options::recursive);
  std::filesystem::remove(content / "QV_Title_Data" / "Chapters.json");
  platform::playfab::LocalServerSettings settings;
  settings.ContentDirectory = (content / "backend").string();
  Marivel::PlayFabApi::SetClient(
      std::make_shared<platform::playfab::PlayFabClient>(std::make_shared<platform::playfab::LocalServer>(settings)));
  ASSERT_TRUE(session.LogIn("player-2"));

  engine::LogCapture log;
  EXPECT_FALSE(Finish(PlayFabContentManager::RefreshChapters));
  EXPECT_EQ(Marivel::LevelsDatabase::StoryChapters().size(), chapters);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[PlayFab] Key Chapters is not present in the data dictionary!"));
  std::filesystem::remove_all(content);
}

} // namespace
