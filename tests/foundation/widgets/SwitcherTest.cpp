/*
 * Tests an index selector that stops at both its limits and shows the index plus one.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/widgets/Switcher.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Switcher, MovesWithoutWrappingAndLabelsFromOne) {
  engine::GameObject* object = engine::GameObject::Create("Switcher");
  auto* label = engine::GameObject::Create("Value", object)->AddComponent<engine::Text>();
  auto* switcher = object->AddComponent<Marivel::GUI::Switcher>();
  switcher->SetValueText(label);
  std::vector<int> raised;
  switcher->IndexChangedEvent().Add([&raised](int i) { raised.push_back(i); });
  // Rejected without an event, because the range has not been widened yet.
  switcher->SetSwitcherIndex(2);
  EXPECT_TRUE(raised.empty());
  switcher->MaxIndex = 3;
  switcher->SetSwitcherIndex(2);
  switcher->Next();
  switcher->Previous();
  // MaxIndex is exclusive: with 3 the last index is 2, so Next raises nothing and Previous goes to
  // 1, labelled "2".
  EXPECT_EQ(raised, (std::vector<int>{2, 1}));
  EXPECT_EQ(label->GetText(), "2");
}

} // namespace
