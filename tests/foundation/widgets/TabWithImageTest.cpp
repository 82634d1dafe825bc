/*
 * Checks that a tab follows its toggle: it reports its sprite index, switches the checkmark and
 * fades the image. The handler is added before activation, because waking already applies the
 * toggle's state and reports once.
 */
#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "foundation/widgets/TabWithImage.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Marivel::Scripts::GUI::Tabs::TabWithImage;

TEST(TabWithImage, ReportsItsSpriteOnEveryChangeAndFadesTheImage) {
  engine::GameObject* object = engine::GameObject::Create("Tab");
  object->SetActive(false);
  auto* toggle = object->AddComponent<engine::Toggle>();
  auto* image = engine::GameObject::Create("Image", object)->AddComponent<engine::Image>();
  engine::GameObject* checkmark = engine::GameObject::Create("Check", object);
  auto* tab = object->AddComponent<TabWithImage>();
  tab->SetToggle(toggle);
  tab->SetImage(image);
  tab->SetCheckmarkObject(checkmark);
  tab->SetSpriteIndex(4);
  std::vector<int> reported;
  tab->ToggleIsOnEvent().Add([&reported](int index) { reported.push_back(index); });
  object->SetActive(true);
  EXPECT_EQ(reported, (std::vector<int>{4})) << "the wake applies the off state";
  EXPECT_FALSE(checkmark->ActiveSelf());
  // Long enough for the fade to end; the off state rests at alpha 0.75, the on state at 1.
  engine::HeadlessDriver::Step(0.4f);
  EXPECT_NEAR(image->GetColor().a, 0.75f, 1e-4f);

  toggle->SetIsOn(true);
  engine::HeadlessDriver::Step(0.4f);
  EXPECT_TRUE(checkmark->ActiveSelf());
  EXPECT_NEAR(image->GetColor().a, 1.0f, 1e-4f);
  toggle->SetIsOn(false);
  // One report each for waking, switching on and switching off; the index is sent for off as well.
  EXPECT_EQ(reported, (std::vector<int>{4, 4, 4}));

  // Only the tab component goes; the toggle lives on, so it can still be switched to see whether
  // anyone listens.
  engine::Object::DestroyImmediate(tab);
  toggle->SetIsOn(true);
  EXPECT_EQ(reported.size(), 3u) << "the toggle handler ends with the component";
}

} // namespace
