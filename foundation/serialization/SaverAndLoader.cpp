#include "foundation/serialization/SaverAndLoader.h"

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Common::Serialization {
namespace {

namespace fs = std::filesystem;

bool IsPlainFileName(const std::string& fileName) {
  return !fileName.empty() && fileName != "." && fileName != ".." && fileName.find_first_of("/\\") == std::string::npos;
}

// The file's path in the persistent data folder; nullopt (logged) for a name that is no plain file name.
std::optional<fs::path> InternalStoragePath(const std::string& fileName) {
  if (!IsPlainFileName(fileName)) {
    engine::Debug::LogError("[SaverAndLoader] Refused internal storage file name \"" + fileName + "\"");
    return std::nullopt;
  }
  return engine::PlayerPrefs::DataFolder() / fileName;
}

std::optional<std::string> ReadWhole(const fs::path& path, std::string* error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    *error = "cannot open " + path.string();
    return std::nullopt;
  }
  std::ostringstream text;
  text << file.rdbuf();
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

void SaverAndLoader::SaveToInternalStorage(const std::string& fileName, const std::string& dataToSave) {
  const auto path = InternalStoragePath(fileName);
  if (!path) {
    return;
  }
  std::error_code ignored;
  fs::create_directories(path->parent_path(), ignored);
  std::ofstream file(*path, std::ios::binary | std::ios::trunc);
  file << dataToSave;
  if (!file) {
    engine::Debug::LogError("[SaverAndLoader] Could not write " + path->string());
  }
}

std::string SaverAndLoader::LoadFromInternalStorage(const std::string& fileName) {
  const auto path = InternalStoragePath(fileName);
  std::string error;
  const auto text = path ? ReadWhole(*path, &error) : std::nullopt;
  return text.value_or(std::string());
}

std::map<std::string, std::string> SaverAndLoader::LoadAllFromInternalStorage() {
  std::map<std::string, std::string> files;
  std::error_code code;
  fs::directory_iterator entries(engine::PlayerPrefs::DataFolder(), code);
  if (code) {
    return files;
  }
  for (const fs::directory_entry& entry : entries) {
    if (!entry.is_regular_file(code)) {
      continue;
    }
    std::string error;
    if (auto text = ReadWhole(entry.path(), &error)) {
      files.emplace(entry.path().filename().string(), std::move(*text));
    } else {
      engine::Debug::LogError(error);
    }
  }
  return files;
}

bool SaverAndLoader::HasData(const std::string& dataKey) { return engine::PlayerPrefs::HasKey(dataKey); }

void SaverAndLoader::RemoveData(const std::string& dataKey) {
  engine::PlayerPrefs::DeleteKey(dataKey);
  engine::PlayerPrefs::Save();
}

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

void SaverAndLoader::Save(const std::string& dataKey, float dataToSave) {
  engine::PlayerPrefs::SetFloat(dataKey, dataToSave);
  engine::PlayerPrefs::Save();
}

std::string SaverAndLoader::Load(const std::string& dataKey, const std::string& defaultValue) {
  return engine::PlayerPrefs::GetString(dataKey, defaultValue);
}

int SaverAndLoader::Load(const std::string& dataKey, int defaultValue) {
  return engine::PlayerPrefs::GetInt(dataKey, defaultValue);
}

float SaverAndLoader::Load(const std::string& dataKey, float defaultValue) {
  return engine::PlayerPrefs::GetFloat(dataKey, defaultValue);
}

} // namespace Common::Serialization
