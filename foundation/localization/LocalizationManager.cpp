#include "foundation/localization/LocalizationManager.h"

#include "engine/core/Debug.h"
#include "engine/core/StaticResets.h"
#include "foundation/localization/CompositeFormat.h"

#include <cctype>

namespace Marivel::Localization {
namespace {

struct LocalizationState {
  Common::Event<> onLocalizationChangedEvent;
  std::unordered_map<std::string, std::string> localizationDictionary;
  CultureInfo currentCulture;
  engine::SystemLanguage currentLanguage = engine::SystemLanguage::Unknown;
  bool hasLocalizationFile = false;
};

LocalizationState& State() {
  static LocalizationState state;
  return state;
}

const bool registered = engine::StaticResets::Register("LocalizationManager", [] { LocalizationManager::Reset(); });

std::string ToUpper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return upper;
}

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
    if (value[i] == '\\' && i + 1 < value.size() && (value[i + 1] == 'n' || value[i + 1] == 't')) {
      result += value[i + 1] == 'n' ? '\n' : '\t';
      ++i;
    } else {
      result += value[i];
    }
  }
  return result;
}

} // namespace

Common::Event<>& LocalizationManager::OnLocalizationChangedEvent() { return State().onLocalizationChangedEvent; }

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
    if (tab == std::string_view::npos || line.find(KEY_VALUE_SPLIT_CHAR, tab + 1) != std::string_view::npos) {
      engine::Debug::LogError("The line " + std::to_string(lineIndex) + " \"" + std::string(line) +
                              "\" is not a tab separated line! Ignoring");
    } else {
      std::string key(line.substr(0, tab));
      std::string value = Unescape(TrimCarriageReturns(line.substr(tab + 1)));
      // A key written twice must not stop the load (start-up waits for it to finish): the first
      // entry stays, as a reader of the sheet from the top would expect.
      if (!state.localizationDictionary.emplace(key, std::move(value)).second) {
        engine::Debug::LogError("The line " + std::to_string(lineIndex) + " repeats the key \"" + key +
                                "\"; keeping its first value");
      }
    }
    if (end == std::string::npos) {
      break;
    }
    start = end + 1;
    ++lineIndex;
  }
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
  return std::string(key);
}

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
std::size_t LocalizationManager::EntryCount() { return State().localizationDictionary.size(); }

std::string LocalizationManager::ResourceKey(const std::string& memberName) {
  std::string key = "resource_type_";
  for (char c : memberName) {
    key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return key;
}

void LocalizationManager::Reset() {
  LocalizationState& state = State();
  state.onLocalizationChangedEvent.Clear();
  state = LocalizationState{};
}

} // namespace Marivel::Localization
