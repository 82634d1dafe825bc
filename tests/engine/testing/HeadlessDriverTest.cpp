/*
 * Checks the HeadlessDriver, which finds objects by name or path, steps the clock, reads the text
 * of labels and clicks buttons. The tests build small scenes, act on them through the driver, and
 * judge the outcome by return values, click counters and captured log lines.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"

#include <gtest/gtest.h>

using namespace engine;
using Driver = HeadlessDriver;

TEST(HeadlessDriver, FindsByNameOrPathAcrossTheActiveSceneAndKeptObjects) {
  GameObject* kept = GameObject::Create("Hud");
  // Keeps Hud, and with it Panel and Score, through the LoadScene below, so the search has to
  // cover kept objects as well as the new scene.
  GameObject::DontDestroyOnLoad(kept);
  GameObject* panel = GameObject::Create("Panel", kept);
  GameObject* hidden = GameObject::Create("Score", panel);
  hidden->SetActive(false);
  SceneManager::RegisterScene("Stage", [](Scene&) { GameObject::Create("Floor"); });
  SceneManager::LoadScene("Stage");

  EXPECT_NE(Driver::Find("Floor"), nullptr);
  EXPECT_EQ(Driver::Find("Hud/Panel/Score"), hidden);
  // A bare name is found at any depth, and inactive objects count unless the caller passes
  // IncludeInactive::No.
  EXPECT_EQ(Driver::Find("Score"), hidden);
  EXPECT_EQ(Driver::Find("Score", IncludeInactive::No), nullptr);
  EXPECT_EQ(Driver::Find("Hud/Missing"), nullptr);
  EXPECT_EQ(Driver::Find("Nothing"), nullptr);
}

TEST(HeadlessDriver, StepsTheClockAndReadsWhatLabelsShow) {
  double before = Time::TimeSinceStart();
  Driver::Step(0.5f);
  // The tolerance covers the rounding of adding float steps to a double clock.
  EXPECT_NEAR(Time::TimeSinceStart() - before, 0.5, 1e-4);

  uitest::UiScene ui = uitest::MakeCameraCanvas();
  GameObject* title = uitest::AddRect(ui.root->gameObject(), "Title", {0.0f, 0.0f}, {300.0f, 50.0f})->gameObject();
  // The text sits on a child of Title, so reading Title must look below the object itself.
  GameObject::Create("Caption", title)->AddComponent<RectTransform>();
  // Markup is left out of the result and the sprite adds no characters, which leaves "Level 12".
  Driver::Find("Caption")->AddComponent<Text>()->SetText("<b>Level</b> <color=#FFCC00>12</color><sprite=1>");
  EXPECT_EQ(Driver::ReadLabel("Canvas/Title"), "Level 12");

  auto* field = uitest::AddImage(ui.root->gameObject(), "Nick", {0.0f, 100.0f}, {300.0f, 50.0f})
                    ->gameObject()
                    ->AddComponent<InputField>();
  // An input field shows what was typed, so here the tags must come back unchanged.
  field->SetText("<b>me</b>");
  EXPECT_EQ(Driver::ReadLabel("Nick"), "<b>me</b>");

  LogCapture log;
  EXPECT_EQ(Driver::ReadLabel("UICamera"), "");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "HeadlessDriver: UICamera shows no text"));
}

TEST(HeadlessDriver, ClickOnACoveredButtonWarnsAndHitsWhatIsOnTop) {
  uitest::UiScene ui = uitest::MakeCameraCanvas();
  int under = 0;
  int over = 0;
  Button* button = uitest::AddButton(ui.root->gameObject(), "Play", {0.0f, 0.0f}, {200.0f, 80.0f}, &under);
  // Has the same centre, is larger and is added later, so it lies on top of Play.
  uitest::AddButton(ui.root->gameObject(), "Popup", {0.0f, 0.0f}, {400.0f, 400.0f}, &over);

  LogCapture log;
  // False means the wanted button was not hit, yet the click still happens: Popup receives it, and
  // its counter goes to 1.
  EXPECT_FALSE(Driver::Click(button->gameObject()));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "HeadlessDriver: Play is covered by Popup"));
  EXPECT_EQ(under, 0);
  EXPECT_EQ(over, 1);
  EXPECT_FALSE(Driver::Click("NoSuchButton"));
}
