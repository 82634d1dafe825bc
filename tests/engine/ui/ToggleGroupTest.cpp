/*
 * Checks which change events toggles in a group raise, and in what order, when they are set from
 * code or clicked. The toggles write to one shared journal, so a single comparison covers both
 * order and count.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/testing/HeadlessDriver.h"
#include "tests/engine/ui/UiTestScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

struct Fixture {
  uitest::UiScene ui = uitest::MakeCameraCanvas();
  // Uses the scene's root, so it has to stay declared after the scene: members are initialised in
  // that order.
  ToggleGroup* group = ui.root->gameObject()->AddComponent<ToggleGroup>();
  std::vector<std::string> journal;

  Toggle* Add(const std::string& name, float x) {
    Image* image = uitest::AddImage(ui.root->gameObject(), name, {x, 0.0f}, {80.0f, 80.0f});
    auto* toggle = image->gameObject()->AddComponent<Toggle>();
    toggle->SetGroup(group);
    // The listener holds a pointer to this fixture, which must therefore not be copied or moved
    // while its toggles can still fire.
    toggle->OnValueChanged().AddListener([this, name](bool on) { journal.push_back(name + (on ? ":on" : ":off")); });
    return toggle;
  }
};

} // namespace

TEST(ToggleGroup, PreviousToggleReportsOffBeforeTheNewOneReportsOn) {
  Fixture f;
  Toggle* first = f.Add("first", -200.0f);
  Toggle* second = f.Add("second", 200.0f);
  first->SetIsOn(true);
  EXPECT_EQ(f.journal, (std::vector<std::string>{"first:on"}));

  // Drops the entry from the setup, leaving just what the click raises.
  f.journal.clear();
  HeadlessDriver::Click(second->gameObject());
  EXPECT_EQ(f.journal, (std::vector<std::string>{"first:off", "second:on"}));
  EXPECT_FALSE(first->IsOn());
  EXPECT_TRUE(second->IsOn());
}

TEST(ToggleGroup, SameValueAndTheLastToggleOnRaiseNothing) {
  Fixture f;
  Toggle* only = f.Add("only", 0.0f);
  only->SetIsOn(true);
  f.journal.clear();
  only->SetIsOn(true);
  EXPECT_TRUE(f.journal.empty());
  // Switching off the last one is refused unless the group allows it.
  HeadlessDriver::Click(only->gameObject());
  EXPECT_TRUE(only->IsOn());
  EXPECT_TRUE(f.journal.empty());

  f.group->SetAllowSwitchOff(true);
  // With the group's permission the same toggle may go off, leaving none on.
  only->SetIsOn(false);
  EXPECT_EQ(f.journal, (std::vector<std::string>{"only:off"}));
}
