#pragma once

#include "foundation/serialization/JsonSerializer.h"

#include <map>
#include <optional>
#include <string>

namespace Common::Serialization {

// The game's only access to the preferences store. Every write is saved to disk at once, so a
// value stored before a crash or a killed process is there on the next start.
class SaverAndLoader {
public:
  SaverAndLoader() = delete;

  static bool HasData(const std::string& dataKey);
  static void RemoveData(const std::string& dataKey);
  static void RemoveAll();

  static void Save(const std::string& dataKey, const std::string& dataToSave);
  static void Save(const std::string& dataKey, int dataToSave);
  static void Save(const std::string& dataKey, float dataToSave);
  // A text literal is stored as text, not as the bool it would otherwise convert to.
  static void Save(const std::string& dataKey, const char* dataToSave) { Save(dataKey, std::string(dataToSave)); }

  static std::string Load(const std::string& dataKey, const std::string& defaultValue);
  static std::string Load(const std::string& dataKey, const char* defaultValue) {
    return Load(dataKey, std::string(defaultValue));
  }
  static int Load(const std::string& dataKey, int defaultValue);
  static float Load(const std::string& dataKey, float defaultValue);

  // The text of the built-in text asset of that name; the empty text when there is none.
  static std::string LoadFromResources(const std::string& fileName);
  // Every built-in text asset below the folder, sub-folders too, keyed by asset name (the file name
  // without its extension), valued by its text. Where two files share a name the first one in
  // folder order is kept and the other logged. Empty (logged) for a missing or unsafe folder.
  static std::map<std::string, std::string> LoadAllFromResources(const std::string& folderName);

  // Files of the application's data folder (the shipped assets folder), named by a plain file name
  // as below. SaveToResources writes "<data>/Resources/<fileName>.json", creating it when missing:
  // a tool's step, the running game never writes its own data. LoadFromData gives the whole text of
  // "<data>/Data/<fileName>.json", the empty text when it is empty, missing (logged) or refused.
  static void SaveToResources(const std::string& fileName, const std::string& dataToSave);
  static std::string LoadFromData(const std::string& fileName);

  // Files in the persistent data folder (the preferences' folder), named by a plain file name:
  // a name with a folder separator or "." / ".." is refused with an error log, so no call reaches
  // outside the folder.
  static void SaveToInternalStorage(const std::string& fileName, const std::string& dataToSave);
  // The whole text of the file; the empty text when it is missing or refused.
  static std::string LoadFromInternalStorage(const std::string& fileName);
  // Every file directly in the folder by file name (with extension), valued by its text; empty when
  // the folder does not exist. A file that cannot be read is logged as an error and skipped.
  static std::map<std::string, std::string> LoadAllFromInternalStorage();

  // Stores the record as compact JSON text. Throws JsonException when it cannot be written.
  template <typename T>
  static void Save(const std::string& dataKey, const T& dataToSave) {
    Save(dataKey, JsonSerializer::Serialize(dataToSave, JsonFormat::Compressed));
  }

  // The record stored under the key; nullopt when the key is absent, holds the empty text or
  // holds JSON null. Text that cannot be read as T throws JsonException and stays stored as it
  // was: the caller decides what to fall back to.
  template <typename T>
  static std::optional<T> Load(const std::string& dataKey) {
    const std::string text = Load(dataKey, std::string());
    if (text.empty()) {
      return std::nullopt;
    }
    return JsonSerializer::Deserialize<std::optional<T>>(text);
  }
};

} // namespace Common::Serialization
