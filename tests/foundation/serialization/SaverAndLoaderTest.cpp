#include "foundation/serialization/SaverAndLoader.h"

#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace SaverAndLoaderTestTypes {
enum class GameMode { None, Story, Arena };
struct AppSettings {
  bool Music = true;
  std::vector<GameMode> UnlockedModes;
  bool operator==(const AppSettings&) const = default;
  static constexpr auto Fields() {
    return std::make_tuple(Common::Serialization::Field("Music", &AppSettings::Music),
                           Common::Serialization::Field("UnlockedModes", &AppSettings::UnlockedModes));
  }
};
} // namespace SaverAndLoaderTestTypes

COMMON_ENUM_NAMES(SaverAndLoaderTestTypes::GameMode, None, Story, Arena)

namespace {

namespace fs = std::filesystem;
using namespace SaverAndLoaderTestTypes;
using Common::Serialization::JsonException;
using Common::Serialization::SaverAndLoader;

class SaverAndLoaderTest : public testing::Test {
protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "marivel-saver-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    engine::PlayerPrefs::SetDataFolder(folder);
  }
  void TearDown() override { fs::remove_all(folder); }
  // A new run of the game: only what reached the disk is there.
  void Restart() { engine::PlayerPrefs::SetDataFolder(folder); }

  fs::path folder;
};

TEST_F(SaverAndLoaderTest, AbsentEmptyOrNullTextIsNone) {
  EXPECT_FALSE(SaverAndLoader::Load<AppSettings>("AppSettings").has_value());
  SaverAndLoader::Save("AppSettings", "");
  EXPECT_FALSE(SaverAndLoader::Load<AppSettings>("AppSettings").has_value());
  SaverAndLoader::Save("AppSettings", "null");
  EXPECT_FALSE(SaverAndLoader::Load<AppSettings>("AppSettings").has_value());
}

TEST_F(SaverAndLoaderTest, RecordsAreStoredAsCompactJsonAndSurviveARestart) {
  const AppSettings settings{false, {GameMode::Story, GameMode::Arena}};
  SaverAndLoader::Save("AppSettings", settings);
  Restart();
  EXPECT_EQ(SaverAndLoader::Load("AppSettings", std::string()), R"({"Music":false,"UnlockedModes":["Story","Arena"]})");
  EXPECT_EQ(SaverAndLoader::Load<AppSettings>("AppSettings"), settings);
}

TEST_F(SaverAndLoaderTest, UnreadableStoredTextThrowsAndStaysStored) {
  for (const char* text : {"{\"Music\":", "{\"Music\":\"loud\"}", "garbage"}) {
    SCOPED_TRACE(text);
    SaverAndLoader::Save("AppSettings", text);
    EXPECT_THROW(SaverAndLoader::Load<AppSettings>("AppSettings"), JsonException);
    EXPECT_EQ(SaverAndLoader::Load("AppSettings", "default"), text);
  }
}

TEST_F(SaverAndLoaderTest, PlainValuesWithDefaultsAndRemoval) {
  EXPECT_EQ(SaverAndLoader::Load("WINDOWS_LOGIN_KEY", "none"), "none");
  EXPECT_EQ(SaverAndLoader::Load("Count", 4), 4);
  EXPECT_EQ(SaverAndLoader::Load("Volume", 0.25f), 0.25f);

  SaverAndLoader::Save("WINDOWS_LOGIN_KEY", "abc-123");
  SaverAndLoader::Save("Count", 9);
  SaverAndLoader::Save("Volume", 0.75f);
  Restart();
  EXPECT_TRUE(SaverAndLoader::HasData("WINDOWS_LOGIN_KEY"));
  EXPECT_EQ(SaverAndLoader::Load("WINDOWS_LOGIN_KEY", ""), "abc-123");
  EXPECT_EQ(SaverAndLoader::Load("Count", 0), 9);
  EXPECT_EQ(SaverAndLoader::Load("Volume", 0.0f), 0.75f);

  SaverAndLoader::RemoveData("Count");
  Restart();
  EXPECT_FALSE(SaverAndLoader::HasData("Count"));
  EXPECT_TRUE(SaverAndLoader::HasData("Volume"));

  SaverAndLoader::RemoveAll();
  Restart();
  EXPECT_FALSE(SaverAndLoader::HasData("WINDOWS_LOGIN_KEY"));
  EXPECT_FALSE(SaverAndLoader::HasData("Volume"));
}

TEST_F(SaverAndLoaderTest, InternalStorageFilesStayInsideTheirFolder) {
  SaverAndLoader::SaveToInternalStorage("a.json", "{}");
  SaverAndLoader::SaveToInternalStorage("notes.txt", "two\nlines");
  fs::create_directories(folder / "sub");
  std::ofstream(folder / "sub" / "deep.txt") << "not direct";
  engine::LogCapture capture;
  SaverAndLoader::SaveToInternalStorage("../escaped.txt", "x");
  EXPECT_EQ(SaverAndLoader::LoadFromInternalStorage("../escaped.txt"), "");
  EXPECT_FALSE(fs::exists(folder.parent_path() / "escaped.txt"));
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 2);

  const auto files = SaverAndLoader::LoadAllFromInternalStorage();
  EXPECT_EQ(files.at("a.json"), "{}");
  EXPECT_EQ(files.at("notes.txt"), "two\nlines");
  EXPECT_EQ(files.count("sub"), 0u);
  EXPECT_EQ(SaverAndLoader::LoadFromInternalStorage("notes.txt"), "two\nlines");

  engine::PlayerPrefs::SetDataFolder(folder / "missing");
  EXPECT_TRUE(SaverAndLoader::LoadAllFromInternalStorage().empty());
}

TEST_F(SaverAndLoaderTest, BuiltInTextOrEmpty) {
  EXPECT_NE(SaverAndLoader::LoadFromResources("Avatars/Recipes").find('{'), std::string::npos);
  EXPECT_EQ(SaverAndLoader::LoadFromResources("No/Such/Asset"), "");
}

} // namespace
