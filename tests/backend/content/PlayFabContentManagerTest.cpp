#include "backend/content/PlayFabContentManager.h"

#include "tests/backend/content/ContentHttpServer.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "progression/account/PlayerAccount.h"
#include "progression/chapters/LevelsDatabase.h"

#include "engine/core/Debug.h"
#include "engine/platform/Application.h"
#include "engine/testing/HeadlessDriver.h"
#include "foundation/application/ApplicationConstants.h"
#include "foundation/localization/LocalizationManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using Marivel::PlayFabContentManager;
using Marivel::Localization::LocalizationManager;

class PlayFabContentManagerTest : public testing::Test {
protected:
  void SetUp() override {
    // The test name keeps the tests of one run out of each other's folders, so a file left out on
    // purpose in one cannot be supplied by another.
    root = std::filesystem::temp_directory_path() /
           ("marivel-content-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The folder name depends on the debug flag at this moment. A test that changes the flag has
    // to restore it before Write, or the files would go to a folder that was not created.
    std::filesystem::create_directories(root / PlayFabContentManager::LocalizationFolder());
    // generic_string gives forward slashes, which the URL needs on every platform.
    Marivel::Application::ApplicationConstants::SetVintaroRoot("file://" + root.generic_string());
  }
  void TearDown() override { std::filesystem::remove_all(root); }

  // The temporary stream is destroyed at the end of the statement, so the text is flushed and the
  // file closed before a download can open it.
  void Write(const std::string& language, const std::string& text) {
    std::ofstream(root / PlayFabContentManager::LocalizationFolder() / (language + ".tsv")) << text;
  }

  // Frames until the download called back (the file is read on a worker thread).
  bool Download() {
    bool done = false;
    PlayFabContentManager::DownloadLocalizationFile([&] { done = true; });
    // Gives up after 500 frames with a 2 ms sleep between them, at least a second in all, so a
    // lost callback shows up as a false result and not as a hang.
    for (int i = 0; i < 500 && !done; ++i) {
      engine::HeadlessDriver::Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done;
  }

  std::filesystem::path root;
};

TEST_F(PlayFabContentManagerTest, LoadsTheFileOfTheCurrentLanguage) {
  // The flag is global, so it is saved here and put back before the first Write. The checks in
  // between are EXPECTs, which do not leave the test, so the restore is reached even when one
  // fails.
  const bool debugBuild = engine::Application::IsDebugBuild();
  engine::Application::SetDebugBuild(true);
  EXPECT_EQ(PlayFabContentManager::LocalizationFolder(), "QV_Localization_dev");
  engine::Application::SetDebugBuild(false);
  EXPECT_EQ(PlayFabContentManager::LocalizationFolder(), "QV_Localization");
  engine::Application::SetDebugBuild(debugBuild);
  Write("Russian", "CONFIRMATION_POPUP_YES\tДа");
  Write("English", "CONFIRMATION_POPUP_YES\tYes");
  // Both languages have a file by now, so getting "Да" below shows that the current language was
  // chosen and not the English fallback.
  LocalizationManager::Initialize(engine::SystemLanguage::Russian, {});
  engine::LogCapture log;
  ASSERT_TRUE(Download());
  EXPECT_EQ(LocalizationManager::GetLocalizedString("CONFIRMATION_POPUP_YES"), "Да");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Localization file loaded: CONFIRMATION_POPUP_YES\tДа"));
}

TEST_F(PlayFabContentManagerTest, FallsBackToEnglishOnce) {
  // Only English exists while the current language is Russian, so "Yes" can come from nowhere but
  // the fallback.
  Write("English", "CONFIRMATION_POPUP_YES\tYes");
  LocalizationManager::Initialize(engine::SystemLanguage::Russian, {});
  ASSERT_TRUE(Download());
  EXPECT_EQ(LocalizationManager::GetLocalizedString("CONFIRMATION_POPUP_YES"), "Yes");
}

// With neither file present the callback must still run, or whoever waits for it would wait
// forever. The exact count of two errors also limits the attempts: a further failing try that
// logged would break it.
TEST_F(PlayFabContentManagerTest, CallsBackWithoutDataWhenNothingCanBeHad) {
  LocalizationManager::Initialize(engine::SystemLanguage::Russian, {});
  engine::LogCapture log;
  ASSERT_TRUE(Download());
  EXPECT_FALSE(LocalizationManager::HasLocalizationFile());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

// Returns the sorted first column of a tab-separated text, so two files compare equal whatever
// their line order. Duplicates are kept, and a line without a tab counts whole as a key. A final
// newline adds one empty key: "A\tx\n" gives "" and "A", so compared files must agree on that too.
std::vector<std::string> KeysOf(const std::string& text) {
  std::vector<std::string> keys;
  std::size_t start = 0;
  while (start <= text.size()) {
    // Without a further newline find returns npos, and min turns that into the end of the text.
    // The step to end + 1 then passes text.size() and ends the loop.
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string line = text.substr(start, end - start);
    keys.push_back(line.substr(0, line.find('\t')));
    start = end + 1;
  }
  std::sort(keys.begin(), keys.end());
  return keys;
}

TEST(ShippedLocalization, BothLanguagesHaveTheSameKeysAndLoadCleanly) {
  const std::filesystem::path source = MARIVEL_SOURCE_DIR;
  for (const char* folder : {"QV_Localization", "QV_Localization_dev"}) {
    // Declared inside the folder loop, so each folder is compared with its own English file and
    // the two folders may differ.
    std::vector<std::string> englishKeys;
    for (const char* language : {"English", "Russian"}) {
      std::ifstream file(source / "content" / folder / (std::string(language) + ".tsv"));
      ASSERT_TRUE(file) << folder << "/" << language;
      const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
      engine::LogCapture log;
      LocalizationManager::SetLocalizationFileData(text);
      EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << folder << "/" << language;
      // A lookup that hands back the key itself counts as a missing entry.
      EXPECT_NE(LocalizationManager::GetLocalizedString("RESOURCE_TYPE_SC"), "RESOURCE_TYPE_SC");
      // True only for English, the first language: KeysOf returns at least one entry even for an
      // empty text, so Russian always reaches the comparison.
      if (englishKeys.empty()) {
        englishKeys = KeysOf(text);
      } else {
        EXPECT_EQ(KeysOf(text), englishKeys) << folder;
      }
    }
  }
}

// Runs frames until `done` (downloads are read on worker threads).
template <typename Done>
bool Wait(Done done) {
  for (int i = 0; i < 1000 && !done(); ++i) {
    engine::HeadlessDriver::Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Asks once more after the loop, so an answer that came in the last frame still counts. The
  // predicate runs many times and must therefore have no side effects.
  return done();
}

TEST_F(PlayFabContentManagerTest, TitleFilesAreDataOnlyFromASuccessfulAnswer) {
  std::filesystem::create_directories(root / PlayFabContentManager::TitleDataFolder());
  std::ofstream(root / PlayFabContentManager::TitleDataFolder() / "Chapters.json") << "{\"StoryChapters\": []}";
  EXPECT_EQ(PlayFabContentManager::TitleFileUrl("Chapters"),
            "file://" + root.generic_string() + "/" + PlayFabContentManager::TitleDataFolder() + "/Chapters.json");
  struct Case {
    std::string key;
    bool arrives;
  };
  // Chapters was written above and Quests was not, so the second case has to end in the error
  // callback with the text still empty.
  for (const Case& c : {Case{"Chapters", true}, Case{"Quests", false}}) {
    std::string text;
    bool answered = false;
    bool failed = false;
    // Both callbacks set answered, so the wait ends on either outcome and failed tells them apart.
    PlayFabContentManager::DownloadTitleFile(
        c.key, [&](const std::string& body) { text = body, answered = true; },
        [&](const std::string&) { failed = true, answered = true; });
    ASSERT_TRUE(Wait([&] { return answered; })) << c.key;
    EXPECT_EQ(failed, !c.arrives) << c.key;
    EXPECT_EQ(!text.empty(), c.arrives) << c.key;
  }
}

// The same content served over HTTP: an error status or no answer at all is a failure, never data.
TEST_F(PlayFabContentManagerTest, OverHttpAnErrorStatusOrNoAnswerIsAFailure) {
  ContentHttpServer server(std::filesystem::path(MARIVEL_SOURCE_DIR) / "content");
  struct Case {
    std::string root;
    std::string key;
    bool arrives;
  };
  const std::string closed = "http://127.0.0.1:1";
  // The third root makes the requested path begin with /broken/, which the server answers with a
  // 500 whose body looks like real chapters. Only the status tells it from data.
  const Case cases[] = {
      {server.Root(), "Chapters", true},
      {server.Root(), "NoSuchFile", false},           // 404
      {server.Root() + "/broken", "Chapters", false}, // 500 with a JSON body
      {closed, "Chapters", false},                    // nobody answers
  };
  for (const Case& c : cases) {
    Marivel::Application::ApplicationConstants::SetVintaroRoot(c.root);
    std::string text;
    bool answered = false;
    bool failed = false;
    PlayFabContentManager::DownloadTitleFile(
        c.key, [&](const std::string& body) { text = body, answered = true; },
        [&](const std::string&) { failed = true, answered = true; });
    ASSERT_TRUE(Wait([&] { return answered; })) << c.root << " " << c.key;
    EXPECT_EQ(failed, !c.arrives) << c.root << " " << c.key;
    if (c.arrives) {
      EXPECT_NE(text.find("StoryChapters"), std::string::npos);
    }
  }
}

TEST_F(PlayFabContentManagerTest, CustomDataAreKeptOnlyFromASuccess) {
  std::filesystem::create_directories(root / PlayFabContentManager::CatalogCustomDataFolder());
  std::ofstream(root / PlayFabContentManager::CatalogCustomDataFolder() / "1001.json") << "{\"Type\": \"Character\"}";
  // An id that walks out of its folder names no file: it must not read the one it points at.
  std::ofstream(root / "outside.json") << "{\"Type\": \"Outside\"}";
  std::vector<platform::playfab::CatalogItem> items(3);
  // Item 1001 starts with old data and has a file, so the download must replace them. The other
  // two must come back with exactly what they had.
  items[0].ItemId = "1001";
  items[0].CustomData = "{\"old\": true}";
  items[1].ItemId = "1002"; // no file
  items[1].CustomData = "{\"Type\": \"Shard\"}";
  items[2].ItemId = "../outside";
  items[2].CustomData = "{\"Type\": \"Box\"}";
  // An optional tells "not answered yet" from an answer that holds an empty list.
  std::optional<std::vector<platform::playfab::CatalogItem>> result;
  PlayFabContentManager::DownloadAllItemsCustomData(items, [&](auto withData) { result = std::move(withData); });
  ASSERT_TRUE(Wait([&] { return result.has_value(); }));
  ASSERT_EQ(result->size(), 3u);
  EXPECT_EQ((*result)[0].CustomData, "{\"Type\": \"Character\"}");
  EXPECT_EQ((*result)[1].CustomData, "{\"Type\": \"Shard\"}") << "the catalog's own data stay";
  EXPECT_EQ((*result)[2].CustomData, "{\"Type\": \"Box\"}");

  // An empty catalog answers at once instead of never.
  bool emptyAnswered = false;
  PlayFabContentManager::DownloadAllItemsCustomData({}, [&](auto) { emptyAnswered = true; });
  // No frame runs between the call and this check, so the callback has to come before the call
  // returns.
  EXPECT_TRUE(emptyAnswered);
}

TEST_F(PlayFabContentManagerTest, LevelsAreOrderedByIdAndMissingOrBrokenFilesAreLeftOut) {
  // GetURLsForLevels takes its settings from the application manager in the container, so a fresh
  // one is put there first.
  Common::Container::ContainerManager::AddOrReplace<Marivel::Application::ApplicationManager>(
      std::make_shared<Marivel::Application::ApplicationManager>(std::make_shared<Marivel::PlayerAccount>("Dancer"),
                                                                 Marivel::Application::ApplicationSettings{}, nullptr));
  std::filesystem::create_directories(root / "Levels");
  // Of the four indexes, 0 holds Id 7, 1 has no file, 2 holds Id 3 and 3 is cut off in mid-JSON.
  // The result must be 3, 7: ordered by Id and not by file index, with the two bad ones dropped
  // and the final callback still run.
  std::ofstream(root / "Levels" / "Level_0.json") << "{\"Id\": 7}";
  std::ofstream(root / "Levels" / "Level_2.json") << "{\"Id\": 3}";
  std::ofstream(root / "Levels" / "Level_3.json") << "{\"Id\": ";
  Common::Container::ContainerManager::Get<Marivel::Application::ApplicationManager>()->SetDownloadLevelsSettings(
      Marivel::DownloadLevelsSettings{"file://" + root.generic_string() + "/Levels/Level_", "", 4});
  const auto urls = PlayFabContentManager::GetURLsForLevels();
  ASSERT_EQ(urls.size(), 4u);
  EXPECT_EQ(urls[1], "file://" + root.generic_string() + "/Levels/Level_1.json");
  engine::LogCapture log;
  bool done = false;
  PlayFabContentManager::DownloadAllLevels(urls, [&] { done = true; });
  ASSERT_TRUE(Wait([&] { return done; }));
  const auto& levels = Marivel::LevelsDatabase::GameLevels();
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_EQ(levels[0]->Id, 3);
  EXPECT_EQ(levels[1]->Id, 7);
  // Compares only the start of the entry, since the reason after it is the parser's own wording.
  EXPECT_TRUE(std::any_of(log.Entries().begin(), log.Entries().end(), [](const engine::LogEntry& entry) {
    return entry.text.rfind("[PlayFab] Level json could not be deserialized\nReason: ", 0) == 0;
  }));
}

} // namespace
