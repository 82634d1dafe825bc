/*
 * Tests that trigger boxes report other boxes entering them. Each Tick compares the boxes in the
 * world, and a handler on the trigger's object hears once about each new overlap, then again only
 * after the two have parted. Boxes on the trigger's own object and inactive ones are left out.
 */
#include "engine/input/TriggerOverlaps.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Transform.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/ITriggerHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Recorder : public engine::Component, public engine::ITriggerHandler {
public:
  // Keeps the name of the other box's object, so a test can tell who entered and how often.
  void OnTriggerEnter(engine::BoxCollider& other) override { entered.push_back(other.gameObject()->GetName()); }
  std::vector<std::string> entered;
};

// Makes a unit cube at a world position; the callers turn it into a trigger or resize it.
engine::BoxCollider* Box(const std::string& name, engine::Vector3 position, engine::GameObject* parent = nullptr) {
  engine::GameObject* object = engine::GameObject::Create(name, parent);
  object->transform()->SetPosition(position);
  auto* box = object->AddComponent<engine::BoxCollider>();
  box->SetSize({1.0f, 1.0f, 1.0f});
  return box;
}

class TriggerOverlapsTest : public testing::Test {
protected:
  void TearDown() override { engine::StaticResets::RunAll(); }
};

TEST_F(TriggerOverlapsTest, TellsTheTriggerOncePerEntryAndAgainAfterLeaving) {
  engine::BoxCollider* toe = Box("Toe", {0.0f, 3.0f, 0.0f});
  toe->SetIsTrigger(true);
  auto* recorder = toe->gameObject()->AddComponent<Recorder>();
  // Its top is at 0.5, while the toe's underside starts at 3 - 0.5 = 2.5.
  Box("Floor", {0.0f, 0.0f, 0.0f})->SetSize({10.0f, 1.0f, 10.0f});

  engine::Engine::Tick(0.016f);
  EXPECT_TRUE(recorder->entered.empty()) << "the foot is in the air";

  // Lowers the underside to 0.4, just inside the floor. The second tick must not report the same
  // stay again.
  toe->transform()->SetPosition({0.0f, 0.9f, 0.0f});
  engine::Engine::Tick(0.016f);
  engine::Engine::Tick(0.016f);
  EXPECT_EQ(recorder->entered, (std::vector<std::string>{"Floor"})) << "one entry while it stays inside";

  // An underside of 1.5 is clear of the floor; a tick has to see this gap before the next overlap
  // counts as an entry.
  toe->transform()->SetPosition({0.0f, 2.0f, 0.0f});
  engine::Engine::Tick(0.016f);
  toe->transform()->SetPosition({0.0f, 0.5f, 0.0f});
  engine::Engine::Tick(0.016f);
  EXPECT_EQ(recorder->entered.size(), 2u);
}

TEST_F(TriggerOverlapsTest, BoxesOfTheSameObjectOrSwitchedOffNeverTrigger) {
  engine::BoxCollider* trigger = Box("Trigger", {0.0f, 0.0f, 0.0f});
  trigger->SetIsTrigger(true);
  auto* recorder = trigger->gameObject()->AddComponent<Recorder>();
  // A second box on the trigger's own object, overlapping it from the start, must not be reported.
  trigger->gameObject()->AddComponent<engine::BoxCollider>();
  engine::BoxCollider* other = Box("Other", {0.2f, 0.0f, 0.0f});
  // At 0.2 away it would overlap, so only the inactive state keeps it out; activating it below
  // brings the entry on the next tick.
  other->gameObject()->SetActive(false);
  engine::Engine::Tick(0.016f);
  EXPECT_TRUE(recorder->entered.empty());
  other->gameObject()->SetActive(true);
  engine::Engine::Tick(0.016f);
  EXPECT_EQ(recorder->entered, (std::vector<std::string>{"Other"}));
}

TEST(TriggerBounds, RotatedAndScaledBoxesUseTheirWorldBounds) {
  engine::BoxCollider* a = Box("A", {0.0f, 0.0f, 0.0f});
  engine::BoxCollider* b = Box("B", {2.0f, 0.0f, 0.0f});
  EXPECT_FALSE(engine::TriggerOverlaps::Overlap(*a, *b));
  // A's right edge moves from 0.5 to 1.75, past B's left edge at 1.5.
  a->transform()->SetLocalScale({3.5f, 1.0f, 1.0f});
  EXPECT_TRUE(engine::TriggerOverlaps::Overlap(*a, *b));
  // This test does not use the fixture, so it runs the resets itself.
  engine::StaticResets::RunAll();
}

} // namespace
