/*
 * Saves and loads values through player preferences, internal storage files and the asset folder,
 * each test working in a temporary folder that is deleted afterwards. Pointing the preferences at
 * the same folder again stands for a restart, so values checked after it must have come from disk.
 * Records travel as compact JSON and come back as optionals; plain text, integers and floats come
 * back with a default. The second fixture also moves the asset root into the temporary folder, so
 * tests can write assets there. File names that would leave their folder are refused with a logged
 * error and empty text.
 */
#include "foundation/serialization/SaverAndLoader.h"

#include "engine/assets/AssetRoot.h"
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
    // mkdtemp replaces the X characters inside the buffer it is given, so the pattern holds the
    // real folder name only after this call. It therefore needs writable storage and is copied to
    // folder afterwards.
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
  // Empty text and the word null are stored values, yet both load as no record, just like a key
  // that was never saved.
  SaverAndLoader::Save("AppSettings", "");
  EXPECT_FALSE(SaverAndLoader::Load<AppSettings>("AppSettings").has_value());
  SaverAndLoader::Save("AppSettings", "null");
  EXPECT_FALSE(SaverAndLoader::Load<AppSettings>("AppSettings").has_value());
}

TEST_F(SaverAndLoaderTest, RecordsAreStoredAsCompactJsonAndSurviveARestart) {
  const AppSettings settings{false, {GameMode::Story, GameMode::Arena}};
  SaverAndLoader::Save("AppSettings", settings);
  Restart();
  // Passing a string default reads the stored text as it is, which shows the exact JSON; the typed
  // load below parses it.
  EXPECT_EQ(SaverAndLoader::Load("AppSettings", std::string()), R"({"Music":false,"UnlockedModes":["Story","Arena"]})");
  EXPECT_EQ(SaverAndLoader::Load<AppSettings>("AppSettings"), settings);
}

TEST_F(SaverAndLoaderTest, UnreadableStoredTextThrowsAndStaysStored) {
  for (const char* text : {"{\"Music\":", "{\"Music\":\"loud\"}", "garbage"}) {
    SCOPED_TRACE(text);
    SaverAndLoader::Save("AppSettings", text);
    EXPECT_THROW(SaverAndLoader::Load<AppSettings>("AppSettings"), JsonException);
    // A failed read must not erase or replace what is stored: the text itself comes back, not the
    // default.
    EXPECT_EQ(SaverAndLoader::Load("AppSettings", "default"), text);
  }
}

TEST_F(SaverAndLoaderTest, PlainValuesWithDefaultsAndRemoval) {
  EXPECT_EQ(SaverAndLoader::Load("WINDOWS_LOGIN_KEY", "none"), "none");
  // The type of the default decides what is read: text, integer or float.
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
  // The restart shows that the removal itself reached the disk, not just the values in memory.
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
  // Puts a folder with a file in it among the stored files, to show that listing skips folders.
  fs::create_directories(folder / "sub");
  std::ofstream(folder / "sub" / "deep.txt") << "not direct";
  // Capturing starts before the two refused calls. The save and the load log one error each, which
  // makes the 2 below.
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

  // A folder that does not exist gives an empty result rather than an exception.
  engine::PlayerPrefs::SetDataFolder(folder / "missing");
  EXPECT_TRUE(SaverAndLoader::LoadAllFromInternalStorage().empty());
}

TEST_F(SaverAndLoaderTest, BuiltInTextOrEmpty) {
  // Only the presence of a brace is checked, so the asset's content may change without breaking
  // this test.
  EXPECT_NE(SaverAndLoader::LoadFromResources("Avatars/Recipes").find('{'), std::string::npos);
  EXPECT_EQ(SaverAndLoader::LoadFromResources("No/Such/Asset"), "");
}

// The game's data folder in the test's own folder, so nothing writes the shipped assets.
class SaverAndLoaderDataTest : public SaverAndLoaderTest {
protected:
  void SetUp() override {
    // The base has to run first, as it creates the folder that data is built from.
    SaverAndLoaderTest::SetUp();
    data = folder / "assets";
    engine::AssetRoot::Set(data);
  }
  // Writes a file straight to disk, creating its parent folders, so that loading is tested apart
  // from saving.
  void Write(const fs::path& relative, const std::string& text) {
    fs::create_directories((data / relative).parent_path());
    std::ofstream(data / relative) << text;
  }

  fs::path data;
};

TEST_F(SaverAndLoaderDataTest, ResourcesAreWrittenAndDataReadAsJsonFiles) {
  SaverAndLoader::SaveToResources("Tuning", R"({"bpm":120})");
  SaverAndLoader::SaveToResources("Tuning", "{}"); // the whole text replaces the old one
  // Saving takes a bare name inside Resources, while loading takes a path from the asset root;
  // neither names the extension.
  EXPECT_EQ(SaverAndLoader::LoadFromResources("Resources/Tuning"), "{}");

  Write("Data/Levels.json", "[1,2]");
  Write("Data/Empty.json", "");
  EXPECT_EQ(SaverAndLoader::LoadFromData("Levels"), "[1,2]");
  engine::LogCapture capture;
  // An empty file and a missing one both give empty text. Only the missing one logs an error, and
  // that is how the two are told apart here.
  EXPECT_EQ(SaverAndLoader::LoadFromData("Empty"), "");
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0);
  EXPECT_EQ(SaverAndLoader::LoadFromData("Missing"), "");
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1);
}

TEST_F(SaverAndLoaderDataTest, FileNamesThatLeaveTheFolderAreRefused) {
  // Lies one level above Data, just where "../Secret" would lead if the name were simply joined to
  // the folder.
  Write("Secret.json", "hidden");
  for (const char* name : {"../Secret", "../../escaped", "sub/name", "sub\\name", ".", "..", ""}) {
    SCOPED_TRACE(name);
    engine::LogCapture capture;
    SaverAndLoader::SaveToResources(name, "x");
    EXPECT_EQ(SaverAndLoader::LoadFromData(name), "");
    // One error comes from the save and one from the load, for every name in the list.
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 2);
  }
  // From Resources, "../../escaped" would end up here, outside the asset root.
  EXPECT_FALSE(fs::exists(folder / "escaped.json"));
  EXPECT_FALSE(fs::exists(data / "Resources" / "sub"));
  EXPECT_EQ(SaverAndLoader::LoadAllFromResources("Resources"), (std::map<std::string, std::string>{}));
}

TEST_F(SaverAndLoaderDataTest, AllResourcesBelowAFolderByName) {
  Write("Texts/a.txt", "first");
  Write("Texts/Deep/b.json", "{}");
  Write("Texts/Deep/picture.png", "not text");
  Write("Texts/Deep/Deeper/c.tsv", "k\tv");
  Write("Texts/Later/a.txt", "second");
  Write("Other/d.txt", "not below");
  engine::LogCapture capture;
  const auto texts = SaverAndLoader::LoadAllFromResources("Texts");
  // Keys are bare file names without folder or extension, so files from different folders can
  // clash: Texts/a.txt wins and Texts/Later/a.txt is dropped with the one warning. The picture is
  // passed over without a warning.
  EXPECT_EQ(texts, (std::map<std::string, std::string>{{"a", "first"}, {"b", "{}"}, {"c", "k\tv"}}));
  EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1) << "the second a is left out";

  EXPECT_TRUE(SaverAndLoader::LoadAllFromResources("Missing").empty());
  // This path would lead back to the asset root itself, yet it gives nothing. Together with the
  // missing folder above it accounts for a single error.
  EXPECT_TRUE(SaverAndLoader::LoadAllFromResources("../assets").empty());
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1);
}

} // namespace
