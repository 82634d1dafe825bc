/*
 * Tests the authoring side of localization: collecting new key and text pairs in memory, saving
 * them as a tab-separated file, and comparing and merging that file with the remote one. The
 * fixture gives each test its own temporary data folder, which must be set before any file is read
 * or written. GetDuplicates fills the dictionary of new pairs that MergeWithRemote then appends.
 */
#include "foundation/localization/LocalizationManager.h"

#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogLevel;
using Marivel::Localization::LocalizationManager;
using Dictionary = LocalizationManager::TextDictionary;

// The authoring tools over a data folder of their own.
class LocalLocalizationTest : public testing::Test {
protected:
  void SetUp() override {
    // mkdtemp needs the six X characters at the end and replaces them in place, so the path is
    // kept in a string that can be changed.
    std::string pattern = (fs::temp_directory_path() / "marivel-localization-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    engine::PlayerPrefs::SetDataFolder(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  fs::path File(const std::string& name) const { return folder / "Localizations" / name; }
  std::string Read(const std::string& name) const {
    std::ifstream file(File(name), std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }
  void Write(const std::string& name, const std::string& text) const {
    fs::create_directories(File(name).parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // code under test reads it. Binary mode keeps line ends as given.
    std::ofstream(File(name), std::ios::binary) << text;
  }

  fs::path folder;
};

TEST_F(LocalLocalizationTest, PairsTakeTheNextNumberOrTheKeyOfTheirText) {
  struct Case {
    const char* key;
    const char* value;
    const char* used;
  };
  // A taken key gets the next free number, but a text already stored returns its existing key:
  // "Battle" under OTHER answers TITLE_1 and adds nothing. MENU_TITLE does not count as a TITLE
  // key, so "Fourth" gets TITLE_3.
  for (const Case& c : {Case{"TITLE", "Dance", "TITLE"}, Case{"TITLE", "Battle", "TITLE_1"},
                        Case{"TITLE", "Again", "TITLE_2"}, Case{"OTHER", "Battle", "TITLE_1"},
                        Case{"MENU_TITLE", "Menu", "MENU_TITLE"}, Case{"TITLE", "Fourth", "TITLE_3"}}) {
    SCOPED_TRACE(c.key + std::string(" ") + c.value);
    EXPECT_EQ(LocalizationManager::AddLocalLocalizationPair(c.key, c.value), c.used);
  }
  // Six calls leave five entries, because the repeated text was not added again.
  EXPECT_EQ(LocalizationManager::LocalLocalizationDictionary().size(), 5u);
  EXPECT_EQ(LocalizationManager::LocalLocalizationDictionary().at("TITLE_2"), "Again");

  LogCapture log;
  LocalizationManager::ShowLocalLocalization();
  EXPECT_TRUE(log.Contains(LogLevel::Info, "TITLE_1; Battle"));
  LocalizationManager::ClearLocalLocalization();
  EXPECT_TRUE(LocalizationManager::LocalLocalizationDictionary().empty());
}

TEST_F(LocalLocalizationTest, SaveWritesTabSeparatedLinesInTheDataFolder) {
  {
    LogCapture log;
    EXPECT_FALSE(LocalizationManager::SaveLocalLocalization("LocalLocalization"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No local localization to save!"));
    EXPECT_FALSE(fs::exists(File("LocalLocalization.tsv")));
  }
  LocalizationManager::AddLocalLocalizationPair("B_KEY", "Second");
  LocalizationManager::AddLocalLocalizationPair("A_KEY", "First");
  LogCapture log;
  ASSERT_TRUE(LocalizationManager::SaveLocalLocalization("LocalLocalization"));
  // Lines come out sorted by key, not in the order the pairs were added.
  EXPECT_EQ(Read("LocalLocalization.tsv"), "A_KEY\tFirst\nB_KEY\tSecond\n");
  EXPECT_TRUE(log.Contains(LogLevel::Info,
                           "Local localization saved to file at path: " + File("LocalLocalization.tsv").string()));
  // A name with a folder part would leave the folder.
  for (const char* name : {"../Escaped", "sub/Name", ""}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(LocalizationManager::SaveLocalLocalization(name));
  }
  EXPECT_FALSE(fs::exists(folder / "Escaped.tsv"));
}

TEST_F(LocalLocalizationTest, DuplicatesShowBothTextsAndTheRestMerges) {
  Write("RemoteLocalization.tsv", "KEYS\tEnglish\nPLAY\tPlay\r\nQUIT\tQuit"); // no line feed at the end
  // The last line has no tab, so it is not a pair and is left out of both results.
  Write("LocalLocalization.tsv", "PLAY\tDance\nNEW\tFresh\nbroken line\n");
  Dictionary local;
  const Dictionary duplicates = LocalizationManager::GetDuplicates(local);
  EXPECT_EQ(duplicates, (Dictionary{{"PLAY", "remote: Play\nlocal: Dance"}}));
  // PLAY exists on both sides, so it is reported as a duplicate and only NEW stays in the local
  // dictionary.
  EXPECT_EQ(local, (Dictionary{{"NEW", "Fresh"}}));

  ASSERT_TRUE(LocalizationManager::MergeWithRemote(local));
  // The merge adds the line feed missing after "Quit" before appending, or NEW would run on into
  // that line. Existing lines keep their bytes, including the \r\n.
  EXPECT_EQ(Read("RemoteLocalization.tsv"), "KEYS\tEnglish\nPLAY\tPlay\r\nQUIT\tQuit\nNEW\tFresh\n");
  // Merged, the local key is no longer new.
  EXPECT_EQ(LocalizationManager::GetDuplicates(local).size(), 2u);
}

TEST_F(LocalLocalizationTest, NoFilesNoDuplicates) {
  LogCapture log;
  Dictionary local{{"STALE", "x"}};
  EXPECT_TRUE(LocalizationManager::GetDuplicates(local).empty());
  // The dictionary passed in is emptied first, so old entries can't slip into a later merge.
  EXPECT_TRUE(local.empty());
  // One warning for each of the two files that could not be found.
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

} // namespace
