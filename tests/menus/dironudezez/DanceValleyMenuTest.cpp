/*
 * Runs the song menu over a small level table and checks which marker family, difficulty and level
 * it settles on. The fixture fills LevelsDatabase with levels and chapters before it creates the
 * menu. A test then opens a song with SelectLevel, changes the family or difficulty, and reads the
 * result from the menu and from the shared ApplicationManager. The last test needs no menu: it
 * looks up the refusal keys of the unlock popup in the localization files.
 */
#include "menus/dironudezez/DanceValleyMenu.h"
#include "menus/dironudezez/UnlockDanceValleyChapterPopup.h"

#include "engine/core/GameObject.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "progression/chapters/LevelsDatabase.h"
#include "tests/progression/AccountTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace Marivel::MainMenu {
namespace {

// The clip and name are the same for all levels, so they count as variants of one song, told apart
// by id, family and difficulty.
std::shared_ptr<GameLevel> Song(int id, QTEType type, StageDifficulty difficulty) {
  auto level = std::make_shared<GameLevel>();
  level->Id = id;
  level->QTEType = type;
  level->StageMusicInfo.Difficulty = difficulty;
  level->StageMusicInfo.Clip = "Music/Song";
  level->StageMusicInfo.Name = "Song";
  return level;
}

class DanceValleyMenuTest : public ::testing::Test {
protected:
  void SetUp() override {
    account = Testing::MakeLocalAccount(std::make_shared<Testing::FakeAccountBackend>());
    LevelsDatabase::SetLevels(
        {Song(1, QTEType::Bubble, StageDifficulty::Easy), Song(2, QTEType::Bubble, StageDifficulty::Hard),
         Song(3, QTEType::Reflect, StageDifficulty::Medium), Song(4, QTEType::Waterfall, StageDifficulty::Easy),
         Song(5, QTEType::Waterfall, StageDifficulty::Hard)});
    Chapter noWaterfall;
    noWaterfall.Id = 1;
    noWaterfall.GameMode = GameMode::DanceValley;
    noWaterfall.IsUnlockedByDefault = true;
    noWaterfall.LevelsIds = {1, 2, 3};
    // The copy keeps the game mode and the unlocked flag. Level 2 is listed in both chapters.
    Chapter withWaterfall = noWaterfall;
    withWaterfall.Id = 2;
    withWaterfall.LevelsIds = {4, 5, 2};
    ChaptersObject chapters;
    chapters.DanceValleyChapters = {noWaterfall, withWaterfall};
    LevelsDatabase::SetChapters(chapters);
    menu = engine::GameObject::Create("Valley")->AddComponent<DanceValleyMenu>();
  }
  static std::shared_ptr<Application::ApplicationManager> App() {
    return Common::Container::ContainerManager::Get<Application::ApplicationManager>();
  }

  std::shared_ptr<PlayerAccount> account;
  DanceValleyMenu* menu = nullptr;
};

TEST_F(DanceValleyMenuTest, ASongWithoutWaterfallOpensOnItsOwnFamily) {
  menu->SelectLevel(LevelsDatabase::GetLevelById(1));
  EXPECT_EQ(menu->SelectedQTEType(), QTEType::Bubble);
  ASSERT_NE(menu->LevelToPlay(), nullptr);
  EXPECT_EQ(App()->StageId, 1);
  // A family the song has at another difficulty moves the difficulty with it.
  menu->OnQTEModeSelected(QTEType::Reflect);
  ASSERT_NE(menu->LevelToPlay(), nullptr);
  // Level 1 was Easy, but the only Reflect level in chapter 1 is level 3, at Medium.
  EXPECT_EQ(menu->LevelToPlay()->Id, 3);
  EXPECT_EQ(menu->SelectedDifficulty(), StageDifficulty::Medium);
  EXPECT_EQ(App()->SelectedStageId, 3);
}

TEST_F(DanceValleyMenuTest, ASongWithWaterfallOpensOnWaterfallAtTheTilesDifficulty) {
  menu->SelectLevel(LevelsDatabase::GetLevelById(4));
  EXPECT_EQ(menu->SelectedQTEType(), QTEType::Waterfall);
  EXPECT_EQ(menu->LevelToPlay()->Id, 4);
  // Level 2 is in this chapter too, but its family is Bubble, so Hard comes from level 5.
  EXPECT_EQ(DanceValleyMenu::AvailableDifficulties(*menu->SelectedChapter(), QTEType::Waterfall, "Music/Song"),
            (std::vector<StageDifficulty>{StageDifficulty::Easy, StageDifficulty::Hard}));
  menu->OnDifficultyLevelSelected(StageDifficulty::Hard);
  EXPECT_EQ(App()->StageId, 5);
}

TEST(UnlockDanceValleyChapter, RefusalsAreTextsInBothLanguages) {
  const auto keys = [](const std::string& file) {
    // A file that can't be opened gives an empty string, so the lookups below fail instead of
    // passing unnoticed.
    std::ifstream in(std::string(MARIVEL_SOURCE_DIR) + "/content/QV_Localization/" + file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  };
  const std::string english = keys("English.tsv");
  const std::string russian = keys("Russian.tsv");
  for (int code : {1, 2, 3, -1}) {
    const std::string key = UnlockDanceValleyChapterPopup::ErrorMessageKey(code);
    // The newline before and the tab after make the key match a whole first column, not a part of
    // a longer key or of a text.
    EXPECT_NE(english.find("\n" + key + "\t"), std::string::npos) << key;
    EXPECT_NE(russian.find("\n" + key + "\t"), std::string::npos) << key;
  }
  // The loop would also pass if all codes shared one key, so two of them are compared here.
  EXPECT_NE(UnlockDanceValleyChapterPopup::ErrorMessageKey(1), UnlockDanceValleyChapterPopup::ErrorMessageKey(2));
}

} // namespace
} // namespace Marivel::MainMenu
