/*
 * Stores and loads texts in two separate ways: as files in the asset and data folders, and as
 * keyed values in PlayerPrefs. File names for single files outside LoadFromResources pass through
 * FileIn, which refuses anything but a plain name, before WriteWhole or ReadWhole touches the
 * disk. Loads report a missing or refused file as an empty string, so callers cannot tell it from
 * an empty file.
 */
#include "foundation/serialization/SaverAndLoader.h"

#include "engine/assets/AssetRoot.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace Common::Serialization {
namespace {

namespace fs = std::filesystem;

// With both kinds of slash and the two dot names refused, the joined path stays directly in its
// folder: "a/b" and ".." are turned away, "a.b" is accepted.
bool IsPlainFileName(const std::string& fileName) {
  return !fileName.empty() && fileName != "." && fileName != ".." && fileName.find_first_of("/\\") == std::string::npos;
}

// `folder / (fileName + extension)`; nullopt (logged) for a name that is no plain file name.
std::optional<fs::path> FileIn(const fs::path& folder, const std::string& fileName, const char* extension,
                               const char* storage) {
  if (!IsPlainFileName(fileName)) {
    engine::Debug::LogError(std::string("[SaverAndLoader] Refused ") + storage + " file name \"" + fileName + "\"");
    return std::nullopt;
  }
  return folder / (fileName + extension);
}

// No extension is added here, unlike the resource and data paths, so the caller's name must
// already contain one if it is wanted.
std::optional<fs::path> InternalStoragePath(const std::string& fileName) {
  return FileIn(engine::PlayerPrefs::DataFolder(), fileName, "", "internal storage");
}

// The whole text replaces the file's, its folder made first when missing.
void WriteWhole(const fs::path& path, const std::string& text) {
  std::error_code ignored;
  // The result is ignored because a folder that could not be made shows up as a failed open just
  // below.
  fs::create_directories(path.parent_path(), ignored);
  // Binary mode keeps line endings as they are, matching ReadWhole, so a text comes back byte for
  // byte.
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << text;
  // Stream errors stick, so this one test covers both a failed open and a failed write.
  if (!file) {
    engine::Debug::LogError("[SaverAndLoader] Could not write " + path.string());
  }
}

// Gives nullopt and sets *error on failure; an empty file is a success with empty text. error must
// not be null.
std::optional<std::string> ReadWhole(const fs::path& path, std::string* error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    *error = "cannot open " + path.string();
    return std::nullopt;
  }
  std::ostringstream text;
  text << file.rdbuf();
  // Tests the file and not the text stream: copying an empty file sets the fail bit on text, which
  // would look like an error.
  if (file.bad()) {
    *error = "cannot read " + path.string();
    return std::nullopt;
  }
  return text.str();
}

} // namespace

std::string SaverAndLoader::LoadFromResources(const std::string& fileName) {
  return engine::Resources::LoadText(fileName).value_or(std::string());
}

std::map<std::string, std::string> SaverAndLoader::LoadAllFromResources(const std::string& folderName) {
  std::map<std::string, std::string> texts;
  // Depth first, each folder's own files before its sub-folders, both in name order: which of two
  // files of one name is kept does not depend on the file system.
  std::vector<std::string> pending{folderName};
  while (!pending.empty()) {
    // Taken from the back, so the list works as a stack and the walk finishes one sub-folder
    // before starting the next.
    const std::string folder = std::move(pending.back());
    pending.pop_back();
    const auto path = engine::AssetRoot::Resolve(folder);
    if (!path) {
      continue; // an unsafe folder name, logged by the gate
    }
    for (const auto& asset : engine::Resources::LoadAllText(folder)) {
      // A key without a slash is kept whole, since rfind then gives npos and npos + 1 is 0.
      const std::string name = asset->key.substr(asset->key.rfind('/') + 1);
      // emplace keeps the first text of a name, so a file in the folder itself wins over one of
      // the same name in a sub-folder.
      if (!texts.emplace(name, asset->text).second) {
        engine::Debug::LogWarning("[SaverAndLoader] Two resources named \"" + name + "\" below \"" + folderName +
                                  "\"; " + asset->key + " is left out");
      }
    }
    std::error_code code;
    std::vector<std::string> subFolders;
    // The error_code forms keep the walk from throwing; a folder that cannot be listed just ends
    // the loop.
    for (fs::directory_iterator entries(*path, code), end; !code && entries != end; entries.increment(code)) {
      // A linked folder could lead out of the assets or round in a circle.
      if (entries->is_directory(code) && !entries->is_symlink(code)) {
        subFolders.push_back(folder + "/" + entries->path().filename().string());
      }
    }
    // Sorted in descending order because the stack is read from its end: with "a" and "b", "b" is
    // pushed first and "a" is visited next.
    std::sort(subFolders.rbegin(), subFolders.rend());
    pending.insert(pending.end(), subFolders.begin(), subFolders.end());
  }
  return texts;
}

void SaverAndLoader::SaveToResources(const std::string& fileName, const std::string& dataToSave) {
  // A refused name has been logged by FileIn, and nothing is written.
  if (const auto path = FileIn(engine::AssetRoot::Get() / "Resources", fileName, ".json", "resources")) {
    WriteWhole(*path, dataToSave);
  }
}

std::string SaverAndLoader::LoadFromData(const std::string& fileName) {
  const auto path = FileIn(engine::AssetRoot::Get() / "Data", fileName, ".json", "data");
  if (!path) {
    return std::string();
  }
  std::string error;
  auto text = ReadWhole(*path, &error);
  if (!text) {
    // A missing data file is logged as an error, while LoadFromInternalStorage stays silent about
    // one.
    engine::Debug::LogError("[SaverAndLoader] " + error);
  }
  return text.value_or(std::string());
}

void SaverAndLoader::SaveToInternalStorage(const std::string& fileName, const std::string& dataToSave) {
  if (const auto path = InternalStoragePath(fileName)) {
    WriteWhole(*path, dataToSave);
  }
}

std::string SaverAndLoader::LoadFromInternalStorage(const std::string& fileName) {
  const auto path = InternalStoragePath(fileName);
  std::string error;
  // The error text is dropped, so a file not yet saved gives an empty string without a log entry.
  // A refused name is still logged by FileIn.
  const auto text = path ? ReadWhole(*path, &error) : std::nullopt;
  return text.value_or(std::string());
}

std::map<std::string, std::string> SaverAndLoader::LoadAllFromInternalStorage() {
  std::map<std::string, std::string> files;
  std::error_code code;
  fs::directory_iterator entries(engine::PlayerPrefs::DataFolder(), code);
  // A folder that is missing or cannot be opened counts as holding no files.
  if (code) {
    return files;
  }
  for (const fs::directory_entry& entry : entries) {
    // Sub-folders are skipped, not entered.
    if (!entry.is_regular_file(code)) {
      continue;
    }
    std::string error;
    if (auto text = ReadWhole(entry.path(), &error)) {
      // The map key is the full file name with its extension, the form LoadFromInternalStorage
      // takes.
      files.emplace(entry.path().filename().string(), std::move(*text));
    } else {
      engine::Debug::LogError(error);
    }
  }
  return files;
}

// Asks PlayerPrefs only; files written by SaveToInternalStorage are not looked at.
bool SaverAndLoader::HasData(const std::string& dataKey) { return engine::PlayerPrefs::HasKey(dataKey); }

void SaverAndLoader::RemoveData(const std::string& dataKey) {
  engine::PlayerPrefs::DeleteKey(dataKey);
  // Each change is followed by its own PlayerPrefs::Save, here and in the methods below, so a
  // series of calls saves once per call.
  engine::PlayerPrefs::Save();
}

// Clears the keyed values; this method deletes no internal storage file itself.
void SaverAndLoader::RemoveAll() {
  engine::PlayerPrefs::DeleteAll();
  engine::PlayerPrefs::Save();
}

void SaverAndLoader::Save(const std::string& dataKey, const std::string& dataToSave) {
  engine::PlayerPrefs::SetString(dataKey, dataToSave);
  engine::PlayerPrefs::Save();
}

void SaverAndLoader::Save(const std::string& dataKey, int dataToSave) {
  engine::PlayerPrefs::SetInt(dataKey, dataToSave);
  engine::PlayerPrefs::Save();
}

// Pass a real float such as 1.5f: a double converts equally well to int and float, so the call
// would be ambiguous and not compile.
void SaverAndLoader::Save(const std::string& dataKey, float dataToSave) {
  engine::PlayerPrefs::SetFloat(dataKey, dataToSave);
  engine::PlayerPrefs::Save();
}

std::string SaverAndLoader::Load(const std::string& dataKey, const std::string& defaultValue) {
  return engine::PlayerPrefs::GetString(dataKey, defaultValue);
}

// The type of the default picks the overload: Load(key, 0) reads an int and Load(key, 0.0f) a
// float, so give a default of the type the key was saved with.
int SaverAndLoader::Load(const std::string& dataKey, int defaultValue) {
  return engine::PlayerPrefs::GetInt(dataKey, defaultValue);
}

float SaverAndLoader::Load(const std::string& dataKey, float defaultValue) {
  return engine::PlayerPrefs::GetFloat(dataKey, defaultValue);
}

} // namespace Common::Serialization
