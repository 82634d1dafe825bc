/*
 * Checks two spawners that fill a parent with copies of a registered template and reuse them on
 * later calls. One returns a typed row for each data item, the other shows a plain number of
 * copies. In both, surplus copies are deactivated and kept, so the tests compare pointers and
 * count template builds to tell reuse from new copies.
 */
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/testing/HeadlessDriver.h"
#include "foundation/ui/BaseTargetViewer.h"
#include "foundation/ui/SceneObjectSpawner.h"
#include "foundation/ui/ViewSpawner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Common::GUI;

class LevelRow : public BaseTargetViewer<std::string> {};

// Counts how often the row template is built. It is at file level so the registered builder can
// reach it, and SetUp sets it back to zero for each test.
int builds = 0;

class ViewSpawnerTest : public testing::Test {
protected:
  void SetUp() override {
    builds = 0;
    // The builder runs once for each new copy and adds the row component that the typed Spawn
    // returns.
    engine::TemplateRegistry::Register("LevelRow", [](engine::GameObject& root) {
      ++builds;
      root.AddComponent<LevelRow>();
    });
    spawner = engine::GameObject::Create("Levels")->AddComponent<ViewSpawner>();
    spawner->SetTemplate("LevelRow");
  }
  static std::vector<std::string> Levels(int count) {
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) out.push_back("L" + std::to_string(i));
    return out;
  }
  ViewSpawner* spawner = nullptr;
};

TEST_F(ViewSpawnerTest, ReSpawningReusesRowsAndFreesTheRest) {
  auto five = spawner->Spawn<std::string, LevelRow>(Levels(5));
  ASSERT_EQ(five.size(), 5u);
  // Three items take the first three rows in order; rows 3 and 4 are switched off and tagged as
  // disabled.
  auto three = spawner->Spawn<std::string, LevelRow>(std::vector<std::string>{"A", "B", "C"});
  ASSERT_EQ(three.size(), 3u);
  EXPECT_EQ(three[0], five[0]);
  EXPECT_EQ(three[2]->Target(), "C");
  EXPECT_FALSE(five[3]->gameObject()->ActiveSelf());
  EXPECT_TRUE(five[4]->gameObject()->CompareTag(ViewSpawner::VIEWSPAWNER_DISABLED));
  EXPECT_TRUE(five[0]->gameObject()->CompareTag(ViewSpawner::VIEWSPAWNER_ENABLED));

  auto again = spawner->Spawn<std::string, LevelRow>(Levels(5));
  // The same five pointers in the same order, with the build count still 5, show that the parked
  // rows came back and no new ones were made.
  EXPECT_EQ(again, five);
  EXPECT_EQ(builds, 5);
  EXPECT_EQ(spawner->gameObject()->ChildCount(), 5);

  auto none = spawner->Spawn<std::string, LevelRow>(std::vector<std::string>{});
  EXPECT_TRUE(none.empty());
  for (LevelRow* row : five) EXPECT_FALSE(row->gameObject()->ActiveSelf());
}

TEST_F(ViewSpawnerTest, RowsDestroyedOutsideArePurgedAndReplaced) {
  auto rows = spawner->Spawn<std::string, LevelRow>(Levels(3));
  // Destroy takes effect later, so a frame has to pass before the object is gone. This row goes
  // behind the spawner's back, the next one through the spawner itself.
  engine::Object::Destroy(rows[1]->gameObject());
  engine::HeadlessDriver::Frames(1);
  spawner->DestroyItem(rows[2]->gameObject());
  engine::HeadlessDriver::Frames(1);
  auto fresh = spawner->Spawn<std::string, LevelRow>(Levels(3));
  EXPECT_EQ(spawner->Cache().size(), 3u);
  EXPECT_EQ(spawner->gameObject()->ChildCount(), 3);
  EXPECT_EQ(fresh[0], rows[0]);
  // Only row 0 survived, so two rows were built again: 3 + 2 = 5.
  EXPECT_EQ(builds, 5);
}

TEST(SceneObjectSpawner, MakesNamedCopiesOnceAndOnlyDeactivatesTheSurplus) {
  engine::TemplateRegistry::Register("Star", [](engine::GameObject&) {});
  auto* stars = engine::GameObject::Create("Stars")->AddComponent<SceneObjectSpawner>();
  stars->SetTemplate("Star");
  stars->Show(0);
  EXPECT_TRUE(stars->SpawnedObjects().empty());
  stars->Show(3);
  ASSERT_EQ(stars->SpawnedObjects().size(), 3u);
  // Copies are named after the template plus their index from zero, so the third is "Star2".
  EXPECT_EQ(stars->SpawnedObjects()[2]->GetName(), "Star2");
  stars->Show(1);
  EXPECT_TRUE(stars->SpawnedObjects()[0]->ActiveSelf());
  EXPECT_FALSE(stars->SpawnedObjects()[2]->ActiveSelf());
  // The surplus copies are only inactive and stay in the list, so its size is not the number
  // shown.
  EXPECT_EQ(stars->SpawnedObjects().size(), 3u);
}

} // namespace
