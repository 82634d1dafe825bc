/*
 * Loads assets by key and by label and checks what the callbacks receive and in which frame. Each
 * test works in its own temporary folder, which SetUp makes the asset root and TearDown deletes. A
 * load only queues its callback; the next Engine::Tick delivers it, so the tests look once before
 * the tick and once after. The remaining cases cover caching, failed loads, refused keys, and
 * assets that come from providers or templates instead of files.
 */
#include "engine/assets/Addressables.h"

#include "engine/assets/AssetProviders.h"
#include "engine/assets/AssetRoot.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/TemplateRegistry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

class AddressablesTest : public testing::Test {
protected:
  void SetUp() override {
    // The test's name is part of the path, so different tests do not share files.
    root = std::filesystem::temp_directory_path() /
           ("marivel-addressables-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Write does not create folders, so Icons has to exist before a test writes into it.
    std::filesystem::create_directories(root / "Icons");
    engine::AssetRoot::Set(root);
  }
  void TearDown() override { std::filesystem::remove_all(root); }

  // The temporary stream is closed at the end of the statement, so the whole content is on disk
  // before the next load looks for it.
  void Write(const std::string& relative, const std::string& content) { std::ofstream(root / relative) << content; }

  std::filesystem::path root;
};

TEST_F(AddressablesTest, LoadCompletesOnALaterFrameAndBothLoadsOfOneKeyComplete) {
  Write("Icons/HC.json", R"({"sprite":"hc"})");
  int calls = 0;
  std::shared_ptr<const engine::Asset> first;
  std::shared_ptr<const engine::Asset> second;
  auto operation = engine::Addressables::LoadAsset("Icons/HC", [&](auto asset) {
    ++calls;
    first = asset;
  });
  engine::Addressables::LoadAsset("Icons/HC", [&](auto asset) {
    ++calls;
    second = asset;
  });
  // Nothing may arrive inside the call, even though the file is already there. Callers can
  // therefore finish their own setup before the callback runs.
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(operation->IsDone());

  engine::Engine::Tick(0.016f);
  EXPECT_EQ(calls, 2);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->kind, engine::AssetKind::Json);
  EXPECT_EQ(first->json["sprite"], "hc");
  EXPECT_EQ(first, second); // the second load is answered from the run's cache
  EXPECT_TRUE(operation->IsDone());
  EXPECT_EQ(operation->Result(), first);

  // Cached, yet still never answered inside the call.
  bool answered = false;
  engine::Addressables::LoadAsset("Icons/HC", [&](auto) { answered = true; });
  EXPECT_FALSE(answered);
  engine::Engine::Tick(0.016f);
  EXPECT_TRUE(answered);
}

TEST_F(AddressablesTest, CallbackPostedWhileAFrameDrainsWaitsForTheNextFrame) {
  Write("Icons/SC.txt", "sc");
  bool inner = false;
  // The inner load is made while the first tick is delivering callbacks. Its own callback goes to
  // the following frame, so a callback that keeps loading cannot hold one frame forever.
  engine::Addressables::LoadAsset(
      "Icons/SC", [&](auto) { engine::Addressables::LoadAsset("Icons/SC", [&](auto) { inner = true; }); });
  engine::Engine::Tick(0.016f);
  EXPECT_FALSE(inner);
  engine::Engine::Tick(0.016f);
  EXPECT_TRUE(inner);
}

TEST_F(AddressablesTest, FailureDeliversNothingWithALogAndIsNotCached) {
  engine::LogCapture log;
  bool called = false;
  // Starts non-null, so the null seen after the tick must have come from the callback.
  std::shared_ptr<const engine::Asset> result = std::make_shared<engine::Asset>();
  engine::Addressables::LoadAsset("Icons/AC", [&](auto asset) {
    called = true;
    result = asset;
  });
  engine::Engine::Tick(0.016f);
  EXPECT_TRUE(called);
  EXPECT_EQ(result, nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Addressable asset failed to load: 'Icons/AC'"));
  // A remembered failure would hide the file written below for the rest of the run.
  EXPECT_FALSE(engine::Addressables::IsCached("Icons/AC"));

  // The file appears later in the run: the next load finds it.
  Write("Icons/AC.txt", "ac");
  engine::Addressables::LoadAsset("Icons/AC", [&](auto asset) { result = asset; });
  engine::Engine::Tick(0.016f);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->text, "ac");
}

TEST_F(AddressablesTest, KeysThatLeaveTheRootAreRefused) {
  Write("secret.txt", "outside"); // inside root, reached only by a sneaky path below
  // The form of the key decides, not where it ends up: 'Icons/../secret.txt' names a file that
  // exists inside the root and is refused all the same. A refusal still calls back with null, and
  // it logs an error where a missing asset logs a warning.
  for (const char* key :
       {"../secret", "/etc/passwd", "Icons/../secret.txt", "Icons//x", "Icons\\..\\secret.txt", "C:/x", ""}) {
    SCOPED_TRACE(key);
    engine::LogCapture log;
    bool called = false;
    std::shared_ptr<const engine::Asset> result;
    engine::Addressables::LoadAsset(key, [&](auto asset) {
      called = true;
      result = asset;
    });
    engine::Engine::Tick(0.016f);
    EXPECT_TRUE(called);
    EXPECT_EQ(result, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Asset path refused (it must stay inside the assets folder): '" + std::string(key) + "'"));
  }
}

TEST_F(AddressablesTest, ProvidersTemplatesAndLabels) {
  struct Clip {
    float length = 0.0f;
  };
  // A provider has two functions: one turns a key into an asset, or null when the key is not its
  // own, and the other lists its keys for a label. The label query below uses both.
  engine::AssetProviders::Register("clips", {[](std::string_view key) -> std::shared_ptr<const engine::Asset> {
                                               if (key != "Music/Level1") {
                                                 return nullptr;
                                               }
                                               auto asset = std::make_shared<engine::Asset>();
                                               asset->kind = engine::AssetKind::Object;
                                               asset->key = std::string(key);
                                               asset->payload = Clip{12.5f};
                                               return asset;
                                             },
                                             [](std::string_view label) {
                                               return label == "music" ? std::vector<std::string>{"Music/Level1"}
                                                                       : std::vector<std::string>{};
                                             }});
  engine::TemplateRegistry::Register("Dancers/Hip", [](engine::GameObject&) {});
  engine::Addressables::AddLabel("music", "Dancers/Hip");
  // Nothing answers to this key. It shows that one bad entry does not spoil the whole label.
  engine::Addressables::AddLabel("music", "Missing/Key");

  std::vector<std::shared_ptr<const engine::Asset>> assets;
  bool called = false;
  engine::Addressables::LoadAssetsWithLabel("music", [&](auto list) {
    called = true;
    assets = std::move(list);
  });
  EXPECT_FALSE(called);
  engine::Engine::Tick(0.016f);
  ASSERT_TRUE(called);
  ASSERT_EQ(assets.size(), 2u); // the missing key is left out
  // The key added with AddLabel comes first and the provider's key after it.
  EXPECT_EQ(assets[0]->kind, engine::AssetKind::Template);
  EXPECT_EQ(assets[0]->templateName, "Dancers/Hip");
  ASSERT_NE(assets[1]->Get<Clip>(), nullptr);
  EXPECT_FLOAT_EQ(assets[1]->Get<Clip>()->length, 12.5f);
  // Asking for a type other than the stored one gives null, so callers can test the payload's type
  // this way.
  EXPECT_EQ(assets[1]->Get<int>(), nullptr);
}

} // namespace
