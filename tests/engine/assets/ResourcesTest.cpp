/*
 * Reads text, JSON and templates straight from the asset root and checks that the result is there
 * when the call returns, with no frame in between. The fixture points the root at a temporary
 * folder named after the test and deletes it afterwards. Failures come back as an empty optional
 * or a null pointer, and the log tells the causes apart.
 */
#include "engine/assets/Resources.h"

#include "engine/assets/AssetRoot.h"
#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/TemplateRegistry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

class ResourcesTest : public testing::Test {
protected:
  void SetUp() override {
    root = std::filesystem::temp_directory_path() /
           ("marivel-resources-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(root / "Texts");
    engine::AssetRoot::Set(root);
  }
  void TearDown() override { std::filesystem::remove_all(root); }

  void Write(const std::string& relative, const std::string& content) { std::ofstream(root / relative) << content; }

  std::filesystem::path root;
};

// Records that Awake ran, so a test can see whether that happened before Instantiate returned.
struct DialogProbe : engine::Component {
  bool woke = false;
  void Awake() override { woke = true; }
};

TEST_F(ResourcesTest, LoadsTextAndJsonWithOrWithoutTheExtension) {
  Write("TablesDatabase.json", R"({"Ratings":[1,2]})");
  // Written in the order b, a, while LoadAllText below returns a first: the result is sorted by
  // key, not by time of writing.
  Write("Texts/b.txt", "bee");
  Write("Texts/a.txt", "ay");
  Write("Broken.json", "{nope");

  auto tables = engine::Resources::LoadJson("TablesDatabase");
  ASSERT_TRUE(tables.has_value());
  EXPECT_EQ((*tables)["Ratings"].size(), 2u);
  EXPECT_EQ(engine::Resources::LoadText("Texts/b.txt"), "bee");

  auto all = engine::Resources::LoadAllText("Texts");
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->key, "Texts/a");
  EXPECT_EQ(all[1]->text, "bee");

  engine::LogCapture log;
  // The file is found but does not parse, which is an error naming its full path. A missing file
  // further down is only a warning.
  EXPECT_FALSE(engine::Resources::LoadJson("Broken").has_value());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "Asset 'Broken' is not valid JSON: '" + (root / "Broken.json").string() + "'"));
  EXPECT_FALSE(engine::Resources::LoadText("Nothing/Here").has_value());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Asset not found: 'Nothing/Here'"));
  EXPECT_FALSE(engine::Resources::LoadText("../TablesDatabase.json").has_value());
}

TEST_F(ResourcesTest, TemplatesByPathInstantiateAndWakeInsideTheCall) {
  // The lambda's root is the new object and hides the fixture's folder of the same name.
  engine::TemplateRegistry::Register("Dialogs/SettingsDialog",
                                     [](engine::GameObject& root) { root.AddComponent<DialogProbe>(); });
  EXPECT_TRUE(engine::Resources::HasTemplate("Dialogs/SettingsDialog"));
  auto* dialog = engine::Resources::Instantiate<DialogProbe>("Dialogs/SettingsDialog");
  ASSERT_NE(dialog, nullptr);
  // No tick has run since Instantiate, so Awake must have been called inside it.
  EXPECT_TRUE(dialog->woke);
  EXPECT_EQ(dialog->gameObject()->GetName(), "Dialogs/SettingsDialog(Clone)");

  engine::LogCapture log;
  EXPECT_EQ(engine::Resources::Instantiate("Dialogs/Missing"), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No resource template at 'Dialogs/Missing'"));
}

} // namespace
