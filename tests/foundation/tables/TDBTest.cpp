/*
 * Checks the table database both on small root tables made in memory and on the shipped data. The
 * made ones are served through an asset provider under the resource name the database loads. A
 * test that replaces the source does so before its first call to TDB::RuntimeInstance, because the
 * loaded database is kept and answers later calls. The tests on shipped data hold the rules its
 * readers rely on, such as rising thresholds, chances that sum to one and names that resolve.
 */
#include "foundation/tables/TDB.h"

#include "engine/assets/AssetProviders.h"
#include "engine/assets/AssetRoot.h"
#include "engine/core/Debug.h"
#include "foundation/tables/AIConfigRecord.h"
#include "foundation/tables/CharacterAttributeMultipliersTable.h"
#include "foundation/tables/EventComboRecord.h"
#include "foundation/tables/EventResultsRecord.h"
#include "foundation/tables/MarkerSpritesRecord.h"
#include "foundation/tables/ModeUnlockTable.h"
#include "foundation/tables/MusicRecord.h"
#include "foundation/tables/RatingRecord.h"
#include "foundation/tables/RatingTable.h"
#include "foundation/tables/SoundRecord.h"
#include "foundation/tables/TapSoundRecord.h"
#include "foundation/tables/TutorialRecord.h"
#include "foundation/tables/EventMarkersTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

using namespace Quorin::TableDatabase::Core;
using namespace Marivel;
using namespace Marivel::Data::TableDatabase::Records;
using namespace Marivel::Data::TableDatabase::Tables;

namespace {

std::shared_ptr<const RatingRecord> Rating(int id, RatingLetters letter) {
  auto row = std::make_shared<RatingRecord>();
  row->id = id;
  row->ratingLetter = letter;
  return row;
}

// Serves a root table made in the test as the resource "TablesDatabase".
void ProvideDatabase(std::vector<std::shared_ptr<const AssetTable>> tables) {
  std::vector<std::shared_ptr<const TableRecord>> entries;
  int id = 0;
  for (auto& table : tables) {
    // Ids follow the position in the argument, and a null table still gets an entry: {first,
    // nullptr, second} becomes entries 0, 1 and 2.
    entries.push_back(std::make_shared<const TableRecord>(id++, std::move(table)));
  }
  auto database = std::make_shared<const TablesDatabase>(std::move(entries));
  engine::AssetProviders::Register(
      "test database", engine::AssetProvider{[database](std::string_view key) -> std::shared_ptr<const engine::Asset> {
                                               // The provider answers for this one key; null means
                                               // it has no asset of that name.
                                               if (key != "TablesDatabase") {
                                                 return nullptr;
                                               }
                                               // Each request gets a new asset around the same
                                               // database, so the tables keep their identity and
                                               // the tests can compare pointers. The captured
                                               // shared pointer keeps the database alive as long as
                                               // the provider.
                                               auto asset = std::make_shared<engine::Asset>();
                                               asset->kind = engine::AssetKind::Object;
                                               asset->payload = database;
                                               return asset;
                                             },
                                             nullptr});
}

} // namespace

TEST(TDB, TheLastTableOfARowTypeWinsAndGetTableDirectlyTakesTheFirst) {
  // Both tables hold a row with id 0, so the letter, C or S, tells which table answered.
  auto first = std::make_shared<const RatingTable>(
      std::vector<std::shared_ptr<const RatingRecord>>{Rating(0, RatingLetters::C)});
  auto second = std::make_shared<const RatingTable>(
      std::vector<std::shared_ptr<const RatingRecord>>{Rating(0, RatingLetters::S)});
  // The null entry in the middle must be passed over without hiding the table behind it.
  ProvideDatabase({first, nullptr, second});

  auto& database = TDB::RuntimeInstance();
  // The search by row type ends at the second table, the search by table class at the first.
  // GetRecord agrees with the search by row type and therefore returns S.
  EXPECT_EQ(database.GetTable<RatingRecord>().get(), second.get());
  EXPECT_EQ(database.GetTableDirectly<RatingTable>().get(), first.get());
  EXPECT_EQ(database.GetRecord<RatingRecord>(0)->RatingLetter(), RatingLetters::S);
  EXPECT_EQ(database.GetRecord<RatingRecord>(7), nullptr);
  EXPECT_EQ(database.GetTable<SoundRecord>(), nullptr);
  // A row asked of a type that has no table gives null, just as an unknown id in an existing table
  // does.
  EXPECT_EQ(database.GetRecord<SoundRecord>(0), nullptr);
  EXPECT_EQ(database.GetTableDirectly<ModeUnlockTable>(), nullptr);
}

TEST(TDB, ARowWhoseIdWasNeverSetIsFoundByMinusOne) {
  // The id keeps its default here, which the lookup below expects to equal INVALID_ID.
  auto unset = std::make_shared<RatingRecord>();
  unset->ratingLetter = RatingLetters::A;
  ProvideDatabase({std::make_shared<const RatingTable>(
      std::vector<std::shared_ptr<const RatingRecord>>{Rating(3, RatingLetters::B), unset})});
  auto row = TDB::RuntimeInstance().GetRecord<RatingRecord>(IdGenerator::INVALID_ID);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->RatingLetter(), RatingLetters::A);
}

TEST(TDB, AMissingResourceIsLoggedOnceAndTheSameEmptyDatabaseAnswersFromThenOn) {
  // An asset root with nothing in it makes the load fail. Creating the directory is no error if an
  // earlier run left it there.
  const auto empty = std::filesystem::temp_directory_path() / "marivel-tdb-missing";
  std::filesystem::create_directories(empty);
  engine::AssetRoot::Set(empty);
  // The capture has to begin before the first RuntimeInstance call, which is the one that logs the
  // failure.
  engine::LogCapture log;

  IRuntimeTableDatabase* first = &TDB::RuntimeInstance();
  IRuntimeTableDatabase* second = &TDB::RuntimeInstance();
  EXPECT_EQ(first, second);
  EXPECT_EQ(first->GetTable<RatingRecord>(), nullptr);
  EXPECT_EQ(first->GetRecord<RatingRecord>(0), nullptr);
  EXPECT_EQ(first->GetTableDirectly<RatingTable>(), nullptr);
  int errors = 0;
  for (const auto& entry : log.Entries()) {
    // Only the exact text is counted, so other messages about the missing file would not disturb
    // the result.
    errors += entry.text == "RuntimeTableDatabase: invalid value of Tables Database" ? 1 : 0;
  }
  EXPECT_EQ(errors, 1);
}

// The shipped database: every table its readers need, with data they can rely on.
TEST(TDB, TheShippedDatabaseHoldsEveryTableItsReadersNeed) {
  // Capturing starts before the database is fetched, so errors and warnings raised while loading
  // are counted too.
  engine::LogCapture log;
  auto& database = TDB::RuntimeInstance();
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);

  auto ratings = database.GetTable<RatingRecord>();
  ASSERT_NE(ratings, nullptr);
  std::set<RatingLetters> letters;
  for (const auto& row : ratings->Records()) {
    letters.insert(row->RatingLetter());
  }
  // Comparing whole sets fails on a missing letter as well as on one outside these four; repeated
  // letters are not noticed.
  EXPECT_EQ(letters, (std::set<RatingLetters>{RatingLetters::C, RatingLetters::B, RatingLetters::A, RatingLetters::S}));

  auto combos = database.GetTable<EventComboRecord>();
  ASSERT_NE(combos, nullptr);
  ASSERT_FALSE(combos->Records().empty());
  EXPECT_EQ(combos->Records().front()->ComboLevel(), 0);
  EXPECT_EQ(combos->Records().front()->ComboMultiplier(), 1.0f);
  // Combo levels must rise strictly from the 0 of the first row. From the second row on, the
  // particles index equals the row's position, so inserting or moving a row means renumbering
  // those after it.
  for (std::size_t i = 1; i < combos->Records().size(); ++i) {
    EXPECT_LT(combos->Records()[i - 1]->ComboLevel(), combos->Records()[i]->ComboLevel());
    EXPECT_EQ(combos->Records()[i]->ParticlesIndex(), static_cast<int>(i));
  }

  auto tutorial = database.GetRecord<TutorialRecord>(5);
  ASSERT_NE(tutorial, nullptr);
  EXPECT_EQ(tutorial->Message(), "TUTORIAL_5");
  EXPECT_EQ(tutorial->RequiredTutorialsIds(), std::vector<int>{4});
  EXPECT_EQ(tutorial->CursorScale().x, 1.0f);

  auto modes = database.GetTableDirectly<ModeUnlockTable>();
  ASSERT_NE(modes, nullptr);
  for (GameMode mode : {GameMode::Story, GameMode::DanceValley, GameMode::Multiplayer}) {
    EXPECT_NE(modes->GetRecord(mode), nullptr) << Common::EnumName(mode);
  }
  ASSERT_NE(database.GetTableDirectly<CharacterAttributeMultipliersTable>(), nullptr);
  ASSERT_NE(database.GetRecord<TapSoundRecord>(0), nullptr);

  auto sprites = database.GetTable<MarkerSpritesRecord>();
  ASSERT_NE(sprites, nullptr);
  const auto& waterfall = sprites->Records().front()->WaterfallSprites();
  ASSERT_FALSE(waterfall.empty());
  ASSERT_NE(waterfall.front().Table(), nullptr);
  // The icon is reached through a second table that the sprite entry refers to. Pointers on the
  // way are asserted, because a plain EXPECT would let the test go on and follow a null.
  const auto* tapIcon =
      waterfall.front().Table()->Records().front()->GetMarkerData(QTEType::Waterfall, EventTypes::Tap);
  ASSERT_NE(tapIcon, nullptr);
  EXPECT_FALSE(tapIcon->Icon().empty());
}

TEST(TDB, ShippedRatingWindowsRiseToPerfectAtOneForEveryFamily) {
  auto results = TDB::RuntimeInstance().GetTable<EventResultsRecord>();
  ASSERT_NE(results, nullptr);
  std::set<QTEType> families;
  for (const auto& row : results->Records()) {
    families.insert(row->QTEType());
    const auto& windows = row->QTETypeResultsRecords();
    // The size is asserted first, since front and back need a window to exist.
    ASSERT_EQ(windows.size(), 5u);
    EXPECT_EQ(windows.front().Rating(), EventRating::Miss);
    EXPECT_EQ(windows.front().Range(), 0.0f);
    for (std::size_t i = 1; i < windows.size(); ++i) {
      // A window's position equals its rating's enum value, from Miss at 0 to the best at 4. Range
      // and multiplier both rise strictly and reach 1 in the last window, so no two windows share
      // a limit.
      EXPECT_EQ(static_cast<int>(windows[i].Rating()), static_cast<int>(i));
      EXPECT_LT(windows[i - 1].Range(), windows[i].Range());
      EXPECT_LT(windows[i - 1].Multiplier(), windows[i].Multiplier());
    }
    EXPECT_EQ(windows.back().Range(), 1.0f);
    EXPECT_EQ(windows.back().Multiplier(), 1.0f);
  }
  EXPECT_EQ(families, (std::set<QTEType>{QTEType::Bubble, QTEType::Waterfall, QTEType::Reflect}));
}

TEST(TDB, ShippedBotChancesAddUpToExactlyOneForEveryDifficulty) {
  auto ai = TDB::RuntimeInstance().GetTable<AIConfigRecord>();
  ASSERT_NE(ai, nullptr);
  std::set<BotDifficultyLevel> levels;
  for (const auto& row : ai->Records()) {
    levels.insert(row->Level());
    std::set<EventRating> ratings;
    float sum = 0.0f;
    for (const auto& chance : row->Chances()) {
      ratings.insert(chance.rating);
      sum += chance.chance;
    }
    // The comparison is exact, so the chances must add up to 1 in float arithmetic and in row
    // order. Rounding can spoil that: adding 0.1f ten times gives slightly more than 1.
    EXPECT_EQ(sum, 1.0f) << Common::EnumName(row->Level());
    // Five different ratings are needed, so a repeated one cannot stand in for one left out.
    EXPECT_EQ(ratings.size(), 5u);
  }
  EXPECT_EQ(levels.size(), 10u);
}

TEST(TDB, ShippedSoundsAndMusicHaveTheirClips) {
  auto& database = TDB::RuntimeInstance();
  auto sounds = database.GetTable<SoundRecord>();
  ASSERT_NE(sounds, nullptr);
  // Names are collected while the clips are checked, then serve to resolve the references from the
  // tap sounds further down.
  std::set<std::string> names;
  for (const auto& row : sounds->Records()) {
    ASSERT_NE(row->SoundEffect(), nullptr) << row->SoundEffectName();
    EXPECT_EQ(row->SoundEffect()->Name(), row->SoundEffectName());
    EXPECT_GT(row->SoundEffect()->Length(), 0.0f);
    names.insert(row->SoundEffectName());
  }
  // Names are matched exactly, including case, so "Click01" and "click1" are separate sounds.
  for (const char* name : {"Click01", "Click03_exit", "Combo_pop_up", "Enter_Sound", "Info_pop_up", "Phase_pop_up",
                           "click1", "click2", "click3", "Win_applause", "Lose_applause", "Tap", "Hold", "Double",
                           "Swipe", "Swipe_Continuous", "Hold_Continuous", "Miss"}) {
    EXPECT_TRUE(names.contains(name)) << name;
  }
  // Tap sounds refer to effects by name and not by id, so renaming a sound row breaks the pair
  // that uses it.
  for (const auto& row : database.GetTable<TapSoundRecord>()->Records()) {
    for (const auto& pair : row->SoundPairs()) {
      EXPECT_TRUE(names.contains(pair.soundEffectName)) << pair.soundEffectName;
    }
  }

  auto music = database.GetTable<MusicRecord>();
  ASSERT_NE(music, nullptr);
  std::set<std::string> tracks;
  for (const auto& row : music->Records()) {
    ASSERT_NE(row->Clip(), nullptr) << row->MusicName();
    EXPECT_FALSE(row->DisplayName().empty());
    tracks.insert(row->MusicName());
  }
  // These two tracks must exist under exactly these names; other tracks may come and go as long as
  // they have a clip and a display name.
  EXPECT_TRUE(tracks.contains("Driven_To_Success_for_Main_Menu"));
  EXPECT_TRUE(tracks.contains("Teamwork_for_Multiplayer"));
}
