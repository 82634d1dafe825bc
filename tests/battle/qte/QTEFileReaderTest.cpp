/*
 * Feeds JSON texts to QTEFileReader::Read and checks the two outcomes it can have: a list of
 * events with out-of-range lives corrected, or an empty list with an error that is also logged.
 * The accepted and refused cases are written inline. The last test damages a real fixture file in
 * repeatable random ways and checks the events that still come through.
 */
#include "battle/qte/QTEFileReader.h"

#include "engine/core/Debug.h"
#include "engine/random/SeededRandom.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace Marivel {
namespace {

// A file that cannot be opened gives an empty string and no error here, which is why the fuzz test
// asserts that the text is not empty before cutting it.
std::string ReadFixture() {
  std::ifstream in(std::string(MARIVEL_SOURCE_DIR) + "/tests/battle/fixtures/QV_Title_Data/Tests/Level1.json");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(QTEFileReaderTest, ReadsEventsAndNormalisesLives) {
  // Lives of 0 and -3 are both raised to 1, while 2 is kept. The second event also gives its type
  // as the number 3, which has to read as Swipe just as a name would.
  const auto result = QTEFileReader::Read(
      R"({"Events":[{"EventType":"Tap","SpawnDelay":1,"Lives":0},{"EventType":3,"SpawnDelay":2,"Lives":-3},)"
      R"({"EventType":"Hold","SpawnDelay":3,"Lives":2,"Score":50}]})",
      "inline");
  ASSERT_TRUE(result.Ok()) << result.Error;
  ASSERT_EQ(result.Events.size(), 3u);
  EXPECT_EQ(result.Events[0]->Lives(), 1);
  EXPECT_EQ(result.Events[1]->Lives(), 1);
  EXPECT_EQ(result.Events[1]->EventType(), EventTypes::Swipe);
  EXPECT_EQ(result.Events[2]->Lives(), 2);
  EXPECT_EQ(result.Events[2]->Score(), 50.0f);
}

TEST(QTEFileReaderTest, EmptyEventsIsAnEmptyList) {
  // An empty array is a valid file, unlike an Events value that is not an array, which is refused
  // further down.
  const auto result = QTEFileReader::Read(R"({"Events":[]})", "empty");
  EXPECT_TRUE(result.Ok());
  EXPECT_TRUE(result.Events.empty());
}

TEST(QTEFileReaderTest, RefusesBadFilesWithALogLine) {
  // Balanced brackets 200 levels deep are well-formed JSON, so the refusal has to come from the
  // nesting and not from a syntax error.
  const std::string deep = std::string(200, '[') + std::string(200, ']');
  // The reason is a fragment that the error must contain. 1e39 is beyond the largest float, about
  // 3.4e38, whereas a score of 3e38 still fits in one and is refused all the same. In the case
  // with scores 100 and -1 the message names event 1, because events are counted from zero.
  const struct {
    std::string text;
    std::string reason;
  } cases[] = {
      {R"({"Events":[{"EventType":"Tap","SpawnDelay":1})", "parse"},
      {R"({"Events":[{"EventType":"Jump","SpawnDelay":1}]})", "Jump"},
      {R"({"Events":[{"EventType":9,"SpawnDelay":1}]})", "unknown event type 9"},
      {R"({"Events":[{"EventType":"Tap","SpawnDelay":-1}]})", "SpawnDelay"},
      {R"({"Events":[{"EventType":"Tap","LifeTime":-0.5}]})", "LifeTime"},
      {R"({"Events":[{"EventType":"Tap","SpawnDelay":1e39}]})", "SpawnDelay"},
      {R"({"Events":[{"EventType":"Tap","Lives":1000000}]})", "Lives"},
      // Scores that overflow the total or earn a letter by losing points.
      {R"({"Events":[{"EventType":"Tap","Score":3e38}]})", "Score"},
      {R"({"Events":[{"EventType":"Tap","Score":-1e30}]})", "Score"},
      {R"({"Events":[{"EventType":"Tap","Score":100},{"EventType":"Hold","Score":-1}]})", "event 1: Score"},
      {R"({"Events":[null]})", "null"},
      {R"({"Events":{}})", "no Events array"},
      {R"([1,2])", "root"},
      {R"({"Events":[{"EventType":"Tap","linkedEvent":)" + deep + "}]}", "nested"},
  };
  for (const auto& c : cases) {
    // A new capture for each case keeps the count at exactly one error line per refused file.
    engine::LogCapture capture;
    const auto result = QTEFileReader::Read(c.text, "bad.json");
    EXPECT_FALSE(result.Ok()) << c.text;
    EXPECT_TRUE(result.Events.empty());
    ASSERT_EQ(capture.Count(engine::LogLevel::Error), 1) << c.text;
    EXPECT_EQ(capture.Entries().back().text, "QTE file bad.json refused: " + result.Error);
    EXPECT_NE(result.Error.find(c.reason), std::string::npos) << result.Error;
  }
}

// Random bytes, random cuts and random byte flips of a real file never crash the reader, and a
// file it accepts only holds events it would dispatch.
TEST(QTEFileReaderTest, FuzzedFilesNeverCrash) {
  const std::string real = ReadFixture();
  ASSERT_FALSE(real.empty());
  // The fixed seed makes each run produce the same 300 texts, so a failure can be repeated.
  engine::SeededRandom random(1234);
  engine::LogCapture capture;
  for (int i = 0; i < 300; ++i) {
    std::string text;
    // The three kinds of damage take turns, 100 rounds each: a cut-off file, a file with four
    // overwritten characters, and a short text made from JSON characters.
    switch (i % 3) {
    case 0: text = real.substr(0, static_cast<std::size_t>(random.Next(0, static_cast<int>(real.size())))); break;
    case 1: {
      text = real;
      // The length stays the same, and two of the four writes may hit the same position.
      for (int flips = 0; flips < 4; ++flips) {
        text[static_cast<std::size_t>(random.Next(0, static_cast<int>(text.size())))] =
            "{}[]\",:0-9eE.tn"[random.Next(0, 16)];
      }
      break;
    }
    default:
      // The count can be 0, which also tries the empty text.
      for (int n = random.Next(0, 64); n > 0; --n) {
        text.push_back("{}[]\",:0-9eE.tnEvents"[random.Next(0, 22)]);
      }
    }
    const auto result = QTEFileReader::Read(text, "fuzz");
    // A refused text has no events, so the loop then checks nothing and the round only proves that
    // Read returned.
    for (const auto& e : result.Events) {
      EXPECT_GE(e->SpawnDelay(), 0.0f);
      EXPECT_GE(e->Lives(), 1);
    }
  }
}

} // namespace
} // namespace Marivel
