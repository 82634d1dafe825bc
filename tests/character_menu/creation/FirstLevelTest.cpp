// The level a new account dances first, as character creation sets it up: the first story level,
// or the tutorial level the chapters menu would play in its place.

#include "character_menu/creation/CharacterCreationMenu.h"

#include "battle/tutorial/TutorialGameLevel.h"
#include "battle/tutorial/TutorialLevelsDatabase.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "progression/chapters/LevelsDatabase.h"
#include "tests/progression/AccountTestSupport.h"

#include <gtest/gtest.h>

namespace Marivel::CharacterCreation {
namespace {

using Scene = Application::ApplicationScenes;

// T chooses between a plain level and a tutorial one, which share these three fields.
template <typename T>
std::shared_ptr<T> Level(int id, QTEType type, Application::ApplicationScenes scene) {
  auto level = std::make_shared<T>();
  level->Id = id;
  level->QTEType = type;
  level->Scene = scene;
  return level;
}

class FirstLevelTest : public ::testing::Test {
protected:
  // Sets up a story of one chapter with one level: id 1, Waterfall, in the HipHop scene. The cases
  // below are measured against that level.
  void SetUp() override {
    account = Testing::MakeLocalAccount(std::make_shared<Testing::FakeAccountBackend>());
    LevelsDatabase::SetLevels({Level<GameLevel>(1, QTEType::Waterfall, Scene::HipHop)});
    Chapter chapter;
    chapter.Id = 1;
    chapter.GameMode = GameMode::Story;
    chapter.LevelsIds = {1};
    ChaptersObject chapters;
    chapters.StoryChapters = {chapter};
    LevelsDatabase::SetChapters(chapters);
  }
  void TearDown() override {
    // The databases are static, so they are emptied here to keep these levels out of later tests.
    TutorialLevelsDatabase::SetTutorialLevels({});
    LevelsDatabase::SetChapters({});
    LevelsDatabase::SetLevels({});
  }
  static std::shared_ptr<Application::ApplicationManager> App() {
    return Common::Container::ContainerManager::Get<Application::ApplicationManager>();
  }

  std::shared_ptr<PlayerAccount> account;
};

TEST_F(FirstLevelTest, TheTutorialLevelStandsInAsInTheChaptersMenu) {
  struct Case {
    const char* name;
    std::vector<std::shared_ptr<TutorialGameLevel>> tutorials;
    bool finished;
    int stageId;
    Scene scene;
  };
  const auto bubble = Level<TutorialGameLevel>(900, QTEType::Bubble, Scene::GameScene1);
  const auto waterfall = Level<TutorialGameLevel>(901, QTEType::Waterfall, Scene::GameScene2);
  // The lookup goes by the story level's family, Waterfall: 901 matches it, and with only the
  // Bubble level known 900 is taken as the first in the list. The last case has that Bubble level
  // too, but the finished Waterfall flag rules tutorials out.
  const Case cases[] = {
      {"the family's tutorial level", {bubble, waterfall}, false, 901, Scene::GameScene2},
      {"none of the family: the first tutorial level", {bubble}, false, 900, Scene::GameScene1},
      {"no tutorial level known: the level itself", {}, false, 1, Scene::HipHop},
      {"the family's tutorial mode finished: the level itself", {bubble}, true, 1, Scene::HipHop},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TutorialLevelsDatabase::SetTutorialLevels(c.tutorials);
    // All cases share one account, so the flag is written each time, false included.
    account->TutorialModeFinished[static_cast<std::size_t>(QTEType::Waterfall)] = c.finished;
    App()->GetApplicationSettings().EventTutorialEnabled = true;
    CharacterCreationMenu::LoadFirstLevel();
    // The story level stays selected in every case; only StageId and the scene move to the
    // tutorial level.
    EXPECT_EQ(App()->SelectedStageId, 1);
    EXPECT_EQ(App()->StageId, c.stageId);
    EXPECT_EQ(App()->DanceScene, c.scene);
    // Id 1 is the story level, so tutorial mode is on exactly when another level stands in.
    EXPECT_EQ(App()->IsTutorialMode, c.stageId != 1);
    EXPECT_EQ(App()->CurrentGameMode, GameMode::Story);
  }
}

} // namespace
} // namespace Marivel::CharacterCreation
