// The game binary fed bad content and broken data folders, as a hostile tester would: every run
// ends by itself, says why on stderr and never prints a result or progress that is not there.

#include "tests/app/support/GameProcess.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Marivel::Testing::GameProcess;
using Marivel::Testing::GameRun;

// Both flavours of the title folder: debug builds read the "_dev" one.
const char* const TitleFolders[] = {"QV_Title_Data", "QV_Title_Data_dev"};

class HostileRunTest : public testing::Test {
protected:
  void SetUp() override {
    workDir = fs::temp_directory_path() / ("marivel-hostile-" + std::to_string(::getpid()) + "-" +
                                           testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(workDir);
    fs::create_directories(workDir);
    ASSERT_TRUE(fs::exists(GameProcess::Binary())) << "build the marivel target first: " << GameProcess::Binary();
  }

  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(workDir, ignored);
  }

  // A copy of the shipped content under `name` in the test's folder.
  fs::path CopyContent(const std::string& name = "content") const {
    const fs::path copy = workDir / name;
    fs::copy(fs::path(MARIVEL_SOURCE_DIR) / "content", copy, fs::copy_options::recursive);
    return copy;
  }

  // Rewrites one text file with `edit`.
  static void Edit(const fs::path& file, const std::function<void(std::string&)>& edit) {
    std::string text = GameProcess::ReadFile(file);
    edit(text);
    std::ofstream(file, std::ios::trunc) << text;
  }

  static void SetQTEPathOfLevel0(const fs::path& content, const std::string& qtePath) {
    for (const char* folder : TitleFolders) {
      Edit(content / folder / "Levels" / "Level_0.json", [&](std::string& text) {
        text = std::regex_replace(text, std::regex(R"("QTEPath": "[^"]*")"), "\"QTEPath\": \"" + qtePath + "\"");
      });
    }
  }

  GameRun Start(const std::string& options) const { return GameProcess::Start(workDir, options); }
  GameRun StartOn(const fs::path& content, const std::string& options) const {
    return Start(options + " --content " + GameProcess::Quoted(content));
  }

  fs::path Profile() const { return workDir / "profile"; }

  fs::path workDir;
};

// A failed start-up ends in seconds with its reason, not after the run's time limit.
TEST_F(HostileRunTest, StartUpFailureEnds) {
  struct Case {
    std::string name;
    std::function<void(const fs::path& content, const fs::path& profile)> breakIt;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"missing GameSettings",
       [](const fs::path& content, const fs::path&) {
         for (const char* folder : TitleFolders) fs::remove(content / folder / "GameSettings.json");
       },
       "the title file GameSettings from file://"},
      {"missing leveling folder",
       [](const fs::path& content, const fs::path&) { fs::remove_all(content / "leveling"); }, "leveling tables"},
      {"corrupt database",
       [](const fs::path&, const fs::path& profile) {
         fs::create_directories(profile);
         std::ofstream(profile / "backend.sqlite") << std::string(4096, 'x');
       },
       "could not load login"},
  };
  const fs::path shipped = CopyContent();
  for (const Case& c : cases) {
    fs::remove_all(Profile());
    const fs::path content = workDir / ("content-" + std::to_string(&c - cases.data()));
    fs::copy(shipped, content, fs::copy_options::recursive);
    c.breakIt(content, Profile());
    // --after bounds the run that never ends; the reason must come long before it.
    const GameRun run = StartOn(content, "--headless --print-progress --after 60");
    EXPECT_EQ(run.exitCode, 1) << c.name;
    EXPECT_NE(run.err.find("marivel: start-up could not load "), std::string::npos) << c.name << "\n" << run.ErrTail();
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << c.name << "\n" << run.ErrTail();
    EXPECT_EQ(run.out.find("Progress:"), std::string::npos) << c.name;
  }
}

// The account's completed levels cannot be read: the start-up stops instead of going on without
// them (the next save would lose them).
TEST_F(HostileRunTest, UnreadableProgressEnds) {
  ASSERT_EQ(Start("--headless --print-progress").exitCode, 0);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((Profile() / "backend.sqlite").c_str(), &db), SQLITE_OK);
  const int changed =
      sqlite3_exec(db,
                   "INSERT OR REPLACE INTO user_data(player_id, read_only, key, value, permission, updated) "
                   "SELECT id, 1, 'CompletedLevels', '[{\"Id\":\"zero\"', 'Public', 0 FROM players",
                   nullptr, nullptr, nullptr);
  sqlite3_close(db);
  ASSERT_EQ(changed, SQLITE_OK);
  const GameRun run = Start("--headless --print-progress --after 60");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("start-up could not load the player data"), std::string::npos) << run.ErrTail();
  EXPECT_EQ(run.out.find("Progress:"), std::string::npos);
}

// A QTE file the game refuses ends the battle's load with the reason, headless.
TEST_F(HostileRunTest, RefusedQTEFileEnds) {
  const fs::path content = CopyContent();
  for (const char* folder : TitleFolders) {
    Edit(content / folder / "QTE" / "Levels" / "HipHop_Bubble_Easy_0.json", [](std::string& text) {
      text = std::regex_replace(text, std::regex(R"("Score": 100.0)"), "\"Score\": -1e30",
                                std::regex_constants::format_first_only);
    });
  }
  const GameRun run = StartOn(content, "--headless --autoplay --level 0");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("the QTE file of level 0 could not be loaded"), std::string::npos) << run.ErrTail();
  EXPECT_NE(run.err.find("Score"), std::string::npos) << run.ErrTail();
  EXPECT_EQ(run.out.find("Result:"), std::string::npos) << run.out;
}

// A level run that could not count is refused before the battle, with its reason: it would end
// without a letter, or the backend would record nothing while the result was printed as saved.
TEST_F(HostileRunTest, LevelThatCannotCount) {
  struct Case {
    std::string name;
    int level;
    std::function<void(const fs::path& content)> breakIt;
    std::string reason;
  };
  std::vector<Case> cases = {
      {"missing Chapters", 0,
       [](const fs::path& content) {
         for (const char* folder : TitleFolders) fs::remove(content / folder / "Chapters.json");
       },
       "the title file Chapters"},
      {"no playable event", 0,
       [](const fs::path& content) {
         for (const char* folder : TitleFolders) {
           std::ofstream(content / folder / "QTE" / "Levels" / "HipHop_Bubble_Easy_0.json", std::ios::trunc)
               << R"({"Events":[{"EventType":"Break","SpawnDelay":1},{"EventType":"Showtime","SpawnDelay":2}]})";
         }
       },
       "no playable event"},
      {"empty catalog", 0,
       [](const fs::path& content) {
         std::ofstream(content / "backend" / "catalog.json", std::ios::trunc)
             << R"({"CatalogVersion":"Items","Catalog":[]})";
       },
       "no dancer"},
  };
#ifdef NDEBUG
  // A debug build's backend records any level; a release build's records no locked one.
  cases.push_back({"locked level", 1, [](const fs::path&) {}, "level 1 is locked"});
#endif
  const fs::path shipped = CopyContent();
  for (const Case& c : cases) {
    fs::remove_all(Profile());
    const fs::path content = workDir / ("content-" + std::to_string(&c - cases.data()));
    fs::copy(shipped, content, fs::copy_options::recursive);
    c.breakIt(content);
    const GameRun run = StartOn(content, "--headless --autoplay --level " + std::to_string(c.level));
    EXPECT_EQ(run.exitCode, 1) << c.name;
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << c.name << "\n" << run.ErrTail();
    EXPECT_EQ(run.out.find("Result:"), std::string::npos) << c.name << "\n" << run.out;
  }
}

// In a window the player is told: the run stays up with the reason on a popup instead of closing.
TEST_F(HostileRunTest, WindowKeepsTheReasonUp) {
  const fs::path shot = workDir / "shot.png";
  const GameRun run = Start("--level 999 --screenshot " + GameProcess::Quoted(shot) + " --after 6");
  EXPECT_EQ(run.exitCode, 0) << run.ErrTail();
  EXPECT_NE(run.err.find("marivel: level 999: there is no level 999"), std::string::npos) << run.ErrTail();
  EXPECT_TRUE(fs::exists(shot)) << "the window closed before the player could read why";
}

// A QTEPath that spells ".." in percent-encoding stays a name below the QTE folder: the file
// outside the content folder is never read, and the run ends on the missing file.
TEST_F(HostileRunTest, EncodedQTEPathStaysIn) {
  const fs::path content = CopyContent();
  // QV_Title_Data/QTE is three folders below the test's folder, where the outside file lies.
  fs::copy_file(content / "QV_Title_Data" / "QTE" / "Levels" / "HipHop_Bubble_Easy_0.json", workDir / "outside.json");
  for (const std::string& path :
       {std::string("%2e%2e/%2e%2e/%2e%2e/outside"), std::string("Levels%2f..%2f..%2f..%2f..%2foutside")}) {
    SetQTEPathOfLevel0(content, path);
    const GameRun run = StartOn(content, "--headless --autoplay --level 0");
    EXPECT_EQ(run.exitCode, 1) << path;
    EXPECT_EQ(run.out.find("Result:"), std::string::npos) << path << ": the outside file was danced\n" << run.out;
    EXPECT_NE(run.err.find("could not be loaded"), std::string::npos) << path << "\n" << run.ErrTail();
  }
}

// A content folder whose path holds a space, '#', '?' and an escape-like "%41" works like any
// other: start-up ends, and the battle finds its level and QTE files.
TEST_F(HostileRunTest, OddContentFolderName) {
  const fs::path content = CopyContent("con tent #1 ?x %41");
  const GameRun progress = StartOn(content, "--headless --print-progress --after 60");
  ASSERT_EQ(progress.exitCode, 0) << progress.ErrTail();
  EXPECT_NE(progress.out.find("Progress: account "), std::string::npos) << progress.out;
  const GameRun level = StartOn(content, "--headless --autoplay --level 0");
  ASSERT_EQ(level.exitCode, 0) << level.ErrTail();
  EXPECT_NE(level.out.find("Result: level 0, letter "), std::string::npos) << level.out;
}

} // namespace
