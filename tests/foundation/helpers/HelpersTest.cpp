/*
 * Exercises the scene and asset helpers against the headless engine: searches in a transform tree,
 * changes to a rectangle, cached object loading, and checks and delayed calls on a component. Work
 * that finishes later, such as a load or a delayed call, only moves on when the test advances
 * frames through HeadlessDriver.
 */
#include "engine/assets/AssetProviders.h"
#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/RectTransform.h"
#include "foundation/helpers/AddressableHelper.h"
#include "foundation/helpers/BehaviourExtensions.h"
#include "foundation/helpers/RectLayoutExtensions.h"
#include "foundation/helpers/TransformExtension.h"
#include "foundation/helpers/TransformExtensions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Common::Extensions::TransformExtensions;
using engine::GameObject;
using engine::HeadlessDriver;

TEST(TransformExtensions, SearchesInTheirOwnOrders) {
  GameObject* root = GameObject::Create("Root");
  GameObject* a = GameObject::Create("A", root);
  GameObject* target = GameObject::Create("X", a);
  // Shares the name "X" with the deeper object, so the result of a search by name shows which
  // order it follows.
  GameObject* b = GameObject::Create("X", root);
  // The list goes level by level: both children of the root come before the grandchild.
  auto all = TransformExtensions::AllChilrensRecursive(*root->transform());
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0]->gameObject(), a);
  EXPECT_EQ(all[1]->gameObject(), b);
  EXPECT_EQ(all[2]->gameObject(), target);
  // This search goes down into A before it looks at A's sibling, so it meets the deeper X first.
  EXPECT_EQ(TransformExtensions::FindChildRecursive(*root->transform(), "X")->gameObject(), target);
  // The other helper returns the X directly under the root, although A and its child were created
  // earlier.
  EXPECT_EQ(Marivel::TransformExtension::FindChildByRecursive(*root->transform(), "X")->gameObject(), b);
  EXPECT_EQ(TransformExtensions::FindChildRecursive(*root->transform(), "none"), nullptr);

  a->transform()->SetLocalPosition({1.0f, 2.0f, 3.0f});
  // Only y changes, in local space: (1, 2, 3) becomes (1, 5, 3).
  TransformExtensions::SetPosition_Y(*a->transform(), 5.0f, Common::Extensions::Space::Self);
  EXPECT_FLOAT_EQ(a->transform()->LocalPosition().y, 5.0f);
  EXPECT_FLOAT_EQ(a->transform()->LocalPosition().z, 3.0f);
}

TEST(RectLayoutExtensions, SetWidthKeepsThePivotAndSetPivotKeepsTheRect) {
  auto* rect = GameObject::Create("Panel")->AddComponent<engine::RectTransform>();
  rect->SetSizeDelta({100.0f, 50.0f});
  // With the pivot on the left edge, growing from 100 to 300 must extend the rectangle to the
  // right only.
  rect->SetPivot({0.0f, 0.5f});
  float left = rect->GetWorldCorners()[0].x;
  Marivel::RectLayoutExtensions::SetWidth(*rect, 300.0f);
  EXPECT_FLOAT_EQ(rect->Width(), 300.0f);
  EXPECT_FLOAT_EQ(rect->GetWorldCorners()[0].x, left);

  auto corners = rect->GetWorldCorners();
  // Moving the pivot alone would shift the rectangle, so the position has to make up for it: here
  // by the full width of 300 and by half the height, 25.
  Marivel::RectLayoutExtensions::SetPivot(*rect, {1.0f, 1.0f});
  auto moved = rect->GetWorldCorners();
  for (int i = 0; i < 4; ++i) {
    // The position is recomputed in floats, so the corners may differ by a rounding error.
    EXPECT_NEAR(moved[i].x, corners[i].x, 1e-3);
    EXPECT_NEAR(moved[i].y, corners[i].y, 1e-3);
  }
}

TEST(AddressableHelper, CachesSuccessesButRetriesAFailedLoad) {
  int loads = 0;
  bool available = false;
  engine::AssetProviders::Register("icons", {[&](std::string_view key) -> std::shared_ptr<const engine::Asset> {
                                               if (key != "SC") return nullptr;
                                               // Counts attempts for this key, failed ones
                                               // included, which is how the test tells a retry from
                                               // a cached answer.
                                               ++loads;
                                               if (!available) return nullptr;
                                               auto asset = std::make_shared<engine::Asset>();
                                               asset->kind = engine::AssetKind::Object;
                                               asset->key = "SC";
                                               return asset;
                                             },
                                             nullptr});
  std::shared_ptr<const engine::Asset> got;
  bool answered = false;
  Marivel::AddressableHelper::LoadObject("SC", [&](auto asset) {
    got = asset;
    answered = true;
  });
  HeadlessDriver::Frames(2);
  EXPECT_TRUE(answered);
  // A failed load still calls back, with null, so a caller is not left waiting.
  EXPECT_EQ(got, nullptr);
  EXPECT_FALSE(Marivel::AddressableHelper::IsCached("SC"));

  available = true;
  answered = false;
  Marivel::AddressableHelper::LoadObject("SC", [&](auto asset) {
    got = asset;
    answered = true;
  });
  // The failure was not cached, so this request starts a new load, which answers only after some
  // frames have run.
  EXPECT_FALSE(answered);
  HeadlessDriver::Frames(2);
  ASSERT_NE(got, nullptr);
  auto first = got;
  Marivel::AddressableHelper::LoadObject("SC", [&](auto asset) { got = asset; });
  EXPECT_EQ(got, first);
  // One failed attempt and one success; the third request was served from the cache without asking
  // the provider.
  EXPECT_EQ(loads, 2);
}

TEST(BehaviourExtensions, ChecksLogAndDelayedCallsCanBeCancelled) {
  auto* component = GameObject::Create("Shop")->AddComponent<engine::RectTransform>();
  engine::LogCapture log;
  EXPECT_FALSE(Common::Extensions::BehaviourExtensions::Check(*component, "grid", false));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "'Shop' has invalid 'grid' value"));

  int calls = 0;
  auto kept = Common::Extensions::BehaviourExtensions::DelayedCall(*component, 0.5f, [&calls] { ++calls; });
  auto cancelled = Common::Extensions::BehaviourExtensions::DelayedCall(*component, 0.5f, [&calls] { calls += 10; });
  cancelled->Dispose();
  HeadlessDriver::Step(1.0f);
  // One step of 1.0 passes both delays of 0.5. The cancelled call would have added 10 and given
  // 11.
  EXPECT_EQ(calls, 1);
}

} // namespace
