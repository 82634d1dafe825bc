/*
 * Exercises a component that picks a pivot and position for a layout group by its number of
 * children. The extender sits on an object of its own and points at the group, and it notices new
 * children when a frame runs. The tests therefore change the children, step the driver and then
 * read the group's rectangle.
 */
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/RectTransform.h"
#include "foundation/widgets/LayoutGroupExtender.h"

#include <gtest/gtest.h>

namespace {

using Marivel::LayoutGroupData;

TEST(LayoutGroupExtender, UsesTheLastEntryAtOrBelowTheChildCount) {
  engine::GameObject* group = engine::GameObject::Create("Group");
  auto* rect = group->AddComponent<engine::RectTransform>();
  auto* extender = engine::GameObject::Create("Extender")->AddComponent<Marivel::LayoutGroupExtender>();
  extender->SetLayoutGroup(rect);
  extender->SetLayoutGroupData({LayoutGroupData{0, {0.5f, 0.5f}, {0.0f, 0.0f}},
                                LayoutGroupData{3, {0.0f, 1.0f}, {10.0f, 0.0f}},
                                LayoutGroupData{6, {1.0f, 0.0f}, {20.0f, 0.0f}}});
  // A count below the lowest threshold falls back to the first entry.
  EXPECT_EQ(extender->GetData(-1).ChildCount(), 0);
  // Five children lie between the thresholds 3 and 6, so the entry for 3 applies.
  for (int i = 0; i < 5; ++i) engine::GameObject::Create("Child", group)->AddComponent<engine::RectTransform>();
  engine::HeadlessDriver::Frames(1);
  EXPECT_EQ(extender->ChildAmount(), 5);
  EXPECT_EQ(rect->Pivot(), (engine::Vector2{0.0f, 1.0f}));
  EXPECT_EQ(rect->AnchoredPosition(), (engine::Vector2{10.0f, 0.0f}));

  // A position set from outside survives while the count stays at 5, which shows that the entry is
  // applied on a change and not once per frame.
  rect->SetAnchoredPosition({99.0f, 0.0f});
  engine::HeadlessDriver::Frames(1);
  EXPECT_EQ(rect->AnchoredPosition().x, 99.0f) << "an unchanged count changes nothing";

  // Three more make 8, past the threshold of 6.
  for (int i = 0; i < 3; ++i) engine::GameObject::Create("Child", group)->AddComponent<engine::RectTransform>();
  engine::HeadlessDriver::Frames(1);
  EXPECT_EQ(rect->Pivot(), (engine::Vector2{1.0f, 0.0f}));
  EXPECT_EQ(rect->AnchoredPosition(), (engine::Vector2{20.0f, 0.0f}));
}

TEST(LayoutGroupExtender, NoEntriesLogsAndLeavesTheLayout) {
  engine::LogCapture log;
  engine::GameObject* group = engine::GameObject::Create("Group");
  auto* rect = group->AddComponent<engine::RectTransform>();
  engine::GameObject::Create("Child", group);
  auto* extender = engine::GameObject::Create("Extender")->AddComponent<Marivel::LayoutGroupExtender>();
  extender->SetLayoutGroup(rect);
  engine::HeadlessDriver::Frames(2);
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Error, "LayoutGroupExtender: no layout group data; the layout stays as it is"));
  // The count is still taken when there is no entry to apply.
  EXPECT_EQ(extender->ChildAmount(), 1);
}

} // namespace
