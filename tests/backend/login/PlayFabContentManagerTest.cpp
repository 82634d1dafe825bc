/*
 * Tests how the localization file gets from a content root into the localization manager. The
 * fixture points the root at a temporary folder, a test writes the language files it wants there,
 * sets the current language and then runs frames until the download calls back. Which files exist
 * decides the path taken: the current language, English in its place, or no data at all. A
 * separate test reads the shipped files straight from the source tree and compares the keys of the
 * two languages.
 */
#include "backend/login/PlayFabContentManager.h"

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
#include <string>
#include <vector>

namespace {

using Marivel::PlayFabContentManager;
using Marivel::Localization::LocalizationManager;

// Gives each test its own content folder. SetUp creates it and makes it the download root;
// TearDown deletes it with everything written into it.
class PlayFabContentManagerTest : public testing::Test {
protected:
  void SetUp() override {
    // The test's name is part of the path, so two tests of this fixture do not see each other's
    // language files.
    root = std::filesystem::temp_directory_path() / ("marivel-content-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                                     "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(root / PlayFabContentManager::LocalizationFolder());
    // A file URL lets the download read from disk, so no web server is needed.
    Marivel::Application::ApplicationConstants::SetVintaroRoot("file://" + root.generic_string());
  }
  void TearDown() override { std::filesystem::remove_all(root); }

  void Write(const std::string& language, const std::string& text) {
    std::ofstream(root / PlayFabContentManager::LocalizationFolder() / (language + ".tsv")) << text;
  }

  // Frames until the download called back (the file is read on a worker thread).
  bool Download() {
    bool done = false;
    PlayFabContentManager::DownloadLocalizationFile([&] { done = true; });
    // At most 500 rounds with a pause of 2 ms each, so about a second at the least before giving
    // up. The frames let the callback arrive on this thread, and the sleep gives the worker time
    // to read.
    for (int i = 0; i < 500 && !done; ++i) {
      engine::HeadlessDriver::Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done;
  }

  std::filesystem::path root;
};

TEST_F(PlayFabContentManagerTest, LoadsTheFileOfTheCurrentLanguage) {
  // The folder depends on the build type, which is why the other tests ask for its name rather
  // than spell it out.
  EXPECT_EQ(PlayFabContentManager::LocalizationFolder(), engine::Application::IsDebugBuild() ? "QV_Localization_dev" : "QV_Localization");
  Write("Russian", "CONFIRMATION_POPUP_YES\tДа");
  Write("English", "CONFIRMATION_POPUP_YES\tYes");
  LocalizationManager::Initialize(engine::SystemLanguage::Russian, {});
  engine::LogCapture log;
  ASSERT_TRUE(Download());
  EXPECT_EQ(LocalizationManager::GetLocalizedString("CONFIRMATION_POPUP_YES"), "Да");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Localization file loaded: CONFIRMATION_POPUP_YES\tДа"));
}

TEST_F(PlayFabContentManagerTest, FallsBackToEnglishOnce) {
  Write("English", "CONFIRMATION_POPUP_YES\tYes");
  // The language is Russian but only an English file exists, so the text can only have come from
  // the fallback.
  LocalizationManager::Initialize(engine::SystemLanguage::Russian, {});
  ASSERT_TRUE(Download());
  EXPECT_EQ(LocalizationManager::GetLocalizedString("CONFIRMATION_POPUP_YES"), "Yes");
}

TEST_F(PlayFabContentManagerTest, CallsBackWithoutDataWhenNothingCanBeHad) {
  LocalizationManager::Initialize(engine::SystemLanguage::Russian, {});
  engine::LogCapture log;
  ASSERT_TRUE(Download());
  EXPECT_FALSE(LocalizationManager::HasLocalizationFile());
  // Neither the Russian nor the English file exists, and two errors are expected. The callback
  // must still come, or a caller waiting for it would never go on.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

// Returns the text before the first tab of each line, sorted, so that files with the same keys in
// another order compare equal. "B\tx\nA\ty" gives A, B. Duplicates stay in the list, a line
// without a tab counts as a key as a whole, and a final line break adds an empty key.
std::vector<std::string> KeysOf(const std::string& text) {
  std::vector<std::string> keys;
  std::size_t start = 0;
  while (start <= text.size()) {
    // Without a further line break find returns npos, which min turns into the end of the text;
    // `start` then moves past the size and ends the loop.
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
    std::vector<std::string> englishKeys;
    for (const char* language : {"English", "Russian"}) {
      std::ifstream file(source / "content" / folder / (std::string(language) + ".tsv"));
      ASSERT_TRUE(file) << folder << "/" << language;
      const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
      // A fresh capture for each file, so an error is counted against the file that caused it.
      engine::LogCapture log;
      LocalizationManager::SetLocalizationFileData(text);
      EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << folder << "/" << language;
      EXPECT_NE(LocalizationManager::GetLocalizedString("RESOURCE_TYPE_SC"), "RESOURCE_TYPE_SC");
      // English comes first and supplies the keys to compare with. KeysOf returns at least one
      // entry even for empty text, so an empty list here means the first language.
      if (englishKeys.empty()) {
        englishKeys = KeysOf(text);
      } else {
        EXPECT_EQ(KeysOf(text), englishKeys) << folder;
      }
    }
  }
}

} // namespace
