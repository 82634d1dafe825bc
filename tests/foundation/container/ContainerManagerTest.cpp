/*
 * Checks the registry that holds one shared service for each type. The tests add, replace, look up
 * and remove small services that count their Dispose calls, and a log capture shows which lookups
 * complain. Clear disposes the services while all of them are still registered and then drops
 * them; Remove and AddOrReplace only let go of them. The last test looks at services that use the
 * registry from their own destructor.
 */
#include "foundation/container/ContainerManager.h"

#include "engine/core/Debug.h"
#include "engine/core/StaticResets.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace {

using Common::Container::ContainerManager;
using Common::Container::IContainerItem;
using engine::LogCapture;
using engine::LogLevel;

// Shared by both service classes to show the order of disposal across them. It outlives a test, so
// the fixture empties it in SetUp.
std::vector<std::string>& DisposeOrder() {
  static std::vector<std::string> order;
  return order;
}

// Serves as a key of its own, apart from the class that implements it.
class IDisplayer : public IContainerItem {};

class Displayer final : public IDisplayer {
public:
  std::type_index ItemType() const override { return typeid(Displayer); }
  void Dispose() override {
    ++disposed;
    DisposeOrder().push_back("Displayer");
  }
  int disposed = 0;
};

class SoundsPlayer final : public IContainerItem {
public:
  std::type_index ItemType() const override { return typeid(SoundsPlayer); }
  void Dispose() override {
    ++disposed;
    DisposeOrder().push_back("SoundsPlayer");
    // Other services are still there while the registry is being cleared.
    sawDisplayer = ContainerManager::Contains<IDisplayer>();
  }
  int disposed = 0;
  // Set during Dispose, so it tells whether the displayer was still registered at that moment.
  bool sawDisplayer = false;
};

// The text is the same for the error without a fallback and for the warning with one; only the
// level differs.
const std::string missingSounds = "Container item (anonymous namespace)::SoundsPlayer doesn't exist in the container.";

class ContainerManagerTest : public testing::Test {
protected:
  void SetUp() override { DisposeOrder().clear(); }
  LogCapture log;
};

TEST_F(ContainerManagerTest, AddTwiceKeepsTheFirstAndNamesBoth) {
  auto first = std::make_shared<SoundsPlayer>();
  auto second = std::make_shared<SoundsPlayer>();
  ContainerManager::Add(first);
  ContainerManager::Add(second);

  EXPECT_EQ(ContainerManager::Get<SoundsPlayer>(), first);
  // The refused service is left as it was; the caller still owns it and has to dispose of it if
  // needed.
  EXPECT_EQ(second->disposed, 0);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "Failed add new item (type=(anonymous namespace)::SoundsPlayer, "
                           "obj=(anonymous namespace)::SoundsPlayer) to the container due to services "
                           "(type=(anonymous namespace)::SoundsPlayer, obj=(anonymous namespace)::SoundsPlayer) "
                           "already exist."));
}

TEST_F(ContainerManagerTest, AddOrReplaceAndRemoveNeverDispose) {
  auto old = std::make_shared<SoundsPlayer>();
  auto replacement = std::make_shared<SoundsPlayer>();
  ContainerManager::Add(old);
  ContainerManager::AddOrReplace(replacement);
  EXPECT_EQ(ContainerManager::Get<SoundsPlayer>(), replacement);
  // The replaced service is only released. Whoever replaces a service that needs Dispose has to
  // call it.
  EXPECT_EQ(old->disposed, 0);

  ContainerManager::Remove<SoundsPlayer>();
  ContainerManager::Remove<SoundsPlayer>(); // absent: nothing happens
  EXPECT_FALSE(ContainerManager::Contains<SoundsPlayer>());
  EXPECT_EQ(replacement->disposed, 0);
  // Neither the replacement nor the removal of an absent service writes to the log.
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ContainerManagerTest, ServicesAreKeyedByTheRegisteringType) {
  auto displayer = std::make_shared<Displayer>();
  // The key is the type named in the call, not the class of the object or its ItemType, which is
  // Displayer here. A lookup by Displayer therefore finds nothing.
  ContainerManager::Add<IDisplayer>(displayer);

  EXPECT_EQ(ContainerManager::Get<IDisplayer>(), displayer);
  EXPECT_TRUE(ContainerManager::Contains(typeid(IDisplayer)));
  EXPECT_FALSE(ContainerManager::Contains<Displayer>());
  EXPECT_EQ(ContainerManager::Get<Displayer>(), nullptr);
  EXPECT_TRUE(
      log.Contains(LogLevel::Error, "Container item (anonymous namespace)::Displayer doesn't exist in the container."));
}

TEST_F(ContainerManagerTest, MissingServiceLogsOrFallsBack) {
  // Asking with Contains is silent, unlike the failed Get below.
  EXPECT_FALSE(ContainerManager::Contains<SoundsPlayer>());
  EXPECT_TRUE(log.Entries().empty());

  EXPECT_EQ(ContainerManager::Get<SoundsPlayer>(), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, missingSounds));

  auto fallback = std::make_shared<SoundsPlayer>();
  // With a fallback the missing service is only a warning, and the fallback is returned without
  // being registered, as the Add further down succeeds.
  EXPECT_EQ(ContainerManager::Get<SoundsPlayer>(fallback), fallback);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, missingSounds));

  auto registered = std::make_shared<SoundsPlayer>();
  ContainerManager::Add(registered);
  EXPECT_EQ(ContainerManager::Get<SoundsPlayer>(fallback), registered);
}

TEST_F(ContainerManagerTest, FindAnswersAnOptionalPartQuietly) {
  // Gives null like Get does for a missing service, but writes nothing to the log.
  EXPECT_EQ(ContainerManager::Find<SoundsPlayer>(), nullptr);
  EXPECT_TRUE(log.Entries().empty());
  auto registered = std::make_shared<SoundsPlayer>();
  ContainerManager::Add(registered);
  EXPECT_EQ(ContainerManager::Find<SoundsPlayer>(), registered);
}

TEST_F(ContainerManagerTest, ClearDisposesEachOnceInOrderThenEmpties) {
  ContainerManager::Clear(); // empty: nothing to do
  auto displayer = std::make_shared<Displayer>();
  auto sounds = std::make_shared<SoundsPlayer>();
  ContainerManager::Add<IDisplayer>(displayer);
  ContainerManager::Add(sounds);
  // The key is already taken, so the null must not push out the real service, which is still
  // disposed once below.
  ContainerManager::Add<SoundsPlayer>(nullptr); // refused duplicate
  ContainerManager::Clear();

  EXPECT_EQ(displayer->disposed, 1);
  EXPECT_EQ(sounds->disposed, 1);
  // The displayer was disposed first and was still registered when the sounds player's turn came,
  // so entries are dropped only after the disposals.
  EXPECT_TRUE(sounds->sawDisplayer);
  EXPECT_EQ(DisposeOrder(), (std::vector<std::string>{"Displayer", "SoundsPlayer"}));
  EXPECT_FALSE(ContainerManager::Contains<IDisplayer>());
  EXPECT_FALSE(ContainerManager::Contains<SoundsPlayer>());
}

// Contains tells whether the key is present, not whether there is a usable object behind it: it
// gives true here while Get gives null. Clear has to check for null before calling Dispose.
TEST_F(ContainerManagerTest, NullServiceIsRegisteredButSkippedByClear) {
  ContainerManager::Add<SoundsPlayer>(nullptr);
  EXPECT_TRUE(ContainerManager::Contains<SoundsPlayer>());
  EXPECT_EQ(ContainerManager::Get<SoundsPlayer>(), nullptr);
  ContainerManager::Clear();
  EXPECT_FALSE(ContainerManager::Contains<SoundsPlayer>());
}

// A service whose destructor looks services up (a battle tearing itself down) while the registry
// drops everything at a reset, a Clear or a Remove.
class LooksUpWhenDestroyed final : public IContainerItem {
public:
  ~LooksUpWhenDestroyed() override {
    sawDisplayer = ContainerManager::Contains<IDisplayer>();
    foundSounds = ContainerManager::Get<SoundsPlayer>(std::shared_ptr<SoundsPlayer>()) != nullptr;
  }
  std::type_index ItemType() const override { return typeid(LooksUpWhenDestroyed); }
  void Dispose() override {}
  // Static because the object no longer exists when the test reads the results.
  static inline bool sawDisplayer = true;
  static inline bool foundSounds = true;
};

// Runs the same check for a reset, a Clear and a single Remove. In the first two the destructor
// must already see an empty registry; a lookup into a map still being emptied could touch entries
// that are half destroyed.
TEST_F(ContainerManagerTest, ADestructorThatLooksUpServicesFindsTheRegistryEmptyAndSound) {
  const std::vector<std::function<void()>> drops = {
      [] { engine::StaticResets::RunAll(); },
      [] { ContainerManager::Clear(); },
      [] {
        // Only this removal is under test; the Clear after it drops the other two so that the next
        // check finds nothing.
        ContainerManager::Remove<LooksUpWhenDestroyed>();
        ContainerManager::Clear();
      },
  };
  for (std::size_t i = 0; i < drops.size(); ++i) {
    // Starting from true means that the first two cases pass only if the destructor really ran and
    // wrote false.
    LooksUpWhenDestroyed::sawDisplayer = true;
    LooksUpWhenDestroyed::foundSounds = true;
    ContainerManager::Add<IDisplayer>(std::make_shared<Displayer>());
    // The registry holds the only reference, so dropping the entry runs the destructor at once.
    // The service is added between two others, which gives the lookups one neighbour on either
    // side.
    ContainerManager::Add(std::make_shared<LooksUpWhenDestroyed>());
    ContainerManager::Add(std::make_shared<SoundsPlayer>());
    drops[i]();
    if (i < 2) {
      EXPECT_FALSE(LooksUpWhenDestroyed::sawDisplayer) << i;
      EXPECT_FALSE(LooksUpWhenDestroyed::foundSounds) << i;
    } else {
      // Removed alone: the others are still there, and whole.
      EXPECT_TRUE(LooksUpWhenDestroyed::sawDisplayer) << i;
      EXPECT_TRUE(LooksUpWhenDestroyed::foundSounds) << i;
    }
    EXPECT_FALSE(ContainerManager::Contains<IDisplayer>()) << i;
  }
}

} // namespace
