/*
 * Tests switching between two registered scenes by name, by index, from inside a frame and
 * asynchronously. Each scene's builder creates one root with a probe, and all those probes share
 * the fixture's journal, which shows the teardown and wake order. Outside a frame LoadScene acts
 * at once, during a frame it waits for the end, and the asynchronous form takes effect on a later
 * tick. Objects marked as persistent survive every switch.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "tests/engine/core/LifecycleProbe.h"

#include <gtest/gtest.h>

using namespace engine;
using testsupport::LifecycleProbe;
using Journal = std::vector<std::string>;

namespace {

class SceneManagerTest : public ::testing::Test {
protected:
  void SetUp() override {
    SceneManager::RegisterScene("Menu", [this](Scene&) {
      // The journal and label are set after the component is added, yet Awake is recorded under
      // "menu": objects made in a scene builder wake only after it returns.
      auto* probe = GameObject::Create("MenuRoot")->AddComponent<LifecycleProbe>();
      probe->journal = journalPtr;
      probe->label = "menu";
    });
    // Registered second, which gives it index 1 in the lookup by number.
    SceneManager::RegisterScene("Battle", [this](Scene&) {
      auto* probe = GameObject::Create("BattleRoot")->AddComponent<LifecycleProbe>();
      probe->journal = journalPtr;
      probe->label = "battle";
    });
  }
  std::shared_ptr<Journal> journalPtr = std::make_shared<Journal>();
  // Bound to the string list behind journalPtr, so it has to be declared after that pointer.
  Journal& journal = *journalPtr;
};

} // namespace

TEST_F(SceneManagerTest, LoadByNameReplacesTheSceneAndKeepsPersistentObjects) {
  ASSERT_TRUE(SceneManager::LoadScene("Menu"));
  GameObject* camera = GameObject::Create("UICamera");
  GameObject::DontDestroyOnLoad(camera);
  // Gets no journal, so the camera adds nothing to the order compared below.
  auto* cameraProbe = camera->AddComponent<LifecycleProbe>();
  std::vector<std::string> loaded;
  // Subscribed after Menu has loaded, so only the load of Battle is reported.
  SceneManager::SceneLoaded().Add([&](const std::string& name) { loaded.push_back(name); });

  ASSERT_TRUE(SceneManager::LoadScene("Battle"));
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Battle");
  EXPECT_EQ(GameObject::Find("MenuRoot"), nullptr);
  EXPECT_NE(GameObject::Find("BattleRoot"), nullptr);
  EXPECT_EQ(GameObject::Find("UICamera"), camera);
  EXPECT_EQ(camera->GetComponent<LifecycleProbe>(), cameraProbe);
  EXPECT_EQ(loaded, (std::vector<std::string>{"Battle"}));
  // The old scene is disabled and destroyed completely before the new one wakes.
  EXPECT_EQ(journal, (Journal{"menu.Awake", "menu.OnEnable", "menu.OnDisable", "menu.OnDestroy", "battle.Awake",
                              "battle.OnEnable"}));
}

TEST_F(SceneManagerTest, LoadAskedForInsideAFrameHappensAtItsEnd) {
  SceneManager::LoadScene("Menu");
  struct Loader : Component {
    bool stillInMenuAfterAsk = false;
    void Update() override {
      SceneManager::LoadScene("Battle");
      // Read right after the request: the active scene must still be the old one while the frame
      // runs.
      stillInMenuAfterAsk = SceneManager::GetActiveScene().Name() == "Menu";
    }
  };
  GameObject* holder = GameObject::Create("Holder");
  // Without this the holder would go with Menu, and the loader pointer read after the tick would
  // dangle.
  GameObject::DontDestroyOnLoad(holder);
  auto* loader = holder->AddComponent<Loader>();
  Engine::Tick(0.016f);
  EXPECT_TRUE(loader->stillInMenuAfterAsk);
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Battle");
}

TEST_F(SceneManagerTest, AsyncLoadCompletesOnALaterFrame) {
  SceneManager::LoadScene("Menu");
  auto operation = SceneManager::LoadSceneAsync("Battle");
  ASSERT_NE(operation, nullptr);
  bool completed = false;
  operation->OnCompleted([&] { completed = true; });
  EXPECT_FALSE(operation->IsDone());
  // The first tick must leave the operation unfinished and Menu active; the second one switches
  // scenes and raises the callback.
  Engine::Tick(0.016f);
  EXPECT_FALSE(completed);
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Menu");
  Engine::Tick(0.016f);
  EXPECT_TRUE(completed);
  EXPECT_FLOAT_EQ(operation->Progress(), 1.0f);
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Battle");
}

TEST_F(SceneManagerTest, UnknownSceneIsRefusedWithALogLine) {
  LogCapture capture;
  EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
  EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
  // One error for each refused call, the direct and the asynchronous one.
  EXPECT_EQ(capture.Count(LogLevel::Error), 2);
  EXPECT_EQ(SceneManager::SceneNameByIndex(1), "Battle");
  EXPECT_TRUE(SceneManager::LoadScene(1));
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Battle");
}
