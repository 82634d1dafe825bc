/*
 * Pins the numbers each ability kind derives from level and rarity, and the texts built from them.
 * Abilities are created by kind name or directly as their class; Init then computes the values
 * that ToString, InfoText and Description put into words. Tests that compare the players' texts
 * load the English table first, because names and formats are looked up there. Cloning and the
 * hexadecimal form of the accent colour are checked separately.
 */
#include "battle/abilities/Ability.h"

#include "battle/abilities/AbilityLoader.h"
#include "battle/abilities/ComboMultiplierAbility.h"
#include "battle/abilities/HealAbility.h"
#include "battle/abilities/ScoreMultiplierAbility.h"
#include "engine/core/Debug.h"
#include "foundation/localization/LocalizationManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace Marivel {
namespace {

using engine::LogLevel;
using Localization::LocalizationManager;

// The English table the game ships, so names and info lines are the players' texts.
void LoadEnglishTable() {
  std::ifstream file(std::string(MARIVEL_SOURCE_DIR) + "/content/QV_Localization/English.tsv");
  std::stringstream text;
  text << file.rdbuf();
  // A file that could not be opened gives empty text. Stopping here names the cause, before a
  // series of text mismatches hides it.
  ASSERT_FALSE(text.str().empty());
  LocalizationManager::SetLocalizationFileData(text.str());
}

// Returns a value, so it cannot use ASSERT: a failed creation is recorded and null is handed on,
// which is why the parameterised test checks the pointer again.
std::unique_ptr<Ability> Make(const char* kind, engine::Color accent = engine::Color::White()) {
  auto ability = AbilityLoader::CreateKind(kind);
  EXPECT_NE(ability, nullptr) << kind;
  if (ability != nullptr) {
    ability->SetAccentColor(accent);
  }
  return ability;
}

// `toString` is the line with the raw numbers, also looked for in the log, and `info` is the
// coloured text for players. Both are compared in full, so a change of wording in the table needs
// a change here.
struct KindCase {
  const char* kind;
  int level;
  int rarity;
  const char* toString;
  const char* info;
};

class AbilityKindsTest : public testing::TestWithParam<KindCase> {
protected:
  void SetUp() override { LoadEnglishTable(); }
};

TEST_P(AbilityKindsTest, InitDerivesTheNumbersItShows) {
  const KindCase& c = GetParam();
  // This accent becomes the FF8000 in the expected texts: 0.5 of 255 is 127.5, which rounds to
  // 128, or 80 in hexadecimal.
  auto ability = Make(c.kind, engine::Color{1.0f, 0.5f, 0.0f});
  ASSERT_NE(ability, nullptr);
  // Created before Init, because Init is what writes the line checked at the end.
  engine::LogCapture log;
  ability->Init(c.level, c.rarity);
  EXPECT_EQ(ability->Level(), c.level);
  EXPECT_EQ(ability->Rarity(), c.rarity);
  EXPECT_EQ(ability->ToString(), c.toString);
  EXPECT_EQ(ability->InfoText(), c.info);
  // The timed kinds write their numbers to the log when initialised; the heal does not.
  const bool heal = std::string(c.kind) == "HealAbility";
  // Checked in both directions: a timed kind that stays silent fails, and so does a heal that logs
  // its line.
  EXPECT_EQ(log.Contains(LogLevel::Info, c.toString), !heal);
}

// The raw line keeps fractions and the info line cuts them off: a duration of 6.4 is shown as 6 s,
// and 1.9000001 as +90%. Rounding instead of cutting would turn the +79% row into +80%.
INSTANTIATE_TEST_SUITE_P(
    SixKinds, AbilityKindsTest,
    testing::Values(
        KindCase{"NotMissAbility", 1, 0, "Ability Type: Steady feet Duration: 1",
                 "For <color=#FF8000>1 s</color>, misses don't count against you.\nLevel 1"},
        KindCase{"NotMissAbility", 3, 2, "Ability Type: Steady feet Duration: 5",
                 "For <color=#FF8000>5 s</color>, misses don't count against you.\nLevel 3"},
        KindCase{"PerfectAbility", 5, 1, "Ability Type: Flawless Duration: 6",
                 "For <color=#FF8000>6 s</color>, every hit counts as Perfect.\nLevel 5"},
        KindCase{"HPShieldAbility", 2, 2, "Ability Type: Shield Duration: 4",
                 "For <color=#FF8000>4 s</color>, your dance HP doesn't drop.\nLevel 2"},
        KindCase{"ScoreMultiplierAbility", 3, 2, "Ability Type: Spotlight ScoreMultiplier: 1.9000001, Duration: 7",
                 "<color=#FF8000>+90%</color> score for <color=#FF8000>7 s</color>.\nLevel 3"},
        // Single precision lands just below 1.8: the bonus shows 79, not 80.
        KindCase{"ScoreMultiplierAbility", 4, 0, "Ability Type: Spotlight ScoreMultiplier: 1.8, Duration: 8",
                 "<color=#FF8000>+79%</color> score for <color=#FF8000>8 s</color>.\nLevel 4"},
        KindCase{"ComboMultiplierAbility", 7, 1, "Ability Type: Combo rush ComboMultiplier: 2, Duration: 6.4",
                 "<color=#FF8000>+100%</color> combo for <color=#FF8000>6 s</color>.\nLevel 7"},
        KindCase{"ComboMultiplierAbility", 1, 0, "Ability Type: Combo rush ComboMultiplier: 2, Duration: 4.2",
                 "<color=#FF8000>+100%</color> combo for <color=#FF8000>4 s</color>.\nLevel 1"},
        KindCase{"HealAbility", 2, 3, "Ability Type: Second wind HPAmount: 180",
                 "Restores <color=#FF8000>180</color> dance HP.\nLevel 2"},
        KindCase{"HealAbility", 1, 0, "Ability Type: Second wind HPAmount: 110",
                 "Restores <color=#FF8000>110</color> dance HP.\nLevel 1"}),
    [](const testing::TestParamInfo<KindCase>& info) {
      // Kind, level and rarity together must be unique among the rows, since test names may not
      // repeat; an example is HealAbility_L2_R3.
      return std::string(info.param.kind) + "_L" + std::to_string(info.param.level) + "_R" +
             std::to_string(info.param.rarity);
    });

TEST(AbilityTest, NumbersFollowTheKindsRules) {
  ScoreMultiplierAbility score;
  score.Init(3, 2);
  // Summed in single precision, as the info line's truncation expects.
  EXPECT_FLOAT_EQ(score.Multiplier(), 1.9000001f);
  EXPECT_FLOAT_EQ(score.Duration(), 7.0f);
  // The same object is initialised again, so the values must be computed afresh and not added to
  // those of level 3.
  score.Init(4, 0);
  // The literal is a double, and that matters: the float nearest to 1.8 is about 1.79999995, which
  // is below 1.8 but would equal 1.8f.
  EXPECT_LT(score.Multiplier(), 1.8);
  ComboMultiplierAbility combo;
  combo.Init(7, 1);
  EXPECT_FLOAT_EQ(combo.Multiplier(), 2.0f);
  EXPECT_FLOAT_EQ(combo.Duration(), 6.4f);
  HealAbility heal;
  heal.Init(2, 3);
  EXPECT_EQ(heal.HpAmount(), 180);
}

TEST(AbilityTest, DescriptionFillsTheKindsArgumentsWithTheirShortTexts) {
  LoadEnglishTable();
  auto combo = Make("ComboMultiplierAbility");
  combo->Init(7, 1);
  EXPECT_EQ(combo->Name(), "Combo rush");
  // Unlike the info line, the description keeps the fraction: 6.4 s here, where the info text for
  // the same level and rarity says 6 s.
  EXPECT_EQ(combo->Description(), "Combo ×2 for 6.4 s.");
  auto score = Make("ScoreMultiplierAbility");
  score->Init(3, 2);
  // The players' text shows 1.9, not the single-precision 1.9000001.
  EXPECT_EQ(score->Description(), "Score ×1.9 for 7 s.");
  auto heal = Make("HealAbility");
  heal->Init(2, 3);
  EXPECT_EQ(heal->Description(), "Restores 180 dance HP.");
  // The unfilled template behind InfoText: {0} takes the accent colour's digits, {1} the healed
  // amount and {2} the level.
  EXPECT_EQ(heal->Format(), "Restores <color=#{0}>{1}</color> dance HP.\nLevel {2}");
}

TEST(AbilityTest, WithoutATableTheKeysAreShownAndNothingBreaks) {
  engine::LogCapture log;
  auto heal = Make("HealAbility");
  heal->Init(1, 0);
  // A name that cannot be looked up is replaced by its key, made of the kind and "_Name". ToString
  // then uses that key as it would use the name.
  EXPECT_EQ(heal->Name(), "HealAbility_Name");
  EXPECT_EQ(heal->ToString(), "Ability Type: HealAbility_Name HPAmount: 110");
  // The number of warnings is left open, since it depends on how many lookups the calls above
  // make.
  EXPECT_GT(log.Count(LogLevel::Warning), 0);
}

TEST(AbilityTest, CloneIsAnIndependentCopyOfTheKindAndItsAsset) {
  ScoreMultiplierAbility original;
  ScoreMultiplierAbility* score = &original;
  score->SetAccentColor(engine::Color{0.0f, 1.0f, 0.0f});
  score->SetEffectTemplate("AbilityFX/ScoreMultiplier");
  // Initialised before cloning, so the copy must carry the computed multiplier along with the
  // colour and effect name.
  score->Init(3, 2);
  auto copy = score->Clone();
  // The cast fails if Clone returns another kind, so it checks that the concrete class is kept.
  auto* typed = dynamic_cast<ScoreMultiplierAbility*>(copy.get());
  ASSERT_NE(typed, nullptr);
  // EXPECT_FLOAT_EQ allows a difference of a few float steps, so 1.9f also matches the 1.9000001
  // seen in the other tests.
  EXPECT_FLOAT_EQ(typed->Multiplier(), 1.9f);
  EXPECT_EQ(typed->GetEffect(), "AbilityFX/ScoreMultiplier");
  EXPECT_EQ(typed->AccentColor(), (engine::Color{0.0f, 1.0f, 0.0f}));
  // Changing the copy and then reading the original shows that the two share no state: the
  // original stays at level 3.
  typed->Init(1, 0);
  EXPECT_FLOAT_EQ(score->Multiplier(), 1.9f);
  EXPECT_EQ(score->Level(), 3);
}

TEST(AbilityTest, AccentColourIsWrittenAsSixHexDigits) {
  // Alpha is left out: 0.2 does not appear in the result. 0.5 rounds up to 80.
  EXPECT_EQ(Ability::ToHexRGB(engine::Color{1.0f, 0.0f, 0.5f, 0.2f}), "FF0080");
  // Each channel is padded to two digits, so black is six zeros and not a shorter text.
  EXPECT_EQ(Ability::ToHexRGB(engine::Color{0.0f, 0.0f, 0.0f}), "000000");
  // Out-of-range channels are clamped rather than overflowing the two digits.
  EXPECT_EQ(Ability::ToHexRGB(engine::Color{2.0f, -1.0f, 1.0f}), "FF00FF");
}

} // namespace
} // namespace Marivel
