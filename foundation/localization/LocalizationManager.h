#pragma once

#include "engine/platform/SystemLanguage.h"
#include "foundation/common/EnumNames.h"
#include "foundation/common/Event.h"
#include "foundation/localization/CultureInfo.h"
#include "foundation/localization/FormatArgument.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Marivel::Localization {

// The string table of the current language, filled from the tab-separated localization file.
// Lookups upper-case the key; a missing key logs a warning and shows the key itself, so a
// missing or late file never blocks a screen. Main thread only.
class LocalizationManager {
public:
  static constexpr const char* TABLE_HEADER_KEY = "KEYS";
  static constexpr char LINE_SPLIT_CHAR = '\n';
  static constexpr char KEY_VALUE_SPLIT_CHAR = '\t';

  LocalizationManager() = delete;

  // Raised after every load of the table.
  static Common::Event<>& OnLocalizationChangedEvent();

  static void Initialize(engine::SystemLanguage language, CultureInfo culture);

  // Rebuilds the whole table from file text. Bad lines are logged and skipped; a key written
  // twice keeps its first value (logged). The change event is always raised.
  static void SetLocalizationFileData(const std::string& localizationFileData);

  static std::string GetLocalizedString(std::string_view key);
  // The value used as a composite format ("{0}", "{1:0.0}"). A value that does not fit the
  // arguments is logged and shown unformatted.
  static std::string GetFormatLocalizedString(std::string_view key, const std::vector<FormatArgument>& parameters);

  // "resource_type_" + the member name in lower case, looked up (upper-cased) in the table.
  template <Common::NamedEnum E>
  static std::string GetLocalizedResourceName(E resource) {
    return GetLocalizedString(ResourceKey(Common::EnumName(resource)));
  }

  // Nothing reads English texts apart from the current table yet: both answer as the table would
  // be keyed (the upper-cased key; the resource name of the current table) and say so in the log.
  static std::string GetEnglishLocalizedString(std::string_view key);
  template <Common::NamedEnum E>
  static std::string GetEnglishLocalizedResourceName(E resource) {
    return GetLocalizedResourceName(resource);
  }

  static const CultureInfo& CurrentCulture();
  static engine::SystemLanguage CurrentLanguage();
  // True once a load produced an entry; never false again in the run.
  static bool HasLocalizationFile();
  // The string table of the current language, keyed as the file writes its keys.
  static const std::unordered_map<std::string, std::string>& LocalizationDictionary();
  static std::size_t EntryCount();

  static void Reset();

  // Authoring tools, which nothing in the game calls. They work on a working set of texts and
  // on tab-separated files in the Localizations folder of the data folder.
  using TextDictionary = std::map<std::string, std::string>;
  static constexpr const char* LOCALIZATIONS_FOLDER = "Localizations";
  static constexpr const char* REMOTE_LOCALIZATION_FILE = "RemoteLocalization.tsv";
  static constexpr const char* LOCAL_LOCALIZATION_FILE = "LocalLocalization.tsv";

  static std::filesystem::path LocalizationsFolder();
  static const TextDictionary& LocalLocalizationDictionary();
  // The key of an entry that already holds the value; otherwise the pair is added, under the key
  // with "_" and the next number when working-set keys already contain it. Returns the key used.
  static std::string AddLocalLocalizationPair(const std::string& currentKey, const std::string& currentValue);
  static void ShowLocalLocalization();
  // Writes the working set to fileName + ".tsv" in the folder; a name that is not a plain file
  // name is refused. False when nothing was written.
  static bool SaveLocalLocalization(const std::string& fileName);
  static void ClearLocalLocalization();
  // The keys of the local file that the remote file has too, each with both texts; those keys
  // are dropped from the local set handed back.
  static TextDictionary GetDuplicates(TextDictionary& localDictionary);
  // Appends the pairs to the remote file. False when it could not be written.
  static bool MergeWithRemote(const TextDictionary& localDictionary);

private:
  static std::string ResourceKey(const std::string& memberName);
};

} // namespace Marivel::Localization
