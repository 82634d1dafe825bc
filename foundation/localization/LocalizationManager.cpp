/*
 * Keeps two separate sets of texts: the table that screens read, and a working set for authoring.
 * Both live in one state object together with the language, the culture and the change event. File
 * text enters through SetLocalizationFileData, which rebuilds the table and then raises the event
 * so that listeners look their texts up again. Lookups go through GetLocalizedString, and the
 * formatted variant passes its result on to CompositeFormat. The authoring methods add to the
 * working set and save it, or read the local and remote files, split off the shared keys and
 * append the rest to the remote file.
 */
#include "foundation/localization/LocalizationManager.h"

#include "engine/core/Debug.h"
#include "engine/core/StaticResets.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/localization/CompositeFormat.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <system_error>

namespace Marivel::Localization {
namespace {

struct LocalizationState {
  Common::Event<> onLocalizationChangedEvent;
  LocalizationManager::TextDictionary localLocalizationDictionary;
  std::unordered_map<std::string, std::string> localizationDictionary;
  CultureInfo currentCulture;
  engine::SystemLanguage currentLanguage = engine::SystemLanguage::Unknown;
  bool hasLocalizationFile = false;
};

// The state is built on the first call, so code that runs during static initialization can use it
// without depending on the order in which source files are initialized.
LocalizationState& State() {
  static LocalizationState state;
  return state;
}

// Initializing this constant is what registers the reset; its value is not read here.
const bool registered = engine::StaticResets::Register("LocalizationManager", [] { LocalizationManager::Reset(); });

std::string ToUpper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // the bytes of UTF-8 text can be where char is signed.
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return upper;
}

// Files are split at line feeds alone, so a line ending in CR LF leaves its carriage return on the
// value: "Play\r" becomes "Play". Carriage returns inside the value stay.
std::string TrimCarriageReturns(std::string_view value) {
  while (!value.empty() && value.front() == '\r') {
    value.remove_prefix(1);
  }
  while (!value.empty() && value.back() == '\r') {
    value.remove_suffix(1);
  }
  return std::string(value);
}

// The sheet writes a line break as backslash-n and a tab as backslash-t.
std::string Unescape(const std::string& value) {
  std::string result;
  result.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    // The bounds check lets a backslash at the very end through as a plain character. A backslash
    // before any letter other than n or t is kept too.
    if (value[i] == '\\' && i + 1 < value.size() && (value[i + 1] == 'n' || value[i + 1] == 't')) {
      result += value[i + 1] == 'n' ? '\n' : '\t';
      ++i;
    } else {
      result += value[i];
    }
  }
  return result;
}

// The number after the last "_" of a key, or 0 when there is none.
int NumberAfterLastUnderscore(const std::string& key) {
  const std::size_t underscore = key.rfind('_');
  if (underscore == std::string::npos) {
    return 0;
  }
  const char* first = key.data() + underscore + 1;
  const char* last = key.data() + key.size();
  int number = 0;
  const auto [end, error] = std::from_chars(first, last, number);
  // The whole tail must be a number that fits an int: "menu_12" gives 12, while "menu_12b",
  // "menu_" and a number too large for int give 0.
  return error == std::errc{} && end == last && first != last ? number : 0;
}

// A tab-separated file as key -> value; lines that are not one key and one value are skipped.
LocalizationManager::TextDictionary ReadTsv(const std::filesystem::path& path) {
  LocalizationManager::TextDictionary pairs;
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    engine::Debug::LogWarning("No localization file at path: " + path.string());
    return pairs;
  }
  std::string line;
  while (std::getline(file, line)) {
    const std::size_t tab = line.find(LocalizationManager::KEY_VALUE_SPLIT_CHAR);
    if (tab == std::string::npos ||
        line.find(LocalizationManager::KEY_VALUE_SPLIT_CHAR, tab + 1) != std::string::npos) {
      continue;
    }
    // With emplace the first of two equal keys wins, as in the main table. Values keep their
    // backslash sequences here, so they can be written back to a file in the same form.
    pairs.emplace(line.substr(0, tab), TrimCarriageReturns(std::string_view(line).substr(tab + 1)));
  }
  return pairs;
}

// Each pair ends with a line feed, the last one included, so further pairs can be appended
// directly. The map makes the lines come out in key order.
std::string TsvLines(const LocalizationManager::TextDictionary& pairs) {
  std::string text;
  for (const auto& [key, value] : pairs) {
    text += key + LocalizationManager::KEY_VALUE_SPLIT_CHAR + value + LocalizationManager::LINE_SPLIT_CHAR;
  }
  return text;
}

bool MakeFolder(const std::filesystem::path& folder) {
  std::error_code error;
  // The error_code overload reports failure without throwing, and a folder that already exists is
  // not an error.
  std::filesystem::create_directories(folder, error);
  if (error) {
    engine::Debug::LogError("Cannot make the localization folder " + folder.string() + ": " + error.message());
    return false;
  }
  return true;
}

} // namespace

Common::Event<>& LocalizationManager::OnLocalizationChangedEvent() { return State().onLocalizationChangedEvent; }

// Stores the language and culture only: the table is not loaded here and the change event is not
// raised.
void LocalizationManager::Initialize(engine::SystemLanguage language, CultureInfo culture) {
  State().currentLanguage = language;
  State().currentCulture = std::move(culture);
}

void LocalizationManager::SetLocalizationFileData(const std::string& localizationFileData) {
  LocalizationState& state = State();
  state.localizationDictionary.clear();
  std::size_t lineIndex = 0;
  // A sheet saved by a spreadsheet may start with a UTF-8 byte-order mark; it belongs to no key.
  constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
  std::size_t start = std::string_view(localizationFileData).starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0;
  while (true) {
    const std::size_t end = localizationFileData.find(LINE_SPLIT_CHAR, start);
    const std::string_view line = std::string_view(localizationFileData)
                                      .substr(start, end == std::string::npos ? std::string::npos : end - start);
    const std::size_t tab = line.find(KEY_VALUE_SPLIT_CHAR);
    // Exactly one tab is required. "PLAY\tStart" is accepted and so is "PLAY\t", which stores an
    // empty value; a line with no tab or with two is rejected.
    if (tab == std::string_view::npos || line.find(KEY_VALUE_SPLIT_CHAR, tab + 1) != std::string_view::npos) {
      engine::Debug::LogError("The line " + std::to_string(lineIndex) + " \"" + std::string(line) +
                              "\" is not a tab separated line! Ignoring");
    } else {
      std::string key(line.substr(0, tab));
      // Keys are stored as written while lookups upper-case theirs, so an entry has to be in upper
      // case in the file to be found. The value alone is trimmed and unescaped.
      std::string value = Unescape(TrimCarriageReturns(line.substr(tab + 1)));
      // A key written twice must not stop the load (start-up waits for it to finish): the first
      // entry stays, as a reader of the sheet from the top would expect.
      if (!state.localizationDictionary.emplace(key, std::move(value)).second) {
        engine::Debug::LogError("The line " + std::to_string(lineIndex) + " repeats the key \"" + key +
                                "\"; keeping its first value");
      }
    }
    // The check comes after the line is handled, so a last line without a line feed is still
    // loaded.
    if (end == std::string::npos) {
      break;
    }
    start = end + 1;
    ++lineIndex;
  }
  // The header row has the shape of a normal pair and was stored like one. It is removed before
  // the event, so listeners see the finished table without it.
  state.localizationDictionary.erase(TABLE_HEADER_KEY);
  state.onLocalizationChangedEvent.Invoke();
  if (!state.localizationDictionary.empty()) {
    state.hasLocalizationFile = true;
  }
}

std::string LocalizationManager::GetLocalizedString(std::string_view key) {
  const auto& dictionary = State().localizationDictionary;
  if (const auto found = dictionary.find(ToUpper(key)); found != dictionary.end()) {
    return found->second;
  }
  engine::Debug::LogWarning("Could not find key " + std::string(key) + "!");
  // The key goes back as the caller wrote it, not upper-cased. LocalizedText compares the result
  // with its own key to detect a missing text.
  return std::string(key);
}

// A missing key comes back from the lookup as its own text and is then formatted like any other,
// so a key without braces is shown unchanged.
std::string LocalizationManager::GetFormatLocalizedString(std::string_view key,
                                                          const std::vector<FormatArgument>& parameters) {
  std::string format = GetLocalizedString(key);
  if (auto text = CompositeFormat::TryFormat(format, parameters)) {
    return *text;
  }
  engine::Debug::LogError("The text of " + std::string(key) + " does not fit its " + std::to_string(parameters.size()) +
                          " argument(s): " + format);
  return format;
}

std::string LocalizationManager::GetEnglishLocalizedString(std::string_view key) {
  engine::Debug::Log("GetEnglishLocalizedString is not yet implemented");
  return ToUpper(key);
}

const CultureInfo& LocalizationManager::CurrentCulture() { return State().currentCulture; }
engine::SystemLanguage LocalizationManager::CurrentLanguage() { return State().currentLanguage; }
bool LocalizationManager::HasLocalizationFile() { return State().hasLocalizationFile; }
const std::unordered_map<std::string, std::string>& LocalizationManager::LocalizationDictionary() {
  return State().localizationDictionary;
}

std::size_t LocalizationManager::EntryCount() { return State().localizationDictionary.size(); }

// A member named "Gold" gives "resource_type_gold", which the lookup turns into
// "RESOURCE_TYPE_GOLD". When the entry is missing, the lower-case form is what gets shown.
std::string LocalizationManager::ResourceKey(const std::string& memberName) {
  std::string key = "resource_type_";
  for (char c : memberName) {
    key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return key;
}

std::filesystem::path LocalizationManager::LocalizationsFolder() {
  return engine::PlayerPrefs::DataFolder() / LOCALIZATIONS_FOLDER;
}

const LocalizationManager::TextDictionary& LocalizationManager::LocalLocalizationDictionary() {
  return State().localLocalizationDictionary;
}

// The value is searched first, so a text already in the working set reuses its key, whatever
// currentKey is.
std::string LocalizationManager::AddLocalLocalizationPair(const std::string& currentKey,
                                                          const std::string& currentValue) {
  auto& pairs = State().localLocalizationDictionary;
  for (const auto& [key, value] : pairs) {
    if (value == currentValue) {
      return key;
    }
  }
  std::string key = currentKey;
  bool taken = false;
  int largest = 0;
  for (const auto& entry : pairs) {
    // Containing currentKey anywhere is enough. With "menu_2" and "main_menu_7" present, adding
    // "menu" finds 7 as the largest number and yields "menu_8". The new key cannot be in use
    // already, since it would contain currentKey and have counted towards the largest number.
    if (entry.first.find(currentKey) != std::string::npos) {
      taken = true;
      largest = std::max(largest, NumberAfterLastUnderscore(entry.first));
    }
  }
  if (taken) {
    key += "_" + std::to_string(largest + 1);
  }
  pairs.emplace(key, currentValue);
  return key;
}

void LocalizationManager::ShowLocalLocalization() {
  for (const auto& [key, value] : State().localLocalizationDictionary) {
    engine::Debug::Log(key + "; " + value);
  }
}

bool LocalizationManager::SaveLocalLocalization(const std::string& fileName) {
  const auto& pairs = State().localLocalizationDictionary;
  if (pairs.empty()) {
    engine::Debug::LogWarning("No local localization to save!");
    return false;
  }
  // The file stays in the folder: a name with a folder part would write elsewhere.
  const std::filesystem::path name(fileName);
  // The names "." and ".." have no folder part and equal their own filename, so they need checks
  // of their own.
  if (fileName.empty() || name.has_parent_path() || name != name.filename() || fileName == "." || fileName == "..") {
    engine::Debug::LogError("The local localization file name \"" + fileName +
                            "\" is not a plain file name; nothing saved");
    return false;
  }
  const std::filesystem::path folder = LocalizationsFolder();
  if (!MakeFolder(folder)) {
    return false;
  }
  const std::filesystem::path path = folder / (fileName + ".tsv");
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << TsvLines(pairs);
  // Closing flushes the buffered text, so the stream check that follows also catches a write that
  // fails at this late point.
  file.close();
  if (!file) {
    engine::Debug::LogError("Cannot write the local localization to " + path.string());
    return false;
  }
  engine::Debug::Log("Local localization saved to file at path: " + path.string());
  return true;
}

void LocalizationManager::ClearLocalLocalization() { State().localLocalizationDictionary.clear(); }

// The argument is output only: its former content is replaced by the local file. A file that
// cannot be opened counts as empty, so without a remote file there are no duplicates and the whole
// local set is handed back.
LocalizationManager::TextDictionary LocalizationManager::GetDuplicates(TextDictionary& localDictionary) {
  const std::filesystem::path folder = LocalizationsFolder();
  const TextDictionary remote = ReadTsv(folder / REMOTE_LOCALIZATION_FILE);
  localDictionary = ReadTsv(folder / LOCAL_LOCALIZATION_FILE);
  TextDictionary duplicates;
  for (const auto& [key, remoteValue] : remote) {
    const auto local = localDictionary.find(key);
    if (local == localDictionary.end()) {
      continue;
    }
    duplicates.emplace(key, "remote: " + remoteValue + "\nlocal: " + local->second);
    // The entry is erased after its text has been copied into the duplicates, because erasing
    // invalidates the iterator.
    localDictionary.erase(local);
  }
  return duplicates;
}

// Keys are not compared with those in the remote file. Passing the set left by GetDuplicates keeps
// keys that the remote file already has from being appended again.
bool LocalizationManager::MergeWithRemote(const TextDictionary& localDictionary) {
  const std::filesystem::path folder = LocalizationsFolder();
  if (!MakeFolder(folder)) {
    return false;
  }
  const std::filesystem::path path = folder / REMOTE_LOCALIZATION_FILE;
  // A remote file whose last line has no line feed would run into the first appended pair.
  bool needsLineFeed = false;
  // Opening at the end makes tellg the file size, so a missing or empty file skips the step back
  // to the last byte. The reader is closed at the end of this block, before the file is opened for
  // appending.
  if (std::ifstream existing(path, std::ios::binary | std::ios::ate); existing && existing.tellg() > 0) {
    existing.seekg(-1, std::ios::end);
    needsLineFeed = existing.get() != LINE_SPLIT_CHAR;
  }
  std::ofstream file(path, std::ios::binary | std::ios::app);
  if (needsLineFeed) {
    file << LINE_SPLIT_CHAR;
  }
  file << TsvLines(localDictionary);
  file.close();
  if (!file) {
    engine::Debug::LogError("Cannot append the local localization to " + path.string());
    return false;
  }
  return true;
}

// Language, culture, file flag, table and working set all return to their defaults. The state
// object is assigned to, not replaced, so references to its members handed out earlier still refer
// to the current ones.
void LocalizationManager::Reset() {
  LocalizationState& state = State();
  state.onLocalizationChangedEvent.Clear();
  state = LocalizationState{};
}

} // namespace Marivel::Localization
