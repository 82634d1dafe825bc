/*
 * Turns records into JSON text and back and checks the exact text, the values read and the error
 * messages. Each record lists its keys and members in a static Fields tuple, which drives both
 * directions, and enums take part through a list of names. Reading is lenient about absent,
 * unknown and bookkeeping keys but strict about values of the wrong kind, which throw with the
 * path to the place. Stripping of bookkeeping keys is tested both inside a round through the
 * serializer and as a call of its own.
 */
#include "foundation/serialization/JsonSerializer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace JsonSerializerTestTypes {

enum class GameMode { None, Story, Arena, Multiplayer };
// The values are not consecutive, so reading by number has to go by value and not by position: 5
// is Rare.
enum class Rarity { Common = 1, Rare = 5 };

struct LiveSettings {
  float Speed = 1.0f;
  bool Vibration = true;
  bool operator==(const LiveSettings&) const = default;
  // The order of this tuple is the order of the keys in the written text.
  static constexpr auto Fields() {
    return std::make_tuple(Common::Serialization::Field("Speed", &LiveSettings::Speed),
                           Common::Serialization::Field("Vibration", &LiveSettings::Vibration));
  }
};

// Covers one member for each kind of conversion: text, numbers, list, optional record and maps
// with text, enum and integer keys. The defaults of the plain members differ from zero or empty,
// so a test can see that an absent key left them alone.
struct Settings {
  std::string Language = "English";
  int Quality = 2;
  float Volume = 0.5f;
  std::vector<GameMode> UnlockedModes;
  std::optional<LiveSettings> Live;
  std::map<std::string, int> Counts;
  std::map<GameMode, std::string> Titles;
  std::map<int, Rarity> Rarities;
  bool operator==(const Settings&) const = default;
  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("Language", &Settings::Language), Field("Quality", &Settings::Quality),
                           Field("Volume", &Settings::Volume), Field("UnlockedModes", &Settings::UnlockedModes),
                           Field("Live", &Settings::Live), Field("Counts", &Settings::Counts),
                           Field("Titles", &Settings::Titles), Field("Rarities", &Settings::Rarities));
  }
};

// A saved record with the short keys its declaration gives, and a base record's keys.
struct BaseSave {
  std::string InstanceId;
  static constexpr auto Fields() { return std::make_tuple(Common::Serialization::Field("IId", &BaseSave::InstanceId)); }
};
struct CharacterSave : BaseSave {
  int Level = 1;
  unsigned Price = 0;
  // This hides the base's Fields, so the base tuple has to be joined in by hand; without it
  // InstanceId would be neither written nor read. Putting it first puts "IId" ahead of "L" and
  // "P".
  static constexpr auto Fields() {
    return std::tuple_cat(BaseSave::Fields(),
                          std::make_tuple(Common::Serialization::Field("L", &CharacterSave::Level),
                                          Common::Serialization::Field("P", &CharacterSave::Price)));
  }
};

// Holds raw JSON, once directly and once in a list, because bookkeeping keys are treated
// differently in the two places.
struct Envelope {
  Common::Serialization::Json Payload;
  std::vector<Common::Serialization::Json> Items;
  static constexpr auto Fields() {
    return std::make_tuple(Common::Serialization::Field("Payload", &Envelope::Payload),
                           Common::Serialization::Field("Items", &Envelope::Items));
  }
};

} // namespace JsonSerializerTestTypes

// The enumerators listed here are the names that stand in the JSON text, so GameMode::Arena is
// written as "Arena".
COMMON_ENUM_NAMES(JsonSerializerTestTypes::GameMode, None, Story, Arena, Multiplayer)
COMMON_ENUM_NAMES(JsonSerializerTestTypes::Rarity, Common, Rare)

namespace {

using namespace JsonSerializerTestTypes;
using Common::Serialization::Json;
using Common::Serialization::JsonException;
using Common::Serialization::JsonFormat;
using Common::Serialization::JsonSerializer;

Settings FilledSettings() {
  Settings settings;
  settings.Language = "Russian";
  settings.Quality = -3;
  // 0.1 has no exact float form. The text must still say 0.1, not the longer digits that show up
  // when the float is widened to double.
  settings.Volume = 0.1f;
  settings.UnlockedModes = {GameMode::Story, GameMode::Multiplayer};
  settings.Live = LiveSettings{1.5f, false};
  // Inserted out of order on purpose: the map sorts its keys, so "a" is written before "b".
  settings.Counts = {{"b", 2}, {"a", 1}};
  settings.Titles = {{GameMode::Arena, "Arena!"}};
  settings.Rarities = {{7, Rarity::Rare}};
  return settings;
}

TEST(JsonSerializerTest, CompactTextKeepsDeclaredOrderAndNames) {
  const std::string text = JsonSerializer::Serialize(FilledSettings(), JsonFormat::Compressed);
  EXPECT_EQ(text, R"({"Language":"Russian","Quality":-3,"Volume":0.1,"UnlockedModes":["Story","Multiplayer"],)"
                  R"("Live":{"Speed":1.5,"Vibration":false},"Counts":{"a":1,"b":2},"Titles":{"Arena":"Arena!"},)"
                  R"("Rarities":{"7":"Rare"}})");
  EXPECT_EQ(JsonSerializer::Deserialize<Settings>(text), FilledSettings());
  // Only the line break and the two-space indent before the first key are checked for the indented
  // form.
  EXPECT_NE(JsonSerializer::Serialize(FilledSettings(), JsonFormat::Indented).find("\n  \"Language\""),
            std::string::npos);
}

TEST(JsonSerializerTest, NullOptionalIsWrittenAsNull) {
  Settings settings;
  EXPECT_NE(JsonSerializer::Serialize(settings, JsonFormat::Compressed).find(R"("Live":null)"), std::string::npos);
  settings.Live = LiveSettings{};
  const auto back = JsonSerializer::Deserialize<Settings>(R"({"Live":null})");
  EXPECT_FALSE(back.Live.has_value());
}

TEST(JsonSerializerTest, ShortNamesAndBaseRecordKeys) {
  CharacterSave save;
  save.InstanceId = "A1";
  save.Level = 4;
  save.Price = 300;
  EXPECT_EQ(JsonSerializer::Serialize(save, JsonFormat::Compressed), R"({"IId":"A1","L":4,"P":300})");
  // Keys may come in another order than the fields, and "P" may be absent.
  const auto back = JsonSerializer::Deserialize<CharacterSave>(R"({"L":9,"IId":"B2"})");
  EXPECT_EQ(back.InstanceId, "B2");
  EXPECT_EQ(back.Level, 9);
}

TEST(JsonSerializerTest, AbsentKeysKeepDefaultsAndUnknownOrBookkeepingKeysAreIgnored) {
  // Live starts out empty, yet the object read into it begins with its own defaults, so Vibration
  // stays true. Speed is a float given as the integer 2, which is accepted.
  const auto settings = JsonSerializer::Deserialize<Settings>(
      R"({"$id":1,"$type":"Settings, Assembly","Quality":5,"Extra":{"deep":[1,2]},"Live":{"$type":"x","Speed":2}})");
  EXPECT_EQ(settings.Quality, 5);
  EXPECT_EQ(settings.Language, "English");
  EXPECT_EQ(settings.Volume, 0.5f);
  ASSERT_TRUE(settings.Live.has_value());
  EXPECT_EQ(settings.Live->Speed, 2.0f);
  EXPECT_TRUE(settings.Live->Vibration);
}

TEST(JsonSerializerTest, ContentWrappersAreUnwrapped) {
  // Both the root and the list are wrapped. Each wrapper gives way to what its "$content" holds,
  // and the "$id" beside the inner one is dropped, leaving UnlockedModes as ["Arena"].
  const auto settings =
      JsonSerializer::Deserialize<Settings>(R"({"$content":{"UnlockedModes":{"$id":3,"$content":["Arena"]}}})");
  EXPECT_EQ(settings.UnlockedModes, std::vector<GameMode>{GameMode::Arena});
}

TEST(JsonSerializerTest, EnumsAreReadFromNamesOrNumbers) {
  // A number inside quotes counts as a number too: "3" is no GameMode name, so it is read as value
  // 3, Multiplayer. The keys of Rarities are integers written as text, as JSON allows only text
  // keys.
  const auto settings =
      JsonSerializer::Deserialize<Settings>(R"({"UnlockedModes":["Arena",1,"3"],"Rarities":{"1":5,"2":"Common"}})");
  EXPECT_EQ(settings.UnlockedModes, (std::vector<GameMode>{GameMode::Arena, GameMode::Story, GameMode::Multiplayer}));
  EXPECT_EQ(settings.Rarities.at(1), Rarity::Rare);
  EXPECT_EQ(settings.Rarities.at(2), Rarity::Common);
}

TEST(JsonSerializerTest, IntegersWrittenAsWholeDoublesAreRead) {
  // 3.0 has no fraction, so nothing is lost; 1.5 is refused in the failure cases below.
  EXPECT_EQ(JsonSerializer::Deserialize<Settings>(R"({"Quality":3.0})").Quality, 3);
}

TEST(JsonSerializerTest, ConversionFailuresThrowNamingThePlace) {
  struct Case {
    const char* text;
    const char* message;
  };
  // In the messages $ is the root, a dot leads to a key and brackets hold a zero-based index, so
  // $.UnlockedModes[1] is the second entry. 3000000000 is a whole number but exceeds the largest
  // 32-bit int, 2147483647, and is refused instead of wrapped.
  const Case cases[] = {
      {R"({"Quality":"high"})", "Cannot read $.Quality: expected an integer for int, got \"high\""},
      {R"({"Quality":1.5})", "Cannot read $.Quality: expected an integer for int, got 1.5"},
      {R"({"Quality":3000000000})", "Cannot read $.Quality: expected an integer for int, got 3000000000"},
      {R"({"UnlockedModes":["Story","Nope"]})",
       "Cannot read $.UnlockedModes[1]: expected a JsonSerializerTestTypes::GameMode name, got \"Nope\""},
      {R"({"UnlockedModes":"Story"})", "Cannot read $.UnlockedModes: expected an array, got \"Story\""},
      {R"({"Live":{"Vibration":1}})", "Cannot read $.Live.Vibration: expected true or false, got 1"},
      {R"({"Rarities":{"x":"Rare"}})", "Cannot read $.Rarities.x: expected an integer key, got \"x\""},
      {R"([1,2])", "Cannot read $: expected an object for JsonSerializerTestTypes::Settings, got [1,2]"},
      {"null", "Cannot read $: expected an object for JsonSerializerTestTypes::Settings, got null"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      JsonSerializer::Deserialize<Settings>(c.text);
      ADD_FAILURE() << "expected JsonException";
    } catch (const JsonException& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
  // A negative number for an unsigned field throws; a plain conversion would turn -1 into a huge
  // price.
  EXPECT_THROW(JsonSerializer::Deserialize<CharacterSave>(R"({"P":-1})"), JsonException);
}

TEST(JsonSerializerTest, TextThatIsNotJsonThrows) {
  // The whole text has to be one JSON value: empty text, a trailing comma and words after a
  // complete object are all refused.
  for (const char* text : {"", "{", "not json", R"({"Quality":1,})", "{\"a\":1} trailing"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(JsonSerializer::Deserialize<Settings>(text), JsonException);
  }
}

TEST(JsonSerializerTest, NullGivesAnEmptyOptional) {
  // Null for the bare record throws, as the failure cases show; only the optional around it makes
  // null a legal value.
  EXPECT_FALSE(JsonSerializer::Deserialize<std::optional<Settings>>("null").has_value());
  EXPECT_EQ(JsonSerializer::Deserialize<std::optional<Settings>>(R"({"Quality":8})")->Quality, 8);
}

TEST(JsonSerializerTest, ValuesJsonCannotHoldThrow) {
  Settings settings;
  // JSON has no notation for NaN, so writing must fail rather than produce text that cannot be
  // read back.
  settings.Volume = std::nanf("");
  EXPECT_THROW(JsonSerializer::Serialize(settings, JsonFormat::Compressed), JsonException);
  Settings badText;
  // The bytes 0xFF and 0xFE never occur in UTF-8, which JSON text requires.
  badText.Language = "\xff\xfe";
  EXPECT_THROW(JsonSerializer::Serialize(badText, JsonFormat::Compressed), JsonException);
}

TEST(JsonSerializerTest, BookkeepingKeysAreStrippedThroughObjectsButNotArrays) {
  // Stripping goes down from object to object but stops at an array, so the "$type" inside Items
  // is kept while those at both levels of Payload go.
  Envelope envelope;
  envelope.Payload = Json::parse(R"({"$type":"Reward","$id":2,"Inner":{"$ref":"1","$version":3,"Amount":5}})");
  envelope.Items = {Json::parse(R"({"$type":"Reward","Amount":1})")};
  EXPECT_EQ(JsonSerializer::Serialize(envelope, JsonFormat::Compressed),
            R"({"Payload":{"Inner":{"Amount":5}},"Items":[{"$type":"Reward","Amount":1}]})");
}

TEST(JsonSerializerTest, StripOnItsOwnUnwrapsContent) {
  // The root wrapper is replaced by its content, which then loses its own "$id". A becomes the
  // array from its wrapper, where the inner "$id" survives, and B loses only its "$type".
  Json tree = Json::parse(R"({"$content":{"$id":1,"A":{"$content":[{"$id":2}]},"B":{"$type":"t","C":1}}})");
  JsonSerializer::StripDeserializationMetadata(tree);
  EXPECT_EQ(tree.dump(), R"({"A":[{"$id":2}],"B":{"C":1}})");
  // A value that is no object has nothing to strip and comes through unchanged.
  Json scalar = 5;
  JsonSerializer::StripDeserializationMetadata(scalar);
  EXPECT_EQ(scalar, Json(5));
}

} // namespace
