/*
 * Builds pools from registered templates and checks where the copies land and what happens when
 * one cannot be made. With a container, copies become its children with their local position and
 * scale reset; without one, they stay root objects as the template made them. A pool is returned
 * even when its template cannot be used, and the failure shows as null from GetItem.
 */
#include "foundation/pool/PoolHelper.h"

#include "tests/foundation/pool/PooledMarker.h"

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/TemplateRegistry.h"

#include <gtest/gtest.h>

using Common::Pool::PoolHelper;
using PoolTests::PooledMarker;

namespace {

class PoolHelperTest : public testing::Test {
protected:
  void SetUp() override {
    engine::TemplateRegistry::Register("TapMarker", [](engine::GameObject& root) {
      root.AddComponent<PooledMarker>();
      // Position and scale differ from the defaults, so a test can tell whether a copy was reset
      // or left alone.
      root.transform()->SetLocalPosition({5.0f, 5.0f, 0.0f});
      root.transform()->SetLocalScale({2.0f, 2.0f, 2.0f});
    });
    // Has no marker component, for the case where the template exists but lacks the pooled type.
    engine::TemplateRegistry::Register("Plain", [](engine::GameObject&) {});
    container = engine::GameObject::Create("Markers");
    container->transform()->SetLocalPosition({10.0f, 0.0f, 0.0f});
  }

  engine::GameObject* container = nullptr;
};

TEST_F(PoolHelperTest, CopiesTheTemplateUnderTheContainerAtItsOrigin) {
  auto pool = PoolHelper::CreatePool<PooledMarker>("TapMarker", container, 3);
  EXPECT_EQ(pool->Size(), 3);
  ASSERT_EQ(container->ChildCount(), 3);
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* copy = container->GetChild(i);
    EXPECT_EQ(copy->GetName(), "TapMarker(Clone)");
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_EQ(copy->transform()->LocalPosition(), (engine::Vector3{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(copy->transform()->LocalScale(), (engine::Vector3{1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(copy->GetComponent<PooledMarker>()->initCount, 1);
  }

  PooledMarker* item = pool->GetItem();
  // A local position of zero under a container at x = 10 gives the world position (10, 0, 0).
  EXPECT_EQ(item->transform()->Position(), (engine::Vector3{10.0f, 0.0f, 0.0f}));
}

TEST_F(PoolHelperTest, TheResourcePathFormCopiesTheBuiltInTemplateAtThatPath) {
  engine::LogCapture log;
  engine::TemplateRegistry::Register("Abilities/Heal",
                                     [](engine::GameObject& root) { root.AddComponent<PooledMarker>(); });
  auto pool = PoolHelper::CreatePool<PooledMarker>(PoolHelper::ResourcePath{"Abilities/Heal"}, container, 2);
  // A path that climbs out with ".." matches no template, even though the rest of it names a
  // registered one. The child count of 2 below shows that it added no copy.
  auto outside = PoolHelper::CreatePool<PooledMarker>(PoolHelper::ResourcePath{"../Abilities/Heal"}, container, 1);

  EXPECT_EQ(pool->Size(), 2);
  ASSERT_EQ(container->ChildCount(), 2);
  EXPECT_EQ(container->GetChild(0)->GetName(), "Abilities/Heal(Clone)");
  EXPECT_EQ(outside->GetItem(), nullptr);
}

TEST_F(PoolHelperTest, WithoutAContainerItemsAreUntouchedRootCopies) {
  // The number is the item count here, as this form takes no container.
  auto pool = PoolHelper::CreatePool<PooledMarker>("TapMarker", 1);
  PooledMarker* item = pool->GetItem();
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->gameObject()->Parent(), nullptr);
  EXPECT_EQ(item->transform()->LocalScale(), (engine::Vector3{2.0f, 2.0f, 2.0f}));
}

TEST_F(PoolHelperTest, AMissingTemplateComponentOrContainerMakesNoItem) {
  engine::LogCapture log;
  auto missing = PoolHelper::CreatePool<PooledMarker>("NoSuchTemplate", container, 1);
  auto plain = PoolHelper::CreatePool<PooledMarker>("Plain", container, 1);
  // Starts with no items, so the container is first needed in GetItem, after it has been
  // destroyed. With a count of 1 the item would have been made while the container still existed.
  auto orphaned = PoolHelper::CreatePool<PooledMarker>("TapMarker", container, 0);
  engine::Object::DestroyImmediate(container);

  EXPECT_EQ(missing->GetItem(), nullptr);
  EXPECT_EQ(plain->GetItem(), nullptr);
  EXPECT_EQ(orphaned->GetItem(), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[Pool] Template Plain has no PoolTests::PooledMarker"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[Pool] The container of the TapMarker pool is gone"));
}

} // namespace
