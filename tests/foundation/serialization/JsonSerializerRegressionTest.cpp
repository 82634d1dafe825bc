// Inputs found by fuzzing the game's readers of outside JSON (fuzz/), kept so the faults stay fixed.
#include "foundation/serialization/JsonSerializer.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace JsonSerializerRegressionTypes {

// A record that can hold itself, as a QTE event holds its linked event.
struct Node {
  int Id = 0;
  std::shared_ptr<Node> Next;
  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("Id", &Node::Id), Field("Next", &Node::Next));
  }
};

} // namespace JsonSerializerRegressionTypes

namespace {

using Common::Serialization::Json;
using Common::Serialization::JsonException;
using Common::Serialization::JsonSerializer;
using JsonSerializerRegressionTypes::Node;

std::string Repeat(const std::string& part, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) {
    text += part;
  }
  return text;
}

std::string NestedArrays(int depth) { return Repeat("[", depth) + Repeat("]", depth); }

// `depth` levels of Node objects, each in the Next of the one before.
std::string NodeChain(int depth) {
  return Repeat("{\"Id\":1,\"Next\":", depth - 1) + "{\"Id\":1}" + Repeat("}", depth - 1);
}

// Deeply nested text used to exhaust the stack: a wrong value was quoted into the error text by a
// recursive print, and a self-holding record recursed once per level. Both now stop at parsing.
TEST(JsonSerializerRegression, DeepNestingIsRefusedBeforeAnythingRecursesOverIt) {
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {
      {"arrays where an integer belongs", "{\"Id\":" + NestedArrays(200000) + "}"},
      {"objects where an integer belongs", "{\"Id\":" + Repeat("{\"a\":", 200000) + "1" + Repeat("}", 200000) + "}"},
      {"a record holding itself", NodeChain(100000)},
      {"one level past the limit", "{\"Id\":" + NestedArrays(JsonSerializer::MaxDepth) + "}"},
  };
  for (const auto& c : cases) {
    try {
      (void)JsonSerializer::Deserialize<Node>(c.text);
      ADD_FAILURE() << c.name << ": read without complaint";
    } catch (const JsonException& error) {
      EXPECT_NE(std::string(error.what()).find("nested deeper than 128 levels"), std::string::npos)
          << c.name << ": " << error.what();
    }
  }
}

TEST(JsonSerializerRegression, NestingUpToTheLimitStillReads) {
  const Node chain = JsonSerializer::Deserialize<Node>(NodeChain(JsonSerializer::MaxDepth));
  int depth = 1;
  for (const Node* node = &chain; node->Next != nullptr; node = node->Next.get()) {
    ++depth;
  }
  EXPECT_EQ(depth, JsonSerializer::MaxDepth);
  EXPECT_EQ(JsonSerializer::Parse(NestedArrays(JsonSerializer::MaxDepth)).dump().size(), 2u * JsonSerializer::MaxDepth);
  // Brackets inside text are characters, not nesting; neither are escaped quotes.
  const auto text = JsonSerializer::Deserialize<std::vector<std::string>>("[\"" + Repeat("[{\\\"", 500) + "\"]");
  ASSERT_EQ(text.size(), 1u);
  EXPECT_EQ(text[0], Repeat("[{\"", 500));
}

} // namespace
