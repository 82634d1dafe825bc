/*
 * Loads JSON table files from disk and checks both the typed result and the messages logged for
 * bad input. The fixture points the asset root at an empty temporary folder. A test writes its
 * files there and then loads them by key with the loader, or through the runtime database, which
 * reads TablesDatabase.json. Log captures start after the files are written and before the load,
 * so the counted messages belong to the load.
 */
#include "foundation/tables/TableLoader.h"

#include "engine/assets/AssetRoot.h"
#include "engine/core/Debug.h"
#include "foundation/tables/CharacterAttributeMultipliersTable.h"
#include "foundation/tables/RatingRecord.h"
#include "foundation/tables/SoundRecord.h"
#include "foundation/tables/TDB.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using namespace Quorin::TableDatabase::Core;
using namespace Marivel::Data::TableDatabase::Records;
using namespace Marivel::Data::TableDatabase::Tables;

namespace {

class TableLoaderTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The folder carries the name of the running test, so two tests do not see each other's files.
    root = std::filesystem::temp_directory_path() /
           ("marivel-tables-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A run that stopped before TearDown can leave its folder behind. Removing a folder that does
    // not exist is not an error.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Tables");
    engine::AssetRoot::Set(root);
  }
  void TearDown() override { std::filesystem::remove_all(root); }

  // The temporary stream closes at the end of the statement, so the text is on disk before a load
  // reads it. The folder part of the path must exist already, because a stream does not create
  // folders and fails silently here.
  void Write(const std::string& path, const std::string& text) { std::ofstream(root / path) << text; }

  std::filesystem::path root;
};

} // namespace

TEST_F(TableLoaderTest, BrokenTablesAreLoggedAndTheirEntriesPassedOver) {
  Write("Tables/Good.json",
        R"({"type":"RatingTable","records":[{"id":4,"ratingLetter":"A","ratingSprite":"Ratings/A"}]})");
  Write("Tables/Unknown.json", R"({"type":"NoSuchTable","records":[]})");
  // The row has no id, which makes it the bad row of this test.
  Write("Tables/BadRow.json", R"({"type":"RatingTable","records":[{"ratingLetter":"Z"}]})");
  Write("Tables/NotJson.json", "{ records");
  // Table keys are paths without ".json". No file is written for entry 4, which gives the missing
  // case.
  Write("TablesDatabase.json", R"({"records":[{"id":0,"table":"Tables/Good"},{"id":1,"table":"Tables/Unknown"},
    {"id":2,"table":"Tables/BadRow"},{"id":3,"table":"Tables/NotJson"},{"id":4,"table":"Tables/Missing"}]})");
  engine::LogCapture log;

  auto& database = TDB::RuntimeInstance();
  // This 4 is the record id inside Good.json. It has nothing to do with entry 4 of the database
  // file, whose table is missing.
  auto rating = database.GetRecord<RatingRecord>(4);
  ASSERT_NE(rating, nullptr);
  EXPECT_EQ(rating->RatingSprite(), "Ratings/A");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Table 'Tables/Unknown' has an unknown type 'NoSuchTable'"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Table 'Tables/Missing' is missing"));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 5); // unknown, bad row, not JSON (two lines), missing
}

TEST_F(TableLoaderTest, AZeroDivisorIsLoggedAtLoadAndScoresAsOne) {
  Write("Tables/Multipliers.json", R"({"type":"CharacterAttributeMultipliersTable","records":[
    {"id":0,"type":"Tap","divisor":0},{"id":1,"type":"Hold","divisor":2}]})");
  engine::LogCapture log;
  auto table =
      std::dynamic_pointer_cast<const CharacterAttributeMultipliersTable>(TableLoader::LoadTable("Tables/Multipliers"));
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  // A divisor of 0 gives 1 for an input of 30, not 30 / 1 = 30. The valid row divides without
  // rounding: 5 / 2 = 2.5.
  EXPECT_EQ(table->GetRecord(0)->GetMultiplier(30), 1.0f);
  EXPECT_EQ(table->GetRecord(1)->GetMultiplier(5), 2.5f);
  for (int level : {0, 1, 1000}) {
    EXPECT_EQ(table->GetPower(level), 1.0f);
  }
}

TEST_F(TableLoaderTest, AClipThatIsNotShippedKeepsItsKeyWithoutAClip) {
  Write("Tables/Sounds.json",
        R"({"type":"SoundsTable","records":[{"soundEffectName":"Ghost","soundEffect":"Sounds/Ghost"}]})");
  engine::LogCapture log;
  auto table = std::dynamic_pointer_cast<const ITable<SoundRecord>>(TableLoader::LoadTable("Tables/Sounds"));
  ASSERT_NE(table, nullptr);
  const auto& row = table->Records().front();
  EXPECT_EQ(row->soundEffect.key, "Sounds/Ghost");
  EXPECT_EQ(row->SoundEffect(), nullptr);
  // The row gives no volume, so this is the value used when the field is left out.
  EXPECT_EQ(row->Volume(), 1.0f);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "AudioClipAssets: no audio clip for 'Sounds/Ghost'"));
}

TEST_F(TableLoaderTest, ATableIsLoadedOncePerKeyAndShared) {
  Write("Tables/Ratings.json", R"({"type":"RatingTable","records":[]})");
  // Pointers are compared, not contents: two separately loaded but equal tables would fail here.
  EXPECT_EQ(TableLoader::LoadTable("Tables/Ratings"), TableLoader::LoadTable("Tables/Ratings"));
}
