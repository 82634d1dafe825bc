#include "backend/records/TimedRewardResultJson.h"
#include "foundation/serialization/JsonSerializer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

using Common::Serialization::JsonSerializer;
using TimedRewardResult = Marivel::Assets::InternalAssets::Scripts::TimedRewards::TryGetTimedRewardResult;

// Answers the fuzzer found; each must be refused as unreadable, never crash the reader.
TEST(ResultRecordsRegression, AnswersFromTheFuzzerAreRefused) {
  std::ifstream file(std::string(MARIVEL_SOURCE_DIR) + "/tests/fixtures/fuzz/result-record-year-4052.bin",
                     std::ios::binary);
  ASSERT_TRUE(file.good());
  const std::string input((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(input.empty());
  // The first byte picks the record in the fuzz target; the rest is the answer's text.
  const std::string answer = input.substr(1);
  EXPECT_ANY_THROW((void)JsonSerializer::Deserialize<TimedRewardResult>(answer));
}

} // namespace
