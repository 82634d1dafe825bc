/*
 * Runs the PlayerPrefs store against real files: round trips, defaults, deletions, interrupted and
 * failing saves, damaged files, and the choice of the default folder. The store is static, so the
 * fixture points it at a new temporary folder before each test. Set calls change memory only, and
 * Save brings the values to prefs.json by way of prefs.json.tmp. Most tests therefore set values,
 * save, call Restart to drop what is in memory, and then read back.
 */
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"

#include "engine/core/Debug.h"
#include "engine/core/StaticResets.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogLevel;
using engine::PlayerPrefs;

// Binary mode keeps the bytes as they are, so contents can be compared exactly. A file that cannot
// be opened gives an empty string too.
std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Replaces whatever the file held. The stream closes on return, so the text is on disk before the
// store reads it.
void WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << text;
}

bool HasLineStartingWith(const LogCapture& log, LogLevel level, const std::string& start) {
  for (const auto& entry : log.Entries()) {
    // rfind with position 0 can match only at the very start, which makes this a prefix test. The
    // rest of the message is left free, so callers need not know the reason text that follows the
    // path.
    if (entry.level == level && entry.text.rfind(start, 0) == 0) {
      return true;
    }
  }
  return false;
}

// Gives each test its own folder, so files left by one test cannot be read by another.
class PlayerPrefsTest : public testing::Test {
protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "marivel-prefs-XXXXXX").string();
    // mkdtemp creates the folder and overwrites the six X characters in place, so it needs a
    // writable buffer, and pattern holds the real name afterwards.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    PlayerPrefs::SetDataFolder(folder);
  }
  // The static store still points at the removed folder after this; the next SetUp moves it on.
  void TearDown() override { fs::remove_all(folder); }
  // What a new run of the game sees: only what reached the disk.
  void Restart() { PlayerPrefs::SetDataFolder(folder); }
  // This name and the one below must match what the store writes, because tests plant and inspect
  // these files directly.
  fs::path File() const { return folder / "prefs.json"; }
  fs::path Temporary() const { return folder / "prefs.json.tmp"; }

  fs::path folder;
};

TEST_F(PlayerPrefsTest, ValuesSurviveARestartWithTheirTypes) {
  PlayerPrefs::SetString("AppSettings", "{\"Music\":true}");
  PlayerPrefs::SetString("Empty", "");
  PlayerPrefs::SetInt("Count", -42);
  PlayerPrefs::SetFloat("Volume", 0.1f);
  ASSERT_TRUE(PlayerPrefs::Save());
  Restart();

  EXPECT_EQ(PlayerPrefs::GetString("AppSettings"), "{\"Music\":true}");
  EXPECT_TRUE(PlayerPrefs::HasKey("Empty"));
  // The non-empty default tells a stored empty string from an absent key: an absent key would give
  // "default".
  EXPECT_EQ(PlayerPrefs::GetString("Empty", "default"), "");
  EXPECT_EQ(PlayerPrefs::GetInt("Count"), -42);
  // Compared without tolerance, because the stored text has to read back as the very same float.
  EXPECT_EQ(PlayerPrefs::GetFloat("Volume"), 0.1f);
  // Stored as the shortest text, not as the double nearest the float.
  EXPECT_NE(ReadFile(File()).find("0.1\n"), std::string::npos);
}

TEST_F(PlayerPrefsTest, AbsentKeysAndOtherTypesGiveTheDefault) {
  PlayerPrefs::SetInt("Count", 3);
  EXPECT_FALSE(PlayerPrefs::HasKey("Missing"));
  EXPECT_EQ(PlayerPrefs::GetString("Missing", "fallback"), "fallback");
  EXPECT_EQ(PlayerPrefs::GetInt("Missing", 7), 7);
  // Count holds the int 3, and asking for a float gives the default 2.5 and not 3.0: values are
  // not converted between types.
  EXPECT_EQ(PlayerPrefs::GetFloat("Count", 2.5f), 2.5f);
  EXPECT_EQ(PlayerPrefs::GetString("Count", "x"), "x");
  // Setting a key with another type replaces the old value, so the int is gone and GetInt falls
  // back to -1.
  PlayerPrefs::SetString("Count", "now text");
  EXPECT_EQ(PlayerPrefs::GetInt("Count", -1), -1);
}

TEST_F(PlayerPrefsTest, UnsavedChangesAreNotOnDisk) {
  PlayerPrefs::SetInt("Count", 1);
  ASSERT_TRUE(PlayerPrefs::Save());
  // The 2 lives in memory only; Restart drops it and the saved 1 comes back.
  PlayerPrefs::SetInt("Count", 2);
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("Count"), 1);
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAllReachTheDisk) {
  PlayerPrefs::SetInt("A", 1);
  PlayerPrefs::SetInt("B", 2);
  ASSERT_TRUE(PlayerPrefs::Save());
  PlayerPrefs::DeleteKey("A");
  // Deleting an absent key must do no harm, and the save after it still succeeds.
  PlayerPrefs::DeleteKey("NotThere");
  ASSERT_TRUE(PlayerPrefs::Save());
  Restart();
  EXPECT_FALSE(PlayerPrefs::HasKey("A"));
  EXPECT_EQ(PlayerPrefs::GetInt("B"), 2);

  PlayerPrefs::DeleteAll();
  ASSERT_TRUE(PlayerPrefs::Save());
  Restart();
  EXPECT_FALSE(PlayerPrefs::HasKey("B"));
}

TEST_F(PlayerPrefsTest, CrashMidWriteLeavesThePreviousFileWhole) {
  PlayerPrefs::SetString("AppSettings", "old settings");
  PlayerPrefs::SetInt("Count", 1);
  ASSERT_TRUE(PlayerPrefs::Save());
  // Kept to prove byte for byte that the interrupted save did not touch the real file.
  const std::string before = ReadFile(File());

  PlayerPrefs::SetString("AppSettings", "new settings that never reach the disk");
  PlayerPrefs::SetInt("Count", 2);
  // The simulated crash stops the save after 20 bytes, which is the size expected of the temporary
  // file below.
  PlayerPrefs::SimulateCrashDuringSave(20);
  EXPECT_FALSE(PlayerPrefs::Save());

  // The half-written temporary file is what the crash left behind; the real file is untouched.
  ASSERT_TRUE(fs::exists(Temporary()));
  EXPECT_EQ(fs::file_size(Temporary()), 20u);
  EXPECT_EQ(ReadFile(File()), before);

  // Switches the simulation off, so that the later save can run to its end.
  PlayerPrefs::SimulateCrashDuringSave(std::nullopt);
  LogCapture log;
  Restart();
  EXPECT_EQ(PlayerPrefs::GetString("AppSettings"), "old settings");
  EXPECT_EQ(PlayerPrefs::GetInt("Count"), 1);
  // A leftover temporary file is no reason for a warning, since the real file reads normally.
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);

  // The next save replaces the leftover and the file.
  PlayerPrefs::SetInt("Count", 3);
  ASSERT_TRUE(PlayerPrefs::Save());
  EXPECT_FALSE(fs::exists(Temporary()));
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("Count"), 3);
}

TEST_F(PlayerPrefsTest, CorruptFileStartsEmptyAndIsKeptAside) {
  struct Case {
    const char* name;
    std::string text;
  };
  // Each text must be refused as a whole: JSON cut off midway, bytes that are no JSON, JSON of
  // another shape, and a file of zero length.
  const Case cases[] = {
      {"truncated", "{\"version\":1,\"entries\":{\"Count\":{\"int\":"},
      {"not json", "\x01\x02garbage"},
      {"other json", "[1,2,3]"},
      {"empty", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(File(), c.text);
    // Removes the copy set aside in the previous round, so the comparison below sees only what
    // this round produced.
    fs::remove(folder / "prefs.json.corrupt");
    LogCapture log;
    Restart();
    // Asking for a key makes the store read the file, so this has to come before the checks for
    // the warning and the copy.
    EXPECT_FALSE(PlayerPrefs::HasKey("Count"));
    EXPECT_TRUE(HasLineStartingWith(log, LogLevel::Warning, "[PlayerPrefs] Could not read " + File().string()));
    EXPECT_EQ(ReadFile(folder / "prefs.json.corrupt"), c.text);

    // A refused file must not block the store: new values save and load as usual.
    PlayerPrefs::SetInt("Count", 5);
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("Count"), 5);
  }
}

TEST_F(PlayerPrefsTest, BadEntriesAreSkippedAndTheRestKept) {
  // No Restart is needed, because the file is read at the first request for a value and not when
  // SetUp sets the folder. Huge exceeds the 32-bit int maximum of 2147483647, Odd has no known
  // type, and Text holds a number where a string belongs. Fine shows that a whole number is
  // accepted as a float.
  WriteFile(File(), R"({"version":1,"entries":{"Good":{"int":4},"Huge":{"int":99999999999},
    "Odd":{"colour":"red"},"Text":{"string":7},"Fine":{"float":1}}})");
  // Must exist before the first GetInt, which triggers the load and its warnings.
  LogCapture log;
  EXPECT_EQ(PlayerPrefs::GetInt("Good"), 4);
  EXPECT_EQ(PlayerPrefs::GetFloat("Fine"), 1.0f);
  EXPECT_FALSE(PlayerPrefs::HasKey("Huge"));
  EXPECT_FALSE(PlayerPrefs::HasKey("Odd"));
  EXPECT_FALSE(PlayerPrefs::HasKey("Text"));
  // One warning for each skipped entry: Huge, Odd and Text.
  EXPECT_EQ(log.Count(LogLevel::Warning), 3);
}

TEST_F(PlayerPrefsTest, FailedWriteKeepsOldFileAndValuesInMemory) {
  PlayerPrefs::SetInt("Count", 1);
  ASSERT_TRUE(PlayerPrefs::Save());
  // A folder where the temporary file should go makes creating it fail.
  fs::create_directory(Temporary());
  PlayerPrefs::SetInt("Count", 2);
  LogCapture log;
  EXPECT_FALSE(PlayerPrefs::Save());
  EXPECT_TRUE(HasLineStartingWith(log, LogLevel::Error, "[PlayerPrefs] Could not create " + Temporary().string()));
  // The failed save leaves the 2 in memory, so the save below can write it without setting it
  // again.
  EXPECT_EQ(PlayerPrefs::GetInt("Count"), 2);

  fs::remove(Temporary());
  ASSERT_TRUE(PlayerPrefs::Save());
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("Count"), 2);
}

TEST_F(PlayerPrefsTest, SaveCreatesTheDataFolder) {
  // Neither level exists yet, so Save has to create both.
  const fs::path nested = folder / "a" / "b";
  PlayerPrefs::SetDataFolder(nested);
  PlayerPrefs::SetInt("Count", 9);
  ASSERT_TRUE(PlayerPrefs::Save());
  EXPECT_TRUE(fs::exists(nested / "prefs.json"));
}

// Remembers an environment variable and puts it back at the end of the scope, even when an
// expectation fails, so later tests see the original environment.
class EnvironmentGuard {
public:
  explicit EnvironmentGuard(const char* name) : name(name) {
    if (const char* value = std::getenv(name)) {
      // Copies the text, since the pointer from getenv may no longer be valid once setenv changes
      // the variable.
      saved = value;
    }
  }
  ~EnvironmentGuard() {
    if (saved) {
      ::setenv(name, saved->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }

private:
  // Only the pointer is kept, so the name must outlive the guard; the string literals used here
  // do.
  const char* name;
  // Empty optional means the variable was not set, which is different from being set to an empty
  // text, and makes the destructor unset it.
  std::optional<std::string> saved;
};

// An absolute XDG_DATA_HOME wins. A relative one is ignored just like a missing one, and the
// folder then comes from HOME with .local/share added.
TEST(PlayerPrefsFolderTest, DefaultFolderFollowsXdgThenHome) {
  EnvironmentGuard xdg("XDG_DATA_HOME");
  EnvironmentGuard home("HOME");
  ::setenv("HOME", "/home/dancer", 1);
  ::setenv("XDG_DATA_HOME", "/data/xdg", 1);
  EXPECT_EQ(PlayerPrefs::DefaultDataFolder(), fs::path("/data/xdg/marivel"));
  ::setenv("XDG_DATA_HOME", "relative/path", 1);
  EXPECT_EQ(PlayerPrefs::DefaultDataFolder(), fs::path("/home/dancer/.local/share/marivel"));
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(PlayerPrefs::DefaultDataFolder(), fs::path("/home/dancer/.local/share/marivel"));
}

TEST(PlayerPrefsFolderTest, ResetForgetsValuesAndTheFolder) {
  // Nothing in this test calls Save, so the folder is only a name.
  PlayerPrefs::SetDataFolder(fs::temp_directory_path() / "marivel-prefs-never-written");
  PlayerPrefs::SetInt("Count", 1);
  engine::StaticResets::RunAll();
  engine::Application::SetDebugBuild(true);
  EXPECT_EQ(PlayerPrefs::DataFolder(), PlayerPrefs::DefaultDataFolder());
  // Point away from the real folder before touching any value.
  PlayerPrefs::SetDataFolder(fs::temp_directory_path() / "marivel-prefs-never-written");
  EXPECT_FALSE(PlayerPrefs::HasKey("Count"));
}

} // namespace
