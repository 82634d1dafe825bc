/*
 * Checks how ability assets turn into objects, both loaded by path through AbilityLoader and
 * reached through a dancer's catalog entry. Shipped assets are compared with a table of types and
 * kinds, malformed ones are written to a scratch folder, and dancers are built after the loader
 * has been installed in CharacterAbilities. Asset root, loader and catalog are process-wide, so
 * they are set before anything is loaded. Where messages matter, a LogCapture is created ahead of
 * the load that writes them.
 */
#include "battle/abilities/AbilityLoader.h"

#include "battle/abilities/Ability.h"
#include "battle/abilities/HealAbility.h"
#include "battle/abilities/NotMissAbility.h"
#include "engine/assets/AssetRoot.h"
#include "engine/core/Debug.h"
#include "progression/catalog/CatalogItem.h"
#include "progression/catalog/ItemsCatalog.h"
#include "progression/dancers/Character.h"
#include "progression/dancers/CharacterAbilities.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace Marivel {
namespace {

using engine::LogLevel;

// Gives null both for a failed load and for an object that is not an Ability, so one null check in
// the tests covers the two.
const Ability* AsAbility(const ICharacterAbility* ability) { return dynamic_cast<const Ability*>(ability); }

// `type` is the name used by the catalog and the asset file; `kind` is the name the loaded object
// reports for its class.
struct ShippedCase {
  const char* type;
  const char* kind;
};

class ShippedAbilityAssetsTest : public testing::TestWithParam<ShippedCase> {};

TEST_P(ShippedAbilityAssetsTest, EveryCatalogAbilityTypeHasAnAssetOfItsKind) {
  const auto asset = AbilityLoader::Load(std::string(CharacterAbilities::PATH) + GetParam().type);
  const auto* ability = AsAbility(asset.get());
  ASSERT_NE(ability, nullptr);
  EXPECT_STREQ(ability->KindName(), GetParam().kind);
  // Ties the effect name to the type: the Heal asset has to name "AbilityFX/Heal".
  EXPECT_EQ(ability->GetEffect(), std::string("AbilityFX/") + GetParam().type);
  // White is what an ability keeps when its colour is missing or unreadable, so another colour
  // shows that the asset's own value was read.
  EXPECT_NE(ability->AccentColor(), engine::Color::White());
}

// A new ability type needs its own row here to be covered. The type also becomes the test's name,
// so it must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Shipped, ShippedAbilityAssetsTest,
                         testing::Values(ShippedCase{"NotMiss", "NotMissAbility"},
                                         ShippedCase{"Perfect", "PerfectAbility"},
                                         ShippedCase{"HPShield", "HPShieldAbility"},
                                         ShippedCase{"ScoreMultiplier", "ScoreMultiplierAbility"},
                                         ShippedCase{"ComboMultiplier", "ComboMultiplierAbility"},
                                         ShippedCase{"Heal", "HealAbility"}),
                         [](const testing::TestParamInfo<ShippedCase>& info) { return std::string(info.param.type); });

// A scratch assets folder for broken ability files.
class AbilityLoaderTest : public testing::Test {
protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time from writing to, or deleting,
    // each other's folder.
    root = std::filesystem::temp_directory_path() / ("ability_loader_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Abilities");
    engine::AssetRoot::Set(root);
  }
  void TearDown() override { std::filesystem::remove_all(root); }

  void Write(const std::string& name, const std::string& text) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a test loads it.
    std::ofstream(root / "Abilities" / (name + ".json")) << text;
  }

  std::filesystem::path root;
};

TEST_F(AbilityLoaderTest, ReadsColourAndEffectOfTheAsset) {
  Write("Heal", R"({"Kind":"HealAbility","AccentColor":"#FF8000","EffectTemplate":"AbilityFX/Heal"})");
  const auto loaded = AbilityLoader::Load("Abilities/Heal");
  const auto* ability = AsAbility(loaded.get());
  ASSERT_NE(ability, nullptr);
  // The leading "#" is accepted on input and not written back, so "#FF8000" comes out as "FF8000".
  EXPECT_EQ(Ability::ToHexRGB(ability->AccentColor()), "FF8000");
  EXPECT_EQ(ability->GetEffect(), "AbilityFX/Heal");
}

TEST_F(AbilityLoaderTest, BrokenAssetsGiveNoAbility) {
  // Each file breaks at a different point: no kind, an unknown kind, text that is not JSON, and
  // valid JSON that is not an object. "Missing" in the loop below has no file at all.
  Write("NoKind", R"({"AccentColor":"FF8000"})");
  Write("Unknown", R"({"Kind":"FlyAbility"})");
  Write("NotJson", "{nope");
  Write("List", "[1,2]");
  engine::LogCapture log;
  for (const char* name : {"NoKind", "Unknown", "NotJson", "List", "Missing"}) {
    EXPECT_EQ(AbilityLoader::Load(std::string("Abilities/") + name), nullptr) << name;
  }
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Ability asset 'Abilities/Unknown' names an unknown kind 'FlyAbility'"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Ability asset 'Abilities/NoKind' names no ability kind"));
}

TEST_F(AbilityLoaderTest, BadColourOrEffectKeepsTheAbilityWithDefaults) {
  // "GG" is not hexadecimal and 5 is not a string. Each bad field falls back by itself with one
  // warning, hence the count of two, and the kind is still honoured.
  Write("Odd", R"({"Kind":"PerfectAbility","AccentColor":"GG0000","EffectTemplate":5})");
  engine::LogCapture log;
  const auto loaded = AbilityLoader::Load("Abilities/Odd");
  const auto* ability = AsAbility(loaded.get());
  ASSERT_NE(ability, nullptr);
  EXPECT_EQ(ability->AccentColor(), engine::Color::White());
  EXPECT_EQ(ability->GetEffect(), "");
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

TEST_F(AbilityLoaderTest, NamesFromCatalogDataCannotLeaveTheAssetsFolder) {
  // The file exists and would load as a valid ability, so a null result shows that the path was
  // refused and not merely not found.
  std::ofstream(root / "Outside.json") << R"({"Kind":"HealAbility"})";
  EXPECT_EQ(AbilityLoader::Load("Abilities/../Outside"), nullptr);
}

TEST(AbilityLoaderColourTest, ParsesSixOrEightHexDigits) {
  // Six digits mean an opaque colour; with eight, the last pair is the alpha, so "#ff000000" is
  // red with alpha 0. Lower-case digits are accepted too.
  EXPECT_EQ(AbilityLoader::ParseHexColor("00FF00"), (engine::Color{0.0f, 1.0f, 0.0f, 1.0f}));
  EXPECT_EQ(AbilityLoader::ParseHexColor("#ff000000"), (engine::Color{1.0f, 0.0f, 0.0f, 0.0f}));
  // The first four have the wrong length once "#" is removed. The last two have six characters but
  // contain a sign or a space, which lenient number parsing could let through.
  for (const char* bad : {"", "#", "FF00", "FF00FF0", "+F00FF", "FF 0FF"}) {
    EXPECT_FALSE(AbilityLoader::ParseHexColor(bad).has_value()) << bad;
  }
}

// Dancers made from the shipped catalog entries, with the game's loader installed.
class CharacterAbilityTest : public testing::Test {
protected:
  // Without an installed loader a dancer could not turn its catalog ability type into an asset, so
  // this comes before a Character is made.
  void SetUp() override { CharacterAbilities::SetLoader(&AbilityLoader::Load); }

  // The catalog entry as the content server ships it, optionally with another ability type.
  static void AddShippedDancer(const std::string& id, const std::string& abilityType = {}) {
    std::ifstream file(std::string(MARIVEL_SOURCE_DIR) + "/content/QV_Catalog_CustomData/" + id + ".json");
    std::stringstream text;
    text << file.rdbuf();
    CatalogItem item;
    item.ItemId = id;
    item.ItemClass = "Character";
    item.CustomData = text.str();
    if (!abilityType.empty()) {
      // The search includes the quotes, so 9 characters are replaced: seven letters and two
      // quotes. It works for entries whose type is NotMiss; another entry stops at the assertion
      // instead of being used unchanged.
      const auto at = item.CustomData.find("\"NotMiss\"");
      ASSERT_NE(at, std::string::npos);
      item.CustomData.replace(at, 9, "\"" + abilityType + "\"");
    }
    ItemsCatalog::SetItems(std::vector<CatalogItem>{item});
  }
};

TEST_F(CharacterAbilityTest, ADancerGetsItsOwnInitialisedCopyOfItsCatalogAbility) {
  AddShippedDancer("1002"); // NotMiss, rarity 1
  // The 3 is the saved ability level, which the dancer must pass on when it initialises its
  // ability.
  Social::SaveData::CharacterSaveData data("i1", "1002", 1, 0, 3, 0, {});
  Character dancer(data);
  const auto* ability = dynamic_cast<const NotMissAbility*>(dancer.Ability());
  ASSERT_NE(ability, nullptr);
  EXPECT_EQ(ability->Level(), 3);
  EXPECT_EQ(ability->Rarity(), 1);
  // The duration is level plus rarity: 3 + 1 gives 4 seconds here, 5 + 1 gives 6 after the level
  // is raised, and the second dancer at level 1 has 2.
  EXPECT_FLOAT_EQ(ability->Duration(), 4.0f);
  EXPECT_EQ(ability->GetEffect(), "AbilityFX/NotMiss");

  // Each dancer owns its copy: raising one's ability level leaves the other's alone.
  Character other("1002", "i2");
  // Changing the level updates the ability in place, so the pointer taken above stays valid and
  // shows the new duration without being fetched again.
  dancer.AbilityExperienceModel.SetLevel(5);
  EXPECT_FLOAT_EQ(ability->Duration(), 6.0f);
  EXPECT_FLOAT_EQ(dynamic_cast<const NotMissAbility*>(other.Ability())->Duration(), 2.0f);
}

TEST_F(CharacterAbilityTest, AnUnknownAbilityTypeFallsBackToHeal) {
  AddShippedDancer("1002", "Teleport");
  engine::LogCapture log;
  Character dancer("1002", "i1");
  const auto* heal = dynamic_cast<const HealAbility*>(dancer.Ability());
  ASSERT_NE(heal, nullptr);
  // The fallback is initialised like a normal ability: at level 1 and the entry's rarity of 1 it
  // heals 120.
  EXPECT_EQ(heal->HpAmount(), 120);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Ability 'Teleport' was not found"));
}

} // namespace
} // namespace Marivel
