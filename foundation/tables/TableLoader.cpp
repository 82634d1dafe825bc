/*
 * Turns JSON assets into typed, read-only tables. LoadDatabase reads the root list and calls
 * LoadTable for each entry that names a key; LoadTable answers from the cache or runs Build, which
 * picks a factory by the asset's "type" text and lets it parse the rows. The cache and the set of
 * keys in progress are shared statics without a lock, so loads and Reset must stay on one thread.
 */
#include "foundation/tables/TableLoader.h"

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/StaticResets.h"
#include "foundation/serialization/JsonSerializer.h"
#include "foundation/tables/AIConfigTable.h"
#include "foundation/tables/AnimationFragmentsTable.h"
#include "foundation/tables/BreakAnnouncementTable.h"
#include "foundation/tables/BuffDataTable.h"
#include "foundation/tables/CharacterAttributeMultipliersTable.h"
#include "foundation/tables/DancingMoveInfoTable.h"
#include "foundation/tables/EventComboTable.h"
#include "foundation/tables/EventFeedbacksTable.h"
#include "foundation/tables/EventMarkersTable.h"
#include "foundation/tables/EventResultsTable.h"
#include "foundation/tables/ImagesTable.h"
#include "foundation/tables/MarkerEffectTable.h"
#include "foundation/tables/MarkerSpritesTable.h"
#include "foundation/tables/ModeUnlockTable.h"
#include "foundation/tables/MultiplayerLevelsTable.h"
#include "foundation/tables/MusicTable.h"
#include "foundation/tables/QTETypeTable.h"
#include "foundation/tables/RatingTable.h"
#include "foundation/tables/SlotsDesignTable.h"
#include "foundation/tables/SoundsTable.h"
#include "foundation/tables/TapSoundTable.h"
#include "foundation/tables/TipImagesTable.h"
#include "foundation/tables/TipMessagesTable.h"
#include "foundation/tables/TutorialTable.h"
#include "foundation/tables/WardrobeTable.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Quorin::TableDatabase::Core {
namespace {

using Common::Serialization::Field;
using Common::Serialization::Json;
using Common::Serialization::JsonSerializer;
using namespace Marivel::Data::TableDatabase::Tables;

// The outer object of both table files and the root file; only the row type differs. The "type"
// text is not a field here because Build reads it before the row type is known.
template <typename TRow>
struct TableFile {
  std::vector<TRow> records;
  static constexpr auto Fields() { return std::make_tuple(Field("records", &TableFile::records)); }
};

// One line of the root file. An empty table text means the entry names no table, and a missing id
// stays INVALID_ID.
struct RootEntry {
  int id = IdGenerator::INVALID_ID;
  std::string table;
  static constexpr auto Fields() {
    return std::make_tuple(Field("id", &RootEntry::id), Field("table", &RootEntry::table));
  }
};

using Factory = std::function<std::shared_ptr<const AssetTable>(const std::string& text)>;

// Fixes the row type at compile time through the table's RecordType_t, then hides it behind a
// common signature so that tables of different classes fit in one map.
template <typename TTable>
Factory Make() {
  return [](const std::string& text) -> std::shared_ptr<const AssetTable> {
    using Row = typename TTable::RecordType_t;
    auto file = JsonSerializer::Deserialize<TableFile<Row>>(text);
    std::vector<std::shared_ptr<const Row>> rows;
    rows.reserve(file.records.size());
    for (Row& row : file.records) {
      // Each row gets its own shared, const object. Moving is fine because the parsed file is
      // local and is dropped when the factory returns.
      rows.push_back(std::make_shared<const Row>(std::move(row)));
    }
    return std::make_shared<const TTable>(std::move(rows));
  };
}

// The key must equal the asset's "type" text exactly, including case. A new table class needs a
// line here, or Build reports its assets as an unknown type.
const std::map<std::string, Factory, std::less<>>& Factories() {
  static const std::map<std::string, Factory, std::less<>> factories{
      {"RatingTable", Make<RatingTable>()},
      {"EventComboTable", Make<EventComboTable>()},
      {"AIConfigTable", Make<AIConfigTable>()},
      {"AnimationFragmentsTable", Make<AnimationFragmentsTable>()},
      {"BreakAnnouncementTable", Make<BreakAnnouncementTable>()},
      {"BuffDataTable", Make<BuffDataTable>()},
      {"CharacterAttributeMultipliersTable", Make<CharacterAttributeMultipliersTable>()},
      {"DancingMoveInfoTable", Make<DancingMoveInfoTable>()},
      {"EventFeedbacksTable", Make<EventFeedbacksTable>()},
      {"EventMarkersTable", Make<EventMarkersTable>()},
      {"EventResultsTable", Make<EventResultsTable>()},
      {"ImagesTable", Make<ImagesTable>()},
      {"MarkerEffectTable", Make<MarkerEffectTable>()},
      {"MarkerSpritesTable", Make<MarkerSpritesTable>()},
      {"ModeUnlockTable", Make<ModeUnlockTable>()},
      {"MusicTable", Make<MusicTable>()},
      {"QTETypeTable", Make<QTETypeTable>()},
      {"SlotsDesignTable", Make<SlotsDesignTable>()},
      {"SoundsTable", Make<SoundsTable>()},
      {"TapSoundTable", Make<TapSoundTable>()},
      {"TipImagesTable", Make<TipImagesTable>()},
      {"TipMessagesTable", Make<TipMessagesTable>()},
      {"TutorialTable", Make<TutorialTable>()},
      {"WardrobeTable", Make<WardrobeTable>()},
      {"MultiplayerLevelsTable", Make<MultiplayerLevelsTable>()},
  };
  return factories;
}

// A static inside a function is built on first use, so the order in which other statics start does
// not matter. The std::less<> comparator lets a string_view be looked up without making a string.
std::map<std::string, std::shared_ptr<const AssetTable>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<const AssetTable>, std::less<>> cache;
  return cache;
}

// Keys being loaded right now: a table that (through an option asset) names itself is refused.
std::set<std::string, std::less<>>& Loading() {
  static std::set<std::string, std::less<>> loading;
  return loading;
}

const bool registered = engine::StaticResets::Register("TableLoader", [] { TableLoader::Reset(); });

// Checks the asset step by step and logs the first thing that fails, so each null from here has
// its own error line.
std::shared_ptr<const AssetTable> Build(std::string_view key) {
  const auto asset = engine::Resources::Load(key);
  if (asset == nullptr) {
    engine::Debug::LogError("Table '" + std::string(key) + "' is missing");
    return nullptr;
  }
  if (asset->kind != engine::AssetKind::Json || !asset->json.is_object()) {
    engine::Debug::LogError("Table '" + std::string(key) + "' is not a JSON table");
    return nullptr;
  }
  const auto type = asset->json.find("type");
  if (type == asset->json.end() || !type->is_string()) {
    engine::Debug::LogError("Table '" + std::string(key) + "' names no table type");
    return nullptr;
  }
  const auto factory = Factories().find(type->get<std::string>());
  if (factory == Factories().end()) {
    engine::Debug::LogError("Table '" + std::string(key) + "' has an unknown type '" + type->get<std::string>() + "'");
    return nullptr;
  }
  try {
    // The factory parses the raw text anew into typed rows; the asset's ready JSON object served
    // only to find the type.
    auto table = factory->second(asset->text);
    // Runs before the table is returned, so a table whose validation throws a JsonException never
    // reaches the cache.
    table->Validate(key);
    return table;
  } catch (const Common::Serialization::JsonException& error) {
    engine::Debug::LogError("Table '" + std::string(key) + "' could not be read: " + error.what());
    return nullptr;
  }
}

} // namespace

// The order matters: a finished table is served first, then a key still in progress is refused,
// and only then does a build start. If building "A" leads back to LoadTable("A"), the inner call
// logs and gets null instead of recursing without end.
std::shared_ptr<const AssetTable> TableLoader::LoadTable(std::string_view key) {
  (void)registered;
  if (const auto cached = Cache().find(key); cached != Cache().end()) {
    return cached->second;
  }
  if (Loading().contains(key)) {
    engine::Debug::LogError("Table '" + std::string(key) + "' refers to itself");
    return nullptr;
  }
  Loading().emplace(key);
  auto table = Build(key);
  // Done after failed builds too, or the next request for this key would be taken for a
  // self-reference. It erases by iterator because the set's erase by key wants a std::string, not
  // a string_view.
  Loading().erase(Loading().find(key));
  if (table != nullptr) {
    // Only successes are kept, so asking again for a broken key tries the load and logs once more.
    Cache().emplace(std::string(key), table);
  }
  return table;
}

// A missing asset or one of the wrong shape gives null without a log line here; only a root that
// fails to parse is logged.
std::shared_ptr<const TablesDatabase> TableLoader::LoadDatabase(std::string_view key) {
  const auto asset = engine::Resources::Load(key);
  if (asset == nullptr) {
    return nullptr;
  }
  // An asset may already carry a built root table; it is returned as it is and the JSON path is
  // skipped.
  if (const auto* provided = asset->Get<std::shared_ptr<const TablesDatabase>>()) {
    return *provided;
  }
  if (asset->kind != engine::AssetKind::Json || !asset->json.is_object() || !asset->json.contains("records")) {
    return nullptr;
  }
  std::vector<RootEntry> entries;
  try {
    entries = JsonSerializer::Deserialize<TableFile<RootEntry>>(asset->text).records;
  } catch (const Common::Serialization::JsonException& error) {
    engine::Debug::LogError("'" + std::string(key) + "' could not be read: " + error.what());
    return nullptr;
  }
  std::vector<std::shared_ptr<const TableRecord>> rows;
  rows.reserve(entries.size());
  for (const RootEntry& entry : entries) {
    // A row is added even when its table is null, so ids and order match the file: three entries
    // with a broken second one give three rows, and lookups pass over the middle one.
    rows.push_back(
        std::make_shared<const TableRecord>(entry.id, entry.table.empty() ? nullptr : LoadTable(entry.table)));
  }
  return std::make_shared<const TablesDatabase>(std::move(rows));
}

// Drops only the loader's own hold on the tables; those still shared elsewhere live on, while
// later loads build new objects.
void TableLoader::Reset() {
  Cache().clear();
  Loading().clear();
}

} // namespace Quorin::TableDatabase::Core
