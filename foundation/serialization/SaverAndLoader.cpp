#include "foundation/serialization/SaverAndLoader.h"

#include "engine/prefs/PlayerPrefs.h"

namespace Common::Serialization {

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
