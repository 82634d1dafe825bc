// The title file "HPSettings": the level lookup, the log texts and the file the game ships.
#include "battle/hp/HPSettings.h"

#include "engine/core/Debug.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace Marivel {
namespace {

// A file that cannot be opened reads as an empty string, with no error raised here.
std::string ReadContent(const std::string& relative) {
  std::ifstream file(std::string(MARIVEL_SOURCE_DIR) + "/content/" + relative);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(HPSettingsTest, LevelLookupTakesTheLastEntryAtOrBelowTheLevelInFileOrder) {
  HPSettings settings;
  settings.Levels = {{1, 100, {}}, {10, 200, {}}, {5, 150, {}}};
  struct Case {
    int level;
    int expectedMaxHP; // 0: none
  };
  // The file order 1, 10, 5 matters: entries at or below the level match, and the last match wins.
  // Level 9 matches 1 and 5 and gets 150; level 10 matches all three and also gets 150, not 200.
  // Level 0 matches none, and the lookup gives null.
  for (const Case c : {Case{0, 0}, Case{1, 100}, Case{4, 100}, Case{9, 150}, Case{10, 150}, Case{99, 150}}) {
    SCOPED_TRACE(c.level);
    const HPLevelSettings* found = settings.GetSettingsForLevel(c.level);
    EXPECT_EQ(found != nullptr ? found->MaxDanceHP : 0, c.expectedMaxHP);
  }
  // In ascending file order a level-9 player gets the level-1 entry, a level-10 player level 10.
  settings.Levels = {{1, 100, {}}, {10, 200, {}}};
  EXPECT_EQ(settings.GetSettingsForLevel(9)->MaxDanceHP, 100);
  EXPECT_EQ(settings.GetSettingsForLevel(10)->MaxDanceHP, 200);
}

TEST(HPSettingsTest, ReadsTheFileAndWritesTheLogText) {
  // A rating can be written as a name or as a number; 1 is read as Bad.
  const auto settings = HPSettings::FromJson(std::string(R"({"RestorePrice":{"Name":"HC","Amount":5},
      "Levels":[{"Level":1,"MaxDanceHP":300,"MarkerDamages":[{"Rating":"Miss","Damage":30},{"Rating":1,"Damage":-2}]}]})"));
  ASSERT_TRUE(settings.has_value());
  EXPECT_EQ(settings->ToString(),
            "RestorePrice: Name: HC, Amount: 5, Levels: MaxDanceHP: 300, MarkerDamages: Rating: Miss, Damage: 30 "
            "Rating: Bad, Damage: -2");
  EXPECT_EQ(settings->Levels[0].DamageFor(EventRating::Bad), -2);
  // A rating without an entry gives nullopt, which keeps it apart from an entry with damage 0.
  EXPECT_EQ(settings->Levels[0].DamageFor(EventRating::Perfect), std::nullopt);
}

TEST(HPSettingsTest, MissingOrBrokenFileIsLoggedAndGivesNothing) {
  for (const std::optional<std::string>& text :
       {std::optional<std::string>{}, std::optional<std::string>{""}, std::optional<std::string>{"{not json"},
        std::optional<std::string>{R"({"Levels":{"Level":1}})"}}) {
    // A new capture for each text, so the expected single error is not mixed with those of earlier
    // rounds. The last text is valid JSON but has an object where the list of levels belongs.
    engine::LogCapture log;
    EXPECT_FALSE(HPSettings::FromJson(text).has_value()) << text.value_or("(none)");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  }
}

TEST(HPSettingsTest, ShippedFilesCoverEveryLevelAndEveryRating) {
  const std::string release = ReadContent("QV_Title_Data/HPSettings.json");
  EXPECT_EQ(release, ReadContent("QV_Title_Data_dev/HPSettings.json"));
  const auto settings = HPSettings::FromJson(release);
  // Two missing files would both read as empty and pass the comparison above; the parse catches
  // that.
  ASSERT_TRUE(settings.has_value());
  EXPECT_EQ(settings->RestorePrice.Name, "HC");
  EXPECT_GT(settings->RestorePrice.Amount, 0u);
  ASSERT_NE(settings->GetSettingsForLevel(1), nullptr) << "the first player level needs rules";
  int previousLevel = 0;
  for (const HPLevelSettings& level : settings->Levels) {
    SCOPED_TRACE(level.Level);
    // Levels must rise strictly because the lookup takes the last match in file order; a lower
    // level placed after a higher one would hide it.
    EXPECT_GT(level.Level, previousLevel);
    previousLevel = level.Level;
    EXPECT_GT(level.MaxDanceHP, 0);
    for (EventRating rating :
         {EventRating::Miss, EventRating::Bad, EventRating::Good, EventRating::Great, EventRating::Perfect}) {
      // DanceHPManager treats a rating without an entry as costing nothing, so a forgotten one
      // would go unnoticed in play.
      EXPECT_TRUE(level.DamageFor(rating).has_value());
    }
    // A miss must hurt, and no good hit may hurt more than a bad one.
    EXPECT_GT(*level.DamageFor(EventRating::Miss), 0);
    EXPECT_GE(*level.DamageFor(EventRating::Bad), *level.DamageFor(EventRating::Good));
  }
}

} // namespace
} // namespace Marivel
