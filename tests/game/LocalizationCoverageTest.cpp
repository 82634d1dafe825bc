// Guards the shipped localization sheets against the data and code that name their keys: a key
// missing from a sheet shows up on screen as the raw key, so every one must exist in both languages.
#include "foundation/common/EnumNames.h"
#include "foundation/localization/CompositeFormat.h"
#include "foundation/localization/LocalizationConstants.h"
#include "foundation/tables/EventRating.h"
#include "progression/common/DanceType.h"
#include "progression/common/ResourceType.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Marivel::Localization::CompositeFormat;
using Marivel::Localization::FormatArgument;

// Root of every path the tests read. The build has to define MARIVEL_SOURCE_DIR, or this does not
// compile.
const fs::path Source = MARIVEL_SOURCE_DIR;
// Each name is both the stem of a .tsv file and the label in failure messages, so another language
// listed here needs a sheet in both localization folders.
constexpr const char* Languages[] = {"English", "Russian"};

std::string ReadFile(const fs::path& path) {
  // Binary mode keeps the bytes as stored: ReadSheet trims carriage returns itself, and the dev
  // and release sheets are compared byte for byte. A file that cannot be opened reads as an empty
  // string, with no error here.
  std::ifstream file(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

std::string ToUpper(std::string text) {
  // The lambda takes unsigned char because std::toupper is undefined for negative values, which
  // UTF-8 bytes become where char is signed.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// One row of a sheet. An empty key marks a malformed row, whose whole text is then kept in value
// so that a failure can print it.
struct Entry {
  std::string key;
  std::string value;
  // Counted from zero with the header included, so the row right under the header is 1.
  std::size_t line = 0;
};

// The sheet's lines as the game reads them: split on line feeds, a carriage return left to trim,
// the header line "KEYS" dropped. Lines that are not "KEY<TAB>value" come back with an empty key.
std::vector<Entry> ReadSheet(const std::string& folder, const std::string& language) {
  const std::string text = ReadFile(Source / "content" / folder / (language + ".tsv"));
  std::vector<Entry> entries;
  std::size_t start = 0;
  // The test is <= so that the text after the last line feed counts as a row even when it is
  // empty. "A\tb\n" has size 4 and gives two rows: "A\tb", then an empty one at start 4. A sheet
  // ending in a line feed, or a missing one, therefore yields a row with no key.
  for (std::size_t line = 0; start <= text.size(); ++line) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      end = text.size();
    }
    std::string row = text.substr(start, end - start);
    if (!row.empty() && row.back() == '\r') {
      row.pop_back();
    }
    // Steps past the line feed. On the last row end is text.size(), so start becomes size + 1 and
    // the loop ends.
    start = end + 1;
    const std::size_t tab = row.find('\t');
    Entry entry{.key = "", .value = row, .line = line};
    // Exactly one tab is required: with none, or with two or more, the key stays empty and value
    // holds the full row.
    if (tab != std::string::npos && row.find('\t', tab + 1) == std::string::npos) {
      entry.key = row.substr(0, tab);
      entry.value = row.substr(tab + 1);
    }
    if (entry.key != "KEYS") {
      entries.push_back(std::move(entry));
    }
  }
  return entries;
}

// Key to text for one release sheet. emplace keeps the first text of a repeated key, and all
// malformed rows collapse under the empty key, so checks on repeats or row shape must go through
// ReadSheet instead.
std::map<std::string, std::string> ReadTexts(const std::string& language) {
  std::map<std::string, std::string> texts;
  for (Entry& entry : ReadSheet("QV_Localization", language)) {
    texts.emplace(std::move(entry.key), std::move(entry.value));
  }
  return texts;
}

// The numbered placeholders of a composite format, with their format part ("{0}", "{1:00}").
std::set<std::string> Placeholders(const std::string& value) {
  // Matches an index, then an optional alignment, then an optional format: "{0}", "{0,-5}" and
  // "{1:00}" all match, "{name}" does not.
  static const std::regex placeholder(R"(\{\d+(?:,-?\d+)?(?::[^}]*)?\})");
  // A set, because a translation may reorder or repeat placeholders: "{0} of {1}" and "{1}: {0}"
  // give the same result, while "{0}" and "{0:00}" differ.
  std::set<std::string> found;
  for (auto it = std::sregex_iterator(value.begin(), value.end(), placeholder); it != std::sregex_iterator(); ++it) {
    found.insert(it->str());
  }
  return found;
}

nlohmann::json ReadJson(const fs::path& path) {
  // With exceptions off, bad JSON comes back as a discarded value, and so does a missing file,
  // which reads as empty text. Callers have to check for it.
  return nlohmann::json::parse(ReadFile(path), nullptr, /*allow_exceptions=*/false);
}

// Members whose text is a localization key wherever they appear in tables and title files.
const std::set<std::string>& KeyMembers() {
  // Matching is case-sensitive, so "Name" is not covered by "name"; CollectKeys accepts it only in
  // chapters.
  static const std::set<std::string> members{"message",     "tip",   "name",  "description",     "DisplayName",
                                             "Description", "title", "descr", "TutorialMessage", "RoomName"};
  return members;
}

// Walks the JSON depth first and adds the keys it finds to the caller's set. Scalars and discarded
// values end the recursion without adding anything.
void CollectKeys(const nlohmann::json& value, std::set<std::string>& keys) {
  if (value.is_array()) {
    for (const auto& element : value) {
      CollectKeys(element, keys);
    }
    return;
  }
  if (!value.is_object()) {
    return;
  }
  // A chapter's "Name" is a key; the "Name" of a price is a currency code.
  const bool isChapter = value.contains("LevelsIds");
  for (const auto& [member, field] : value.items()) {
    // Only a non-empty string counts as a key. A member with a listed name that holds an object or
    // array falls through to the last branch and is searched like any other.
    if (field.is_string() && !field.get<std::string>().empty() &&
        (KeyMembers().contains(member) || (isChapter && member == "Name"))) {
      keys.insert(field.get<std::string>());
    } else if (member == "QualificationNames" && field.is_array()) {
      for (const auto& name : field) {
        if (name.is_string()) {
          keys.insert(name.get<std::string>());
        }
      }
    } else {
      CollectKeys(field, keys);
    }
  }
}

// The JSON files of a folder and, for title data (which keeps level and QTE files in subfolders),
// of every folder below it.
enum class Depth { FolderOnly, WithSubfolders };

std::vector<fs::path> JsonFilesIn(const fs::path& folder, Depth depth = Depth::FolderOnly) {
  std::vector<fs::path> files;
  // Captures files by reference because std::for_each works on a copy of the lambda; every copy
  // must append to the same vector.
  const auto keep = [&files](const fs::directory_entry& file) {
    if (file.path().extension() == ".json") {
      files.push_back(file.path());
    }
  };
  // A folder that does not exist gives an empty list; the directory iterators would throw on it.
  if (fs::is_directory(folder)) {
    if (depth == Depth::WithSubfolders) {
      std::for_each(fs::recursive_directory_iterator(folder), fs::recursive_directory_iterator(), keep);
    } else {
      std::for_each(fs::directory_iterator(folder), fs::directory_iterator(), keep);
    }
  }
  // Directory iteration order is unspecified; sorting makes the order of failures repeatable.
  std::sort(files.begin(), files.end());
  return files;
}

// Every key the shipped catalog, tables and title files name, plus the key families the code
// builds from names (resources, rating words, abilities, market tabs).
std::set<std::string> KeysNamedByData() {
  std::set<std::string> keys;
  // Ids come from custom data file names as well as the catalog; the set merges an item present in
  // several places.
  std::set<std::string> itemIds;
  for (const char* folder : {"QV_Catalog_CustomData", "QV_Catalog_CustomData_dev"}) {
    for (const fs::path& file : JsonFilesIn(Source / "content" / folder)) {
      itemIds.insert(file.stem().string());
    }
  }
  const nlohmann::json catalog = ReadJson(Source / "content/backend/catalog.json");
  EXPECT_TRUE(catalog.is_object() && catalog.contains("Catalog")) << "content/backend/catalog.json has no catalog";
  // The expectation above does not stop the function, so the condition is tested again: operator[]
  // on a const JSON object must not be given a missing member.
  if (catalog.is_object() && catalog.contains("Catalog")) {
    for (const auto& item : catalog["Catalog"]) {
      itemIds.insert(item.value("ItemId", ""));
    }
  }
  for (const std::string& id : itemIds) {
    // The id is upper-cased to fit the sheets' keys: a file named Chest_a.json needs
    // CATALOG_ITEM_CHEST_A_DISPLAYNAME and CATALOG_ITEM_CHEST_A_DESCRIPTION.
    keys.insert("CATALOG_ITEM_" + ToUpper(id) + "_DISPLAYNAME");
    keys.insert("CATALOG_ITEM_" + ToUpper(id) + "_DESCRIPTION");
  }

  std::vector<fs::path> files = JsonFilesIn(Source / "assets/Tables");
  for (const char* folder : {"QV_Title_Data", "QV_Title_Data_dev"}) {
    const std::vector<fs::path> titleFiles = JsonFilesIn(Source / "content" / folder, Depth::WithSubfolders);
    files.insert(files.end(), titleFiles.begin(), titleFiles.end());
  }
  files.push_back(Source / "content/backend/title_data.json");
  for (const fs::path& file : files) {
    const nlohmann::json json = ReadJson(file);
    // A broken file is reported and the loop goes on, since CollectKeys takes nothing from a
    // discarded value.
    EXPECT_FALSE(json.is_discarded()) << file << " is not valid JSON";
    CollectKeys(json, keys);
  }

  for (const auto& entry : Common::EnumNames<Marivel::ResourceType>::Entries) {
    keys.insert("RESOURCE_TYPE_" + ToUpper(std::string(entry.name)));
  }
  for (const auto& entry : Common::EnumNames<Marivel::EventRating>::Entries) {
    keys.insert("EVENT_RATING_" + ToUpper(std::string(entry.name)));
  }
  // Each ability needs all three parts, such as HEALABILITY_NAME, HEALABILITY_DESCRIPTION and
  // HEALABILITY_FORMAT.
  for (const char* ability : {"NOTMISSABILITY", "PERFECTABILITY", "HPSHIELDABILITY", "SCOREMULTIPLIERABILITY",
                              "COMBOMULTIPLIERABILITY", "HEALABILITY"}) {
    for (const char* part : {"_NAME", "_DESCRIPTION", "_FORMAT"}) {
      keys.insert(std::string(ability) + part);
    }
  }
  for (const char* tab : {"CHESTS", "CURRENCY", "MARKET", "DANCEVALLEY", "SOCIALHUB"}) {
    keys.insert(std::string("MARKET_TAB_") + tab);
  }
  return keys;
}

// The keys the code names as text: the constants of LocalizationConstants and every literal key
// handed straight to a lookup.
std::set<std::string> KeysNamedByCode() {
  std::set<std::string> keys;
  // A quoted literal counts as a key only if it starts with a capital letter and has at least one
  // underscore between parts: "AB_C1" matches, "ABC" does not. The re delimiter is needed because
  // the pattern itself contains )" and would end a plain raw string.
  static const std::regex constant(R"re("([A-Z][A-Z0-9]*(?:_[A-Z0-9]+)+)")re");
  const std::string constants = ReadFile(Source / "foundation/localization/LocalizationConstants.h");
  for (auto it = std::sregex_iterator(constants.begin(), constants.end(), constant); it != std::sregex_iterator();
       ++it) {
    keys.insert((*it)[1].str());
  }
  // Sees only a literal placed right after the opening parenthesis; a key passed through a
  // variable is not found. Only the closing quote is required, so the literal prefix in a call
  // like GetLocalizedString("AB_" + x) is collected as the key AB_.
  static const std::regex lookup(R"re((?:GetLocalizedString|GetFormatLocalizedString)\("([A-Z0-9_]+)")re");
  for (const char* folder : {"foundation", "progression", "battle", "dancers", "hud", "backend", "menus",
                             "character_menu", "multiplayer", "game"}) {
    // The recursive iterator throws on a missing folder, so one that is absent is skipped.
    if (!fs::is_directory(Source / folder)) {
      continue;
    }
    for (const auto& file : fs::recursive_directory_iterator(Source / folder)) {
      if (file.path().extension() != ".cpp" && file.path().extension() != ".h") {
        continue;
      }
      // The text needs a named variable because the regex iterators point into it while the loop
      // runs.
      const std::string code = ReadFile(file.path());
      for (auto it = std::sregex_iterator(code.begin(), code.end(), lookup); it != std::sregex_iterator(); ++it) {
        keys.insert((*it)[1].str());
      }
    }
  }
  return keys;
}

void ExpectEveryKeyHasAText(const std::set<std::string>& keys) {
  // Checks the release sheets only; DevCopiesEqualTheReleaseFiles extends the result to the dev
  // ones. EXPECT rather than ASSERT lets one run list every missing text.
  for (const char* language : Languages) {
    const auto texts = ReadTexts(language);
    for (const std::string& key : keys) {
      const auto found = texts.find(key);
      EXPECT_TRUE(found != texts.end() && !found->second.empty()) << language << " has no text for " << key;
    }
  }
}

// The dance-type keys are listed by number below the progression model; each must be its type's.
TEST(LocalizationCoverage, EveryDanceTypeHasItsOwnNameKey) {
  const auto& keys = Marivel::Localization::LocalizationConstants::DanceTypesKeys();
  // The loop below finds types without a key; equal sizes also rule out a leftover number that
  // belongs to no type.
  EXPECT_EQ(keys.size(), std::size(Common::EnumNames<Marivel::DanceType>::Entries));
  for (const auto& entry : Common::EnumNames<Marivel::DanceType>::Entries) {
    const auto found = keys.find(static_cast<int>(entry.value));
    // ASSERT stops the test here, because the next line dereferences found.
    ASSERT_NE(found, keys.end()) << entry.name;
    EXPECT_EQ(std::string(found->second), "DANCETYPE_" + ToUpper(std::string(entry.name)));
  }
}

TEST(LocalizationCoverage, EveryLineHoldsOneUpperCaseKeyAndAText) {
  for (const char* folder : {"QV_Localization", "QV_Localization_dev"}) {
    for (const char* language : Languages) {
      for (const Entry& entry : ReadSheet(folder, language)) {
        // Also fails for a missing sheet, which ReadSheet returns as a single row without a key.
        EXPECT_FALSE(entry.key.empty()) << folder << "/" << language << " line " << entry.line
                                        << " is not KEY<TAB>value: \"" << entry.value << "\"";
        EXPECT_EQ(entry.key, ToUpper(entry.key)) << folder << "/" << language << " line " << entry.line;
        EXPECT_FALSE(entry.value.empty()) << folder << "/" << language << " has no text for " << entry.key;
      }
    }
  }
}

TEST(LocalizationCoverage, NoKeyIsRepeated) {
  for (const char* language : Languages) {
    std::set<std::string> seen;
    for (const Entry& entry : ReadSheet("QV_Localization", language)) {
      // insert reports false in second when the key was already there, so the failure names the
      // later of the two rows.
      EXPECT_TRUE(seen.insert(entry.key).second) << language << " repeats " << entry.key << " on line " << entry.line;
    }
  }
}

TEST(LocalizationCoverage, BothLanguagesHaveTheSameKeys) {
  const auto english = ReadTexts("English");
  const auto russian = ReadTexts("Russian");
  // Each pass finds only what the other language lacks, so both directions are needed.
  for (const auto& [key, text] : english) {
    EXPECT_TRUE(russian.contains(key)) << "Russian lacks " << key;
  }
  for (const auto& [key, text] : russian) {
    EXPECT_TRUE(english.contains(key)) << "English lacks " << key;
  }
}

TEST(LocalizationCoverage, DevCopiesEqualTheReleaseFiles) {
  for (const char* language : Languages) {
    const std::string file = std::string(language) + ".tsv";
    // Two missing files would compare equal here; EveryLineHoldsOneUpperCaseKeyAndAText is the
    // test that fails then.
    EXPECT_EQ(ReadFile(Source / "content/QV_Localization_dev" / file),
              ReadFile(Source / "content/QV_Localization" / file))
        << file;
  }
}

TEST(LocalizationCoverage, PlaceholdersMatchBetweenLanguagesAndFormat) {
  const auto english = ReadTexts("English");
  const auto russian = ReadTexts("Russian");
  // Ten arguments supply a value for each index from {0} to {9}.
  const std::vector<FormatArgument> arguments(10, FormatArgument(7));
  for (const auto& [key, text] : english) {
    const auto other = russian.find(key);
    // A key absent from the Russian sheet is already reported by BothLanguagesHaveTheSameKeys.
    if (other == russian.end()) {
      continue;
    }
    EXPECT_EQ(Placeholders(text), Placeholders(other->second)) << key;
    EXPECT_TRUE(CompositeFormat::TryFormat(text, arguments).has_value()) << "English " << key << ": " << text;
    EXPECT_TRUE(CompositeFormat::TryFormat(other->second, arguments).has_value())
        << "Russian " << key << ": " << other->second;
  }
}

// A Russian text with Latin words and no Cyrillic letter was left untranslated.
TEST(LocalizationCoverage, RussianTextsAreTranslated) {
  // Tags and placeholders are removed first, so the Latin letters in "<b>" or "{0:D2}" do not
  // count as untranslated words.
  static const std::regex markup(R"(<[^>]*>|\{[^}]*\})");
  for (const auto& [key, text] : ReadTexts("Russian")) {
    const std::string words = std::regex_replace(text, markup, "");
    const bool hasLatin = std::any_of(words.begin(), words.end(), [](unsigned char c) { return std::isalpha(c); });
    // In UTF-8 every Russian letter starts with byte D0 or D1: U+0410 is D0 90 and U+044F is D1
    // 8F. One such byte is enough, so a Latin name inside a Russian sentence passes.
    const bool hasCyrillic = words.find("\xD0") != std::string::npos || words.find("\xD1") != std::string::npos;
    // Texts with no Latin letters, such as "5 / 10", pass, and so do links, which have nothing to
    // translate.
    EXPECT_TRUE(!hasLatin || hasCyrillic || text.starts_with("http")) << key << ": " << text;
  }
}

TEST(LocalizationCoverage, EveryKeyTheDataNamesHasAText) { ExpectEveryKeyHasAText(KeysNamedByData()); }

TEST(LocalizationCoverage, EveryKeyTheCodeLooksUpHasAText) { ExpectEveryKeyHasAText(KeysNamedByCode()); }

} // namespace
