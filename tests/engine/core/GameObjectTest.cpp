/*
 * Pins down when components wake, start, update and die, and how parent, sibling and active state
 * affect them. Most tests attach a LifecycleProbe that writes its hooks into a shared journal,
 * step the engine with Tick, then compare the journal with the expected order. Destruction and
 * Start both wait for a tick, whereas waking and enabling happen inside the call that causes them.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Transform.h"
#include "tests/engine/core/LifecycleProbe.h"

#include <gtest/gtest.h>

using namespace engine;
using testsupport::LifecycleProbe;
using Journal = std::vector<std::string>;

namespace {

// On a live active object, Awake and OnEnable have run before the journal is assigned, so they go
// unrecorded. Inside a template builder waking is held back, and both are recorded under the given
// label.
LifecycleProbe* AddProbe(GameObject* object, const std::shared_ptr<Journal>& journal, std::string label) {
  auto* probe = object->AddComponent<LifecycleProbe>();
  probe->journal = journal;
  probe->label = std::move(label);
  return probe;
}

} // namespace

TEST(GameObjectLifecycle, AwakeAndEnableInsideAddComponentStartBeforeFirstUpdate) {
  std::shared_ptr<Journal> journalPtr = std::make_shared<Journal>();
  Journal& journal = *journalPtr;
  GameObject* object = GameObject::Create("Thing");
  auto* probe = object->AddComponent<LifecycleProbe>();
  EXPECT_TRUE(probe->HasAwoken());
  EXPECT_FALSE(probe->HasStarted());
  // Set only after AddComponent has woken the probe, which is why the journal below holds Start
  // alone.
  probe->journal = journalPtr;
  Engine::Tick(0.016f);
  EXPECT_EQ(journal, (Journal{"probe.Start"}));
  // Start and the first Update share one tick: the single step gives both the Start entry and a
  // count of 1.
  EXPECT_EQ(probe->updates, 1);
}

TEST(GameObjectLifecycle, InactiveObjectDoesNotWakeUntilActivated) {
  std::shared_ptr<Journal> journalPtr = std::make_shared<Journal>();
  Journal& journal = *journalPtr;
  TemplateRegistry::Register("Row", [journalPtr](GameObject& root) {
    // Deactivated before the probe is added, so the finished instance comes out asleep.
    root.SetActive(false);
    AddProbe(&root, journalPtr, "row");
  });
  GameObject* row = TemplateRegistry::Instantiate("Row");
  EXPECT_TRUE(journal.empty());
  Engine::Tick(0.016f);
  EXPECT_EQ(row->GetComponent<LifecycleProbe>()->updates, 0);

  row->SetActive(true);
  EXPECT_EQ(journal, (Journal{"row.Awake", "row.OnEnable"}));
  // Switching off and on again repeats OnDisable and OnEnable but not Awake, which runs once in a
  // component's life.
  row->SetActive(false);
  row->SetActive(true);
  EXPECT_EQ(journal, (Journal{"row.Awake", "row.OnEnable", "row.OnDisable", "row.OnEnable"}));
}

TEST(GameObjectLifecycle, TemplateWakesInsideInstantiateWithBuilderFieldsSet) {
  std::shared_ptr<Journal> journalPtr = std::make_shared<Journal>();
  Journal& journal = *journalPtr;
  TemplateRegistry::Register("Dialog", [journalPtr](GameObject& root) {
    AddProbe(&root, journalPtr, "dialog");
    GameObject* child = GameObject::Create("Body", &root);
    AddProbe(child, journalPtr, "body");
  });
  GameObject* dialog = TemplateRegistry::Instantiate("Dialog");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->GetName(), "Dialog(Clone)");
  // The labels were set before anything woke, and the whole tree woke in pre-order.
  EXPECT_EQ(journal, (Journal{"dialog.Awake", "dialog.OnEnable", "body.Awake", "body.OnEnable"}));
  // The clone suffix goes on the root alone; children keep the name the builder gave them.
  EXPECT_NE(dialog->FindChild("Body"), nullptr);
}

TEST(GameObjectLifecycle, DestroyIsDeferredToTheEndOfTheFrameAndChildrenGoWithTheParent) {
  std::shared_ptr<Journal> journalPtr = std::make_shared<Journal>();
  Journal& journal = *journalPtr;
  GameObject* parent = GameObject::Create("Parent");
  GameObject* child = GameObject::Create("Child", parent);
  AddProbe(parent, journalPtr, "parent");
  AddProbe(child, journalPtr, "child");
  Engine::Tick(0.016f);
  // Drops the Start entries of the first tick so that only teardown is compared.
  journal.clear();
  // Watches the child through a Ref, since the raw pointer must not be used once the second tick
  // has destroyed it.
  Ref<GameObject> childRef(child);

  Object::Destroy(parent);
  Object::Destroy(parent); // a second close in the same frame changes nothing
  EXPECT_TRUE(childRef.IsAlive());
  // Until the frame ends, an object marked for destruction can still be found by name.
  EXPECT_EQ(GameObject::Find("Parent"), parent);
  Engine::Tick(0.016f);
  EXPECT_FALSE(childRef.IsAlive());
  EXPECT_EQ(GameObject::Find("Parent"), nullptr);
  // The parent finishes both of its hooks before the child gets its first.
  EXPECT_EQ(journal, (Journal{"parent.OnDisable", "parent.OnDestroy", "child.OnDisable", "child.OnDestroy"}));
}

TEST(GameObjectLifecycle, AThrowingHookIsLoggedAndTheFrameGoesOn) {
  struct Throwing : Component {
    void Update() override { throw std::runtime_error("bad update"); }
  };
  LogCapture capture;
  GameObject* object = GameObject::Create("A");
  // Added ahead of the probe, so an exception that escaped the hook would keep the probe from
  // updating.
  object->AddComponent<Throwing>();
  auto* probe = object->AddComponent<LifecycleProbe>();
  Engine::Tick(0.016f);
  Engine::Tick(0.016f);
  EXPECT_EQ(probe->updates, 2);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "Exception in Update: bad update"));
}

TEST(GameObjectHierarchy, FindPathsSiblingOrderAndInterfaces) {
  // Has no tie to Component, so the lookup has to match by interface as well as by component
  // class.
  struct IMarker {
    virtual ~IMarker() = default;
  };
  struct Marked : Component, IMarker {};
  GameObject* root = GameObject::Create("Root");
  GameObject* a = GameObject::Create("A", root);
  GameObject* b = GameObject::Create("B", root);
  GameObject* deep = GameObject::Create("Deep", b);
  deep->AddComponent<Marked>();

  EXPECT_EQ(root->FindChild("B/Deep"), deep);
  EXPECT_EQ(root->FindChild("B/Missing"), nullptr);
  // Takes a bare name and searches all levels, while FindChild above needs the path from the root.
  EXPECT_EQ(root->FindDescendantBreadthFirst("Deep"), deep);
  EXPECT_NE(root->GetComponentInChildren<IMarker>(), nullptr);

  // Turns the order A, B into B, A, which moves A to index 1.
  b->SetAsFirstSibling();
  EXPECT_EQ(root->GetChild(0), b);
  EXPECT_EQ(a->GetSiblingIndex(), 1);

  // Deactivating B hides Deep from the default search and from the hierarchy, but Deep's own flag
  // stays true.
  b->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<IMarker>(), nullptr);
  EXPECT_NE(root->GetComponentInChildren<IMarker>(IncludeInactive::Yes), nullptr);
  EXPECT_FALSE(deep->ActiveInHierarchy());
  EXPECT_TRUE(deep->ActiveSelf());
}

TEST(GameObjectHierarchy, ReparentKeepsTheWorldPoseWhenAsked) {
  GameObject* holder = GameObject::Create("Holder");
  holder->transform()->SetLocalPosition({10, 0, 0});
  holder->transform()->SetLocalScale({2, 2, 2});
  GameObject* item = GameObject::Create("Item");
  item->transform()->SetLocalPosition({4, 2, 0});

  // Keeping the world pose means solving 10 + 2 * x = 4 under the holder's offset and scale, which
  // gives the local x of -3.
  item->SetParent(holder, WorldPositionStays::Yes);
  Vector3 world = item->transform()->Position();
  EXPECT_NEAR(world.x, 4.0f, 1e-4f);
  EXPECT_NEAR(world.y, 2.0f, 1e-4f);
  EXPECT_NEAR(item->transform()->LocalPosition().x, -3.0f, 1e-4f);

  GameObject* other = GameObject::Create("Other");
  other->transform()->SetLocalPosition({1, 1, 0});
  // Here the local position is kept instead, so the world x becomes 10 + 2 * 1 = 12.
  other->SetParent(holder, WorldPositionStays::No);
  EXPECT_NEAR(other->transform()->Position().x, 12.0f, 1e-4f);
}

TEST(GameObjectHierarchy, RefTurnsEmptyOnlyWhenTheObjectIsGone) {
  GameObject* object = GameObject::Create("Gone");
  auto* probe = object->AddComponent<LifecycleProbe>();
  Ref<LifecycleProbe> ref(probe);
  // Destroys the component only; the object survives and can still be asked for its components
  // afterwards.
  Object::Destroy(probe);
  EXPECT_TRUE(ref.IsAlive());
  Engine::Tick(0.016f);
  EXPECT_FALSE(ref.IsAlive());
  EXPECT_EQ(object->GetComponent<LifecycleProbe>(), nullptr);
}
