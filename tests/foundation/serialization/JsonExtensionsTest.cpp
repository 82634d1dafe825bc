/*
 * Reads typed values out of string maps and plain JSON text with TryDeserialize, and pins down
 * what each form does with a found, a missing and an unreadable entry. A missing key gives the
 * caller's default or the type's own, while text that is present but does not fit throws. The map
 * of user data is constant and shared by the tests.
 */
#include "foundation/serialization/JsonExtensions.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using Common::Serialization::JsonException;
using Common::Serialization::JsonExtensions;

// Shaped like a backend user-data entry: the JSON text is in Value.
struct UserDataRecord {
  std::string Value;
};

struct Progress {
  int Done = 0;
  static constexpr auto Fields() { return std::make_tuple(Common::Serialization::Field("Done", &Progress::Done)); }
};

// "Bad" is present but holds a lone brace, so it separates a failed read from a missing key.
const std::map<std::string, UserDataRecord> userData = {
    {"TutorialModeFinished", {"true"}}, {"Level", {"12"}}, {"QuestsProgressData", {R"({"Done":3})"}}, {"Bad", {"{"}}};

TEST(JsonExtensionsTest, UserDataWithDefaultAndCallback) {
  std::vector<int> received;
  EXPECT_EQ(JsonExtensions::TryDeserialize(userData, "Level", 1, [&](const int& v) { received.push_back(v); }), 12);
  EXPECT_EQ(JsonExtensions::TryDeserialize(userData, "Missing", 1, [&](const int& v) { received.push_back(v); }), 1);
  EXPECT_EQ(JsonExtensions::TryDeserialize(userData, "Level", 1, nullptr), 12);
  // The callback gets the default too: 12 from the stored level, then 1 for the missing key. The
  // call with a null callback adds nothing.
  EXPECT_EQ(received, (std::vector<int>{12, 1}));
}

TEST(JsonExtensionsTest, UserDataWithoutDefaultGivesTheTypesDefault) {
  EXPECT_EQ(JsonExtensions::TryDeserialize<int>(userData, "Missing"), 0);
  EXPECT_TRUE(JsonExtensions::TryDeserialize<bool>(userData, "TutorialModeFinished"));
  // An optional target lets a caller tell a missing record from one full of defaults.
  EXPECT_FALSE(JsonExtensions::TryDeserialize<std::optional<Progress>>(userData, "Missing").has_value());
  EXPECT_EQ(JsonExtensions::TryDeserialize<std::optional<Progress>>(userData, "QuestsProgressData")->Done, 3);
}

TEST(JsonExtensionsTest, PlainDictionaryAndText) {
  const std::map<std::string, std::string> texts = {{"Done", R"({"Done":7})"}};
  EXPECT_EQ(JsonExtensions::TryDeserialize<Progress>(texts, "Done").Done, 7);
  EXPECT_EQ(JsonExtensions::TryDeserialize<Progress>(texts, "Missing").Done, 0);

  int received = 0;
  JsonExtensions::TryDeserialize<Progress>(R"({"Done":5})", [&](const Progress& p) { received = p.Done; });
  EXPECT_EQ(received, 5);
}

TEST(JsonExtensionsTest, UnreadableTextThrowsInEveryForm) {
  EXPECT_THROW(JsonExtensions::TryDeserialize(userData, "Bad", 0, nullptr), JsonException);
  EXPECT_THROW(JsonExtensions::TryDeserialize<int>(userData, "Bad"), JsonException);
  // "[]" is valid JSON but no object, so this fails on conversion, not on parsing.
  EXPECT_THROW(JsonExtensions::TryDeserialize<Progress>(std::map<std::string, std::string>{{"k", "[]"}}, "k"),
               JsonException);
  EXPECT_THROW(JsonExtensions::TryDeserialize<Progress>("nope", nullptr), JsonException);
}

} // namespace
