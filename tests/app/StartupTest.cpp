// The game started from its first scene against the local backend, headless: the login and the
// twelve-step load fill the account and the static data, and the installer moves on.

#include "backend/requests/PlayFabCallManager.h"
#include "backend/user/PlayFabUserManager.h"
#include "battle/qte/QTEFileReader.h"
#include "battle/tutorial/TutorialLevelsDatabase.h"
#include "engine/assets/AssetRoot.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticResets.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/Button.h"
#include "foundation/application/ApplicationConstants.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/connectivity/InternetReachabilityService.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/popups/NoInternetConnectionPopup.h"
#include "foundation/sound/SoundsPlayer.h"
#include "game/startup/StartupComposition.h"
#include "platform/http/UrlEncoding.h"
#include "platform/playfab/local/LocalServer.h"
#include "progression/account/PlayerAccount.h"
#include "progression/catalog/ItemsCatalog.h"
#include "progression/chapters/LevelsDatabase.h"
#include "progression/leveling/ExperienceTable.h"
#include "progression/quests/QuestsDatabase.h"
#include "progression/quests/QuestsManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Common::Container::ContainerManager;
using Marivel::PlayerAccount;

class StartupTest : public testing::Test {
protected:
  void SetUp() override {
    dataDir = fs::temp_directory_path() / ("marivel-startup-" + std::to_string(::getpid()) + "-" +
                                           testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
  }

  void TearDown() override {
    engine::StaticResets::RunAll();
    std::error_code ignored;
    fs::remove_all(dataDir, ignored);
  }

  // One start of the game on the test's data folder, as app/main does it.
  void StartGame(const fs::path& content = fs::path(MARIVEL_SOURCE_DIR) / "content") {
    engine::PlayerPrefs::SetDataFolder(dataDir);
    engine::AssetRoot::Set(fs::path(MARIVEL_SOURCE_DIR) / "assets");
    Marivel::Application::ApplicationConstants::SetVintaroRoot(platform::http::UrlEncoding::FileUrl(content));
    engine::Application::SetSystemLanguage(engine::SystemLanguage::English);
    Marivel::Game::StartupComposition::Register();
    if (requestedScene) {
      Marivel::Game::StartupComposition::SetRequestedScene(requestedScene);
    }
    engine::SceneManager::LoadScene("ApplicationInstaller");
  }

  // Frames (the downloads run on worker threads) until the installer has the login's hand-over:
  // it then registers the sounds service and asks for the first real scene.
  template <typename Done>
  bool RunUntil(Done done, int maxFrames = 3000) {
    for (int frame = 0; frame < maxFrames && !done(); ++frame) {
      engine::HeadlessDriver::Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }

  static bool HandedOver() { return ContainerManager::Contains<Marivel::SoundsPlayer>(); }

  static std::shared_ptr<PlayerAccount> Account() { return Marivel::PlayFabUserManager::Account(); }

  fs::path dataDir;
  // Takes over from the first menu when set: the start-up stops at the hand-over.
  std::function<bool()> requestedScene;
};

TEST_F(StartupTest, ReachesTheFirstSceneWithEverythingLoadedAndKeepsProgressAcrossStarts) {
  engine::LogCapture log;
  StartGame();
  ASSERT_TRUE(RunUntil(HandedOver)) << "the twelve steps never reported";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "12/12"));
  EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "13/12")) << "no step counts twice";

  auto account = Account();
  ASSERT_NE(account, nullptr);
  EXPECT_FALSE(account->PlayFabId().empty());
  EXPECT_TRUE(account->IsNewlyCreatedAccount);
  EXPECT_NE(account->SessionStartedDateTime, std::chrono::system_clock::time_point{});
  EXPECT_FALSE(Marivel::ItemsCatalog::Catalog().empty());
  EXPECT_FALSE(Marivel::ItemsCatalog::RandomResultTables().empty());
  EXPECT_FALSE(account->Characters.empty()) << "the default dancers of a new account";
  ASSERT_TRUE(account->StoryCurrency.has_value());
  EXPECT_FALSE(account->Energy.empty());
  EXPECT_FALSE(Marivel::QuestsDatabase::Quests().empty());
  EXPECT_TRUE(ContainerManager::Contains<Marivel::QuestsManager>());
  EXPECT_FALSE(Marivel::LevelsDatabase::GameLevels().empty());
  EXPECT_FALSE(Marivel::LevelsDatabase::StoryChapters().empty());
  EXPECT_FALSE(Marivel::ExperienceTable::PlayerExperienceLevels().empty());
  EXPECT_FALSE(Marivel::ExperienceTable::CharacterLevelingTable().LevelsByRarity.empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Friends: "));
  // No sex chosen yet: the game goes on to character creation.
  EXPECT_TRUE(
      RunUntil([&] { return log.Contains(engine::LogLevel::Warning, "LoadScene CharacterCreationMenu"); }, 200));

  // Progress of the first run: the player's sex, saved as character creation saves it.
  const std::string playFabId = account->PlayFabId();
  const std::size_t dancers = account->Characters.size();
  account->SetSex(Marivel::Sexes::Female);
  bool saved = false;
  Marivel::PlayFabUserManager::SaveAllUserData([&] { saved = true; });
  ASSERT_TRUE(RunUntil([&] { return saved; }, 200));
  account.reset();

  // The second start on the same data folder: same login id, same backend file.
  engine::StaticResets::RunAll();
  // The resets put the debug-build flag back; this start must take the same login route.
  engine::Application::SetDebugBuild(true);
  engine::LogCapture secondLog;
  StartGame();
  ASSERT_TRUE(RunUntil(HandedOver));
  account = Account();
  ASSERT_NE(account, nullptr);
  EXPECT_EQ(account->PlayFabId(), playFabId);
  EXPECT_FALSE(account->IsNewlyCreatedAccount);
  EXPECT_EQ(account->Sex(), Marivel::Sexes::Female);
  EXPECT_EQ(account->Characters.size(), dancers) << "the dancers saved to the player document";
  EXPECT_FALSE(secondLog.Contains(engine::LogLevel::Warning, "LoadScene CharacterCreationMenu"));
}

// A level file missing from the middle of the list is left out by name; the levels after it stay.
TEST_F(StartupTest, MissingLevelFile) {
  const fs::path content = dataDir / "content";
  fs::copy(fs::path(MARIVEL_SOURCE_DIR) / "content", content, fs::copy_options::recursive);
  int missingId = -1;
  for (const char* folder : {"QV_Title_Data", "QV_Title_Data_dev"}) {
    const fs::path file = content / folder / "Levels" / "Level_3.json";
    std::ifstream in(file);
    missingId = nlohmann::json::parse(in).at("Id").get<int>();
    in.close();
    fs::remove(file);
  }
  engine::LogCapture log;
  StartGame(content);
  ASSERT_TRUE(RunUntil(HandedOver));
  EXPECT_EQ(Marivel::LevelsDatabase::GetLevelById(missingId), nullptr);
  EXPECT_EQ(Marivel::LevelsDatabase::GameLevels().size(), 30u) << "every level but the missing one";
  EXPECT_NE(Marivel::LevelsDatabase::GetLevelById(108), nullptr) << "the last level is still there";
  bool named = false;
  for (const auto& entry : log.Entries()) {
    named = named || (entry.level == engine::LogLevel::Error && entry.text.find("Level_3.json") != std::string::npos &&
                      entry.text.find("LocalServer") == std::string::npos);
  }
  EXPECT_TRUE(named) << "the game's own message names the missing file";
}

TEST_F(StartupTest, WithoutServiceTheNoInternetPopupsReconnectFinishesTheStartUp) {
  engine::LogCapture log;
  StartGame();
  // Every backend call fails for lack of service until the reconnect.
  Marivel::Game::StartupComposition::LocalBackend()->FailNextCalls(1000000);
  Marivel::InternetReachabilityService::SetInternetReachable(false);
  ASSERT_TRUE(RunUntil([] { return Marivel::PlayFabCallManager::OpenPopup() != nullptr; }))
      << "the login's lost connection opened no popup";
  for (int i = 0; i < 120; ++i) {
    engine::HeadlessDriver::Frames(1);
  }
  EXPECT_FALSE(HandedOver());

  // The connection comes back: the reconnect replays the login.
  auto* server = Marivel::Game::StartupComposition::LocalBackend().get();
  server->FailNextCalls(0);
  Marivel::InternetReachabilityService::SetInternetReachable(true);
  auto clickReconnect = [] {
    if (auto* popup = Marivel::PlayFabCallManager::OpenPopup()) {
      if (popup->ReconnectButton() != nullptr && popup->ReconnectButton()->IsInteractable()) {
        popup->ReconnectButton()->OnClick().Invoke();
      }
    }
  };
  // Lost again just as the counted steps go out: they wait on the popup in turn.
  const int sink = engine::Debug::AddSink([server](const engine::LogEntry& entry) {
    if (entry.text == "IsNewlyCreatedAccount: True") {
      server->FailNextCalls(4);
    }
  });
  ASSERT_TRUE(RunUntil([&] {
    clickReconnect();
    return log.Contains("IsNewlyCreatedAccount: True");
  }));
  engine::Debug::RemoveSink(sink);
  ASSERT_TRUE(RunUntil([] { return Marivel::PlayFabCallManager::OpenPopup() != nullptr; }));
  for (int i = 0; i < 60; ++i) {
    engine::HeadlessDriver::Frames(1);
  }
  EXPECT_FALSE(HandedOver()) << "a lost step was counted";
  ASSERT_TRUE(RunUntil([&] {
    clickReconnect();
    return HandedOver();
  })) << "the replayed calls did not finish the start-up";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "12/12"));
  EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "13/12"));
  const auto recalls = std::count_if(log.Entries().begin(), log.Entries().end(),
                                     [](const engine::LogEntry& entry) { return entry.text == "[PlayFab] Recall"; });
  EXPECT_GE(recalls, 2) << "the login and the calls lost after it were replayed";
  ASSERT_NE(Account(), nullptr);
  EXPECT_FALSE(Account()->PlayFabId().empty());
}

// The login's "TutorialLevels" title file reaches the running game: one tutorial level per marker
// family, each with its segments' dialog texts, a mix segment and the family's own markers.
TEST_F(StartupTest, TheLoginFillsTheTutorialLevels) {
  bool stopped = false;
  requestedScene = [&stopped] { return stopped = true; };
  engine::LogCapture log;
  StartGame();
  ASSERT_TRUE(RunUntil([&stopped] { return stopped && HandedOver(); }));
  EXPECT_FALSE(log.Contains("TutorialLevels (no receiver)"));
  const auto app = ContainerManager::Find<Marivel::Application::ApplicationManager>();
  ASSERT_NE(app, nullptr);
  using Marivel::EventTypes;
  for (const auto family : {Marivel::QTEType::Bubble, Marivel::QTEType::Waterfall, Marivel::QTEType::Reflect}) {
    SCOPED_TRACE(static_cast<int>(family));
    std::vector<std::shared_ptr<Marivel::TutorialGameLevel>> ofFamily;
    for (const auto& level : Marivel::TutorialLevelsDatabase::Levels()) {
      if (level != nullptr && level->QTEType == family) {
        ofFamily.push_back(level);
      }
    }
    ASSERT_EQ(ofFamily.size(), 1u);
    const auto& level = *ofFamily.front();
    EXPECT_EQ(Marivel::TutorialLevelsDatabase::GetLevelById(level.Id).get(), ofFamily.front().get());
    // The battle of the tutorial level shows the family's markers.
    app->StageId = level.Id;
    EXPECT_EQ(app->GetQTEType(), family);
    const auto* first = level.FindEntry(EventTypes::Tap);
    ASSERT_NE(first, nullptr) << "the first segment opens with its dialog";
    EXPECT_FALSE(first->TutorialMessage.empty());
    EXPECT_GT(first->NonMissCount, 0);
    const auto* mix = level.FindEntry(EventTypes::Break);
    ASSERT_NE(mix, nullptr) << "no mix segment";
    EXPECT_GT(mix->NonMissCount, 0);

    // Its QTE file holds the five segments; the mix has at least as many markers as its goal.
    std::ifstream in(fs::path(MARIVEL_SOURCE_DIR) / "content/QV_Title_Data/QTE" / (level.QTEPath + ".json"));
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto file = Marivel::QTEFileReader::Read(text, level.QTEPath);
    ASSERT_TRUE(file.Ok()) << file.Error;
    int breaks = 0;
    int mixMarkers = 0;
    for (const auto& event : file.Events) {
      if (event->EventType() == EventTypes::Break) {
        ++breaks;
      } else if (breaks == 5) {
        ++mixMarkers;
      }
    }
    EXPECT_GE(breaks, 6) << "five segments between breaks and a closing one";
    EXPECT_GE(mixMarkers, mix->NonMissCount);
  }
}

} // namespace
