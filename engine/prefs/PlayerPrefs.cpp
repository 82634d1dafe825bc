/*
 * Stores typed values in a map that is filled from a JSON file on first access and written back
 * only by an explicit Save. Getters and setters go through Loaded, which reads the file once;
 * setters mark the state dirty, and Save does nothing unless it is both loaded and dirty. Loading
 * tolerates damage, dropping single bad entries or setting the whole file aside. Saving writes a
 * temporary file, flushes it and renames it, and clears the dirty mark only when that succeeds.
 */
#include "engine/prefs/PlayerPrefs.h"

#include "engine/core/Debug.h"
#include "engine/core/StaticResets.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <system_error>
#include <variant>

namespace engine {
namespace {

using Value = std::variant<std::string, int, float>;

constexpr const char* FileName = "prefs.json";
constexpr int FormatVersion = 1;

struct PrefsState {
  // No value means the default folder is worked out from the environment on each request.
  std::optional<std::filesystem::path> folder;
  // Stays true after a failed load too, so a bad file is reported once rather than on each access.
  bool loaded = false;
  // Set when memory may differ from the file; it tells Save whether there is work to do.
  bool dirty = false;
  std::map<std::string, Value> values;
  std::optional<std::size_t> crashAfterBytes;
};

PrefsState& State() {
  static PrefsState state;
  // Registered on first use of the store. The reset discards unsaved changes and the chosen
  // folder, and the next access loads again.
  static const bool registered = StaticResets::Register("PlayerPrefs", [] { state = PrefsState{}; });
  (void)registered;
  return state;
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, const char* suffix) {
  auto copy = path;
  // Appends to the file name itself, giving "prefs.json.tmp"; the / operator would make a path
  // inside "prefs.json" instead.
  copy += suffix;
  return copy;
}

// Shortest text that reads back as the same float, so 0.1f is stored as 0.1.
double FloatForJson(float value) {
  char text[32];
  // Widening 0.1f directly would store 0.10000000149011612. to_chars adds no terminating null, so
  // the string is built from the written range.
  const auto result = std::to_chars(text, text + sizeof(text), value);
  return std::strtod(std::string(text, result.ptr).c_str(), nullptr);
}

std::string Describe(int error) { return std::generic_category().message(error); }

// Moves an unreadable file out of the way so the next save does not destroy what may still be
// recovered by hand.
void KeepAside(const std::filesystem::path& path, const std::string& reason) {
  const auto aside = WithSuffix(path, ".corrupt");
  // With an error code the rename does not throw, so loading goes on even if the file cannot be
  // moved.
  std::error_code error;
  std::filesystem::rename(path, aside, error);
  Debug::LogWarning("[PlayerPrefs] Could not read " + path.string() + " (" + reason +
                    "); starting with empty preferences" +
                    (error ? std::string(", and the file could not be moved aside: ") + error.message()
                           : ", the file is kept as " + aside.string()));
}

// Each entry is an object with one member that names the type, such as "level": {"int": 3}. An
// entry that fits no case falls through to the warning, and the others still load.
void ReadEntries(const nlohmann::json& entries, std::map<std::string, Value>& values, const std::string& path) {
  for (const auto& [key, entry] : entries.items()) {
    if (entry.is_object() && entry.size() == 1) {
      const auto first = entry.begin();
      const std::string& type = first.key();
      const nlohmann::json& value = first.value();
      if (type == "string" && value.is_string()) {
        values[key] = value.get<std::string>();
        continue;
      }
      if (type == "int" && value.is_number_integer()) {
        const auto number = value.get<long long>();
        // A number such as 3000000000 does not fit an int, so it is skipped with a warning rather
        // than cut down to a wrong value.
        if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
          values[key] = static_cast<int>(number);
          continue;
        }
      }
      // Whole numbers are accepted here, so a hand-edited {"float": 1} still loads.
      if (type == "float" && value.is_number()) {
        values[key] = static_cast<float>(value.get<double>());
        continue;
      }
    }
    Debug::LogWarning("[PlayerPrefs] Skipped unreadable entry \"" + key + "\" in " + path);
  }
}

void Load(PrefsState& state) {
  state.loaded = true;
  state.dirty = false;
  state.values.clear();
  const auto path = PlayerPrefs::FilePath();
  std::error_code error;
  // No file is the normal state before the first save, so nothing is logged.
  if (!std::filesystem::exists(path, error)) {
    return;
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    // Left in place: it may be readable again once the cause (rights, a locked disk) is gone.
    Debug::LogWarning("[PlayerPrefs] Could not open " + path.string() + "; starting with empty preferences");
    return;
  }
  std::stringstream text;
  text << file.rdbuf();
  file.close();
  nlohmann::json root;
  try {
    root = nlohmann::json::parse(text.str());
  } catch (const nlohmann::json::exception& e) {
    KeepAside(path, e.what());
    return;
  }
  // The order matters: indexing a missing key on a non-const object would insert it, so contains
  // is asked first.
  if (!root.is_object() || !root.contains("entries") || !root["entries"].is_object()) {
    KeepAside(path, "not a preferences file");
    return;
  }
  ReadEntries(root["entries"], state.values, path.string());
}

// Gate for each access that needs the stored values. Save and SetDataFolder use State directly, so
// neither causes a file read.
PrefsState& Loaded() {
  PrefsState& state = State();
  if (!state.loaded) {
    Load(state);
  }
  return state;
}

// The type is written beside each value so that int 1 and float 1 stay distinct when read back.
// The map is sorted by key, so equal contents give equal text.
std::string Serialise(const std::map<std::string, Value>& values) {
  nlohmann::json entries = nlohmann::json::object();
  for (const auto& [key, value] : values) {
    if (const auto* text = std::get_if<std::string>(&value)) {
      entries[key] = {{"string", *text}};
    } else if (const auto* number = std::get_if<int>(&value)) {
      entries[key] = {{"int", *number}};
    } else {
      const float real = std::get<float>(value);
      // JSON has no NaN or infinity; such a value is stored as 0 rather than breaking the file.
      entries[key] =
          std::isfinite(real) ? nlohmann::json{{"float", FloatForJson(real)}} : nlohmann::json{{"float", 0.0}};
    }
  }
  nlohmann::json root = {{"version", FormatVersion}, {"entries", std::move(entries)}};
  // Bytes that are not UTF-8 are replaced rather than failing every later save.
  return root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

// Writes at most limit bytes and loops because write may take only part of the data. With 100
// bytes and a limit of 40 it stops at 40; a limit above the size writes everything.
bool WriteAll(int fd, const std::string& data, std::size_t limit) {
  std::size_t written = 0;
  const std::size_t total = std::min(limit, data.size());
  while (written < total) {
    const ssize_t result = ::write(fd, data.data() + written, total - written);
    if (result < 0) {
      // A signal interrupted the call before anything was written, so the same range is tried
      // again.
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    written += static_cast<std::size_t>(result);
  }
  return true;
}

// Temporary file in the same folder, flushed to disk, then renamed over the old file: readers
// see either the old file or the new one, never a part of one.
bool WriteAtomically(const std::filesystem::path& path, const std::string& data,
                     std::optional<std::size_t> crashAfterBytes) {
  const auto temporary = WithSuffix(path, ".tmp");
  // Truncation clears what an interrupted save left behind, and mode 0600 keeps the file private
  // to its owner.
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    Debug::LogError("[PlayerPrefs] Could not create " + temporary.string() + ": " + Describe(errno));
    return false;
  }
  // Leaves the partial temporary file in place, as a real crash would, and never reaches the
  // rename, so the old file stays whole.
  if (crashAfterBytes.has_value()) {
    WriteAll(fd, data, *crashAfterBytes);
    ::close(fd);
    return false;
  }
  // The data must be on disk before the rename; otherwise a power cut could leave the real name
  // pointing at incomplete contents.
  if (!WriteAll(fd, data, data.size()) || ::fsync(fd) != 0) {
    // Saved at once, because the close and unlink below may overwrite errno.
    const int error = errno;
    ::close(fd);
    ::unlink(temporary.c_str());
    Debug::LogError("[PlayerPrefs] Could not write " + temporary.string() + ": " + Describe(error));
    return false;
  }
  // Some file systems report a delayed write error only on close, so this too must succeed before
  // the old file is replaced.
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    Debug::LogError("[PlayerPrefs] Could not write " + temporary.string() + ": " + Describe(error));
    return false;
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    Debug::LogError("[PlayerPrefs] Could not replace " + path.string() + ": " + Describe(error));
    return false;
  }
  // The rename itself lives in the folder; flush it too so it survives a power cut.
  const int folder = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Failing to open the folder does not fail the save, because the new file is already in place.
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return true;
}

template <typename T>
T GetAs(const std::string& key, const T& defaultValue) {
  const auto& values = Loaded().values;
  const auto found = values.find(key);
  if (found == values.end()) {
    return defaultValue;
  }
  // Gives null when the stored type differs, and nothing is converted: an int 3 read through
  // GetFloat returns the default.
  const T* value = std::get_if<T>(&found->second);
  return value != nullptr ? *value : defaultValue;
}

// Replaces both the value and its type, and marks the store dirty even if the value is unchanged.
void Set(const std::string& key, Value value) {
  PrefsState& state = Loaded();
  state.values[key] = std::move(value);
  state.dirty = true;
}

} // namespace

void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Set(key, value); }
void PlayerPrefs::SetInt(const std::string& key, int value) { Set(key, value); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Set(key, value); }

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  return GetAs<std::string>(key, defaultValue);
}
int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return GetAs<int>(key, defaultValue); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return GetAs<float>(key, defaultValue); }

bool PlayerPrefs::HasKey(const std::string& key) { return Loaded().values.count(key) != 0; }

void PlayerPrefs::DeleteKey(const std::string& key) {
  PrefsState& state = Loaded();
  // Deleting an absent key changes nothing, so it does not cause a write.
  if (state.values.erase(key) != 0) {
    state.dirty = true;
  }
}

void PlayerPrefs::DeleteAll() {
  PrefsState& state = Loaded();
  state.values.clear();
  // Marked even if the map was already empty, so the next Save writes a file without entries.
  state.dirty = true;
}

bool PlayerPrefs::Save() {
  PrefsState& state = State();
  // A store that was never loaded has an empty map; writing it would wipe the file, so this counts
  // as success with nothing to do.
  if (!state.loaded || !state.dirty) {
    return true;
  }
  const auto folder = DataFolder();
  std::error_code error;
  // Creates missing parent folders as well; a folder that already exists is not an error.
  std::filesystem::create_directories(folder, error);
  if (error) {
    Debug::LogError("[PlayerPrefs] Could not create " + folder.string() + ": " + error.message());
    return false;
  }
  if (!WriteAtomically(FilePath(), Serialise(state.values), state.crashAfterBytes)) {
    // The dirty mark stays set, so a later Save tries again.
    return false;
  }
  state.dirty = false;
  return true;
}

void PlayerPrefs::SetDataFolder(const std::filesystem::path& folder) {
  PrefsState& state = State();
  state.folder = folder;
  // Forces the next access to read from the new folder. The values must go as well, or they would
  // belong to the old one.
  state.loaded = false;
  state.dirty = false;
  state.values.clear();
}

std::filesystem::path PlayerPrefs::DataFolder() {
  const PrefsState& state = State();
  return state.folder.has_value() ? *state.folder : DefaultDataFolder();
}

// XDG_DATA_HOME=/data gives /data/marivel. An unset or relative value falls back to HOME, and
// without that the folder is relative to the working directory.
std::filesystem::path PlayerPrefs::DefaultDataFolder() {
  // Relative XDG paths are to be ignored, as the XDG rules say.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && xdg[0] == '/') {
    return std::filesystem::path(xdg) / "marivel";
  }
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0') {
    return std::filesystem::path(home) / ".local" / "share" / "marivel";
  }
  return std::filesystem::path("marivel");
}

std::filesystem::path PlayerPrefs::FilePath() { return DataFolder() / FileName; }

// Stays in force for each later save until cleared here or by a reset; changing the data folder
// does not clear it.
void PlayerPrefs::SimulateCrashDuringSave(std::optional<std::size_t> bytesWritten) {
  State().crashAfterBytes = bytesWritten;
}

} // namespace engine
