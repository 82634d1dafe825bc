/*
 * Checks lookup by id and stepping to the following row on a small rating table, then the JSON
 * text a single row produces.
 */
#include "foundation/tables/BaseTable.h"

#include "foundation/tables/RatingRecord.h"
#include "foundation/tables/RatingTable.h"

#include <gtest/gtest.h>

using namespace Quorin::TableDatabase::Core;
using namespace Marivel::Data::TableDatabase::Records;
using namespace Marivel::Data::TableDatabase::Tables;

namespace {

std::shared_ptr<const RatingRecord> Row(int id, Marivel::RatingLetters letter) {
  auto row = std::make_shared<RatingRecord>();
  row->id = id;
  row->ratingLetter = letter;
  return row;
}

} // namespace

TEST(BaseTable, GetRecordTakesTheFirstRowOfAnIdAndNextRecordTheRowAfterIt) {
  using Marivel::RatingLetters;
  const RatingTable table(
      {Row(1, RatingLetters::C), Row(2, RatingLetters::B), Row(2, RatingLetters::A), Row(3, RatingLetters::S)});
  EXPECT_EQ(table.RecordType(), std::type_index(typeid(RatingRecord)));
  EXPECT_EQ(table.GetRecord(2)->RatingLetter(), RatingLetters::B);
  EXPECT_EQ(table.NextRecord(1)->RatingLetter(), RatingLetters::B);
  // Stepping goes by position from the first row of the id, so 2 leads to the second row with id 2
  // and not to id 3. Repeating the call with the id of the row found would return that same row
  // again.
  EXPECT_EQ(table.NextRecord(2)->RatingLetter(), RatingLetters::A);
  // Null stands both for the end of the table and for an unknown id.
  EXPECT_EQ(table.NextRecord(3), nullptr);
  EXPECT_EQ(table.NextRecord(9), nullptr);
  EXPECT_EQ(table.GetRecord(9), nullptr);
  EXPECT_EQ(RatingTable().Records().size(), 0u);
}

TEST(BaseTable, ARowSerializesItsWholeSelfAsCustomData) {
  auto row = Row(7, Marivel::RatingLetters::A);
  // The text is compared whole, so key order counts; the enum is written by name and the unset
  // sprite as an empty string.
  EXPECT_EQ(row->GetCustomDataForPlayFab(), R"({"id":7,"ratingLetter":"A","ratingSprite":""})");
}
