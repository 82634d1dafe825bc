// The quick read of plain QTE files must give exactly what the general JSON reading gives, and
// hand every other text to the general reading.
#include "battle/qte/EventsPreset.h"
#include "battle/qte/QTEFileReader.h"
#include "foundation/serialization/JsonSerializer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <type_traits>

namespace Marivel {
namespace {

namespace fs = std::filesystem;
using Common::Serialization::JsonSerializer;

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

template <typename T>
bool Same(const T& a, const T& b) {
  if constexpr (std::is_same_v<T, float>) {
    return std::memcmp(&a, &b, sizeof a) == 0;
  } else if constexpr (std::is_same_v<T, std::shared_ptr<EventModel>>) {
    return (a == nullptr) == (b == nullptr);
  } else {
    return a == b;
  }
}

void ExpectSameAsGeneralReading(const std::string& text, const std::string& name) {
  const auto scanned = QTEFileReader::ScanPlainFile(text);
  ASSERT_TRUE(scanned.has_value()) << name << " was not read quickly";
  const auto general = JsonSerializer::Deserialize<EventsPreset>(text);
  ASSERT_EQ(scanned->size(), general.Events.size()) << name;
  for (std::size_t i = 0; i < scanned->size(); ++i) {
    const bool same = std::apply(
        [&](const auto&... fields) {
          return (Same((*scanned)[i].get()->*(fields.member), general.Events[i].get()->*(fields.member)) && ...);
        },
        EventModel::Fields());
    EXPECT_TRUE(same) << name << " event " << i;
  }
}

TEST(QTEFileReaderScan, EveryShippedFileReadsQuicklyToTheSameEvents) {
  int files = 0;
  for (const char* folder : {"content/QV_Title_Data/QTE/Levels", "content/QV_Title_Data_dev/QTE/Levels"}) {
    for (const auto& entry : fs::directory_iterator(fs::path(MARIVEL_SOURCE_DIR) / folder)) {
      ExpectSameAsGeneralReading(ReadFile(entry.path()), entry.path().filename().string());
      ++files;
    }
  }
  EXPECT_GT(files, 0);
  // Whole numbers in float fields, negative zero, exponents, nulls, a key twice (the last counts).
  ExpectSameAsGeneralReading(R"({"Events":[{"EventType":"Hold","SpawnDelay":3,"Angle":-0.0,"Score":1.5e2,)"
                             R"("GoalTime":0,"EventName":null,"linkedEvent":null,"Lives":2,"Lives":3}, {}]} )",
                             "inline");
}

TEST(QTEFileReaderScan, AnyOtherTextGoesToTheGeneralReading) {
  const char* const others[] = {
      R"({"Events":[{"EventName":"Ta\u0070"}]})",            // escapes
      "{\"Events\":[{\"EventName\":\"T\xc3\xa4p\"}]}",       // beyond ASCII
      R"({"Events":[{"Colour":1}]})",                        // a key events do not have
      R"({"Events":[{"linkedEvent":{"EventType":"Tap"}}]})", // a linked event written out
      R"({"Events":[{"Lives":2.0}]})",                       // a whole number written with a point
      R"({"Events":[{"EventType":3}]})",                     // a type by number
      R"({"Events":[{"SpawnDelay":01}]})",                   // not JSON
      R"({"Events":[{"SpawnDelay":1e39}]})",                 // past a float
      R"({"Events":[{"$content":{}}]})",                     // the old wrapper
      R"({"Events":[null]})",
      R"({"Events":[]} x)",
      "\xef\xbb\xbf{\"Events\":[]}", // a byte order mark
      R"({"Other":1,"Events":[]})",
      R"({"Events":[{"EventType":"Tap"})",
  };
  for (const char* text : others) {
    EXPECT_FALSE(QTEFileReader::ScanPlainFile(text).has_value()) << text;
  }
  // The general reading still words the refusals and reads what it always read.
  EXPECT_EQ(QTEFileReader::Read(R"({"Events":[{"EventType":3,"Lives":2.0}]})", "general").Events.size(), 1u);
  EXPECT_NE(QTEFileReader::Read(R"({"Events":[{"SpawnDelay":1e39}]})", "general").Error.find("SpawnDelay"),
            std::string::npos);
}

} // namespace
} // namespace Marivel
