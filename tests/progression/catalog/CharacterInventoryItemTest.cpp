/*
 * Tests dancer items in two respects: the attributes the catalog grants at a given level, and the
 * view template that loads in the background. Building an item starts work that answers through
 * the main thread queue, so tests drain that queue either to wait for the answer or to leave
 * nothing pending for the next test. Items with a missing asset or unreadable data must still
 * report that loading has finished.
 */
#include "progression/catalog/CharacterInventoryItem.h"

#include "engine/assets/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/TemplateRegistry.h"
#include "tests/progression/CatalogTestData.h"

#include "tests/progression/LogMatch.h"

#include <gtest/gtest.h>

namespace {

using namespace Marivel;
using Marivel::Social::Attributes;
using Marivel::Social::DanceAttributes;
using Marivel::Testing::Entry;

// HipHop has two initial entries, so that taking the second (skill 99) would show. Latino has a
// bonus but no initial entry, and RockNRoll has neither.
constexpr const char* kDancer = R"({
  "Type": "Character", "Rarity": 2, "Sex": "Female", "DanceType": "HipHop",
  "CharacterViewAddressable": "Tests/DancerView",
  "InitialDanceAttributes": [
    {"danceType": "HipHop", "bubbleAttributes": {"skill": 10, "technique": -2}},
    {"danceType": "HipHop", "bubbleAttributes": {"skill": 99}}],
  "DanceAttributesBonusPerLevel": [
    {"danceType": "HipHop", "bubbleAttributes": {"skill": 3, "technique": -1, "speed": 1}},
    {"danceType": "Latino", "waterfallAttributes": {"power": 2}}]
})";

TEST(CharacterInventoryItemTest, CatalogShareIsInitialPlusBonusTimesLevelBelow) {
  const CharacterInventoryItem dancer(Entry("1", "Character", kDancer));
  // Level 1 is exactly the first initial entry of the dance type.
  EXPECT_EQ(dancer.GetDanceAttributesForLevel(DanceType::HipHop, 1).BubbleAttributes(), Attributes(10, -2, 0, 0, 0));
  // Level 4: 3 × 3 = 9 skill; the negative bonus clamps to 0, the negative initial stays.
  EXPECT_EQ(dancer.GetDanceAttributesForLevel(DanceType::HipHop, 4).BubbleAttributes(), Attributes(19, -2, 0, 3, 0));
  // No initial entry for Latino: only the bonus, and the dance type falls back to RockNRoll.
  const DanceAttributes latino = dancer.GetDanceAttributesForLevel(DanceType::Latino, 3);
  // Level 3 counts the bonus twice: 2 x (3 - 1) = 4 power.
  EXPECT_EQ(latino.WaterfallAttributes(), Attributes(0, 0, 0, 0, 4));
  EXPECT_EQ(latino.DanceType(), DanceType::RockNRoll);
  EXPECT_EQ(dancer.GetDanceAttributesForLevel(DanceType::RockNRoll, 5), DanceAttributes());
  // The dancer's template load is still queued here; running it now keeps it out of later tests.
  engine::MainThreadQueue::Drain();
}

TEST(CharacterInventoryItemTest, SkinTintDefaultsToWhiteAndAllZeroMeansWhite) {
  const CharacterInventoryItem plain(Entry("1", "Character", R"({"CharacterViewAddressable":"x"})"));
  EXPECT_EQ(plain.CustomData()->GetSkinColorTint(), engine::Color(1, 1, 1, 1));
  const CharacterInventoryItem zero(Entry("2", "Character", R"({"SkinColorTint":{"r":0,"g":0,"b":0,"a":0}})"));
  EXPECT_EQ(zero.CustomData()->GetSkinColorTint(), engine::Color(1, 1, 1, 1));
  // Blue is 0 here and stays 0: a single zero channel is a real colour, and white replaces just
  // the tint whose four channels are all zero.
  const CharacterInventoryItem tinted(Entry("3", "Character", R"({"SkinColorTint":{"r":0.5,"g":0.25,"b":0,"a":1}})"));
  EXPECT_EQ(tinted.CustomData()->GetSkinColorTint(), engine::Color(0.5f, 0.25f, 0, 1));
  engine::MainThreadQueue::Drain();
}

// Start-up waits for one event per dancer item: each ends on a later frame, loaded or not.
TEST(CharacterInventoryItemTest, EveryDancerReportsItsTemplateOnALaterFrame) {
  engine::TemplateRegistry::Register("Tests/DancerView", [](engine::GameObject&) {});
  // Opened before the items are built, so that messages logged during construction are captured
  // too.
  engine::LogCapture log;
  CharacterInventoryItem loads(Entry("1", "Character", kDancer));
  CharacterInventoryItem missingAsset(Entry("2", "Character", R"({"CharacterViewAddressable":"Tests/NoSuchView"})"));
  CharacterInventoryItem noRecord(Entry("3", "Character", "{broken"));
  int raised = 0;
  // Listeners are added after construction and still miss nothing, because the event is not raised
  // until the queue is drained.
  for (CharacterInventoryItem* item : {&loads, &missingAsset, &noRecord}) {
    item->OnViewTemplateLoadedEvent.Add([&raised] { ++raised; });
  }
  EXPECT_EQ(raised, 0);
  // A load may need more than one drain. The limit of five frames turns a lost event into a failed
  // count instead of an endless loop.
  for (int frame = 0; frame < 5 && raised < 3; ++frame) {
    engine::MainThreadQueue::Drain();
  }
  EXPECT_EQ(raised, 3);
  EXPECT_NE(loads.CharacterViewTemplate(), nullptr);
  EXPECT_EQ(missingAsset.CharacterViewTemplate(), nullptr);
  // Finished means that the attempt is over, not that a template exists: this item's template is
  // null.
  EXPECT_TRUE(missingAsset.IsViewTemplateLoadFinished());
  EXPECT_TRUE(noRecord.IsViewTemplateLoadFinished());
  EXPECT_TRUE(Marivel::Testing::HasLogLine(log, engine::LogLevel::Error,
                                           "Dancer 2 could not load its view template 'Tests/NoSuchView'"));
  EXPECT_TRUE(Marivel::Testing::HasLogLine(log, engine::LogLevel::Warning, "Dancer 3 has no readable data"));
}

TEST(CharacterInventoryItemTest, AvatarRaceComesFromThePluggedReader) {
  engine::TemplateRegistry::Register("Tests/DancerView", [](engine::GameObject&) {});
  CharacterInventoryItem dancer(Entry("1", "Character", kDancer));
  // The race is read from the loaded asset, so the load has to finish first.
  for (int frame = 0; frame < 5 && !dancer.IsViewTemplateLoadFinished(); ++frame) {
    engine::MainThreadQueue::Drain();
  }
  // With the template loaded but no reader set, the race is empty. The reader is set on the class,
  // so the dancer built earlier uses it from the next call on.
  EXPECT_EQ(dancer.AvatarRace(), "");
  CharacterInventoryItem::SetAvatarRaceReader([](const engine::Asset& asset) { return "race of " + asset.key; });
  EXPECT_EQ(dancer.AvatarRace(), "race of Tests/DancerView");
}

// A load answering after the item is gone must not touch it.
TEST(CharacterInventoryItemTest, LateLoadAfterTheItemIsGoneIsDropped) {
  { CharacterInventoryItem gone(Entry("1", "Character", "{broken")); }
  // The item died at the end of the block above, so its queued answer runs here without an owner.
  EXPECT_NO_FATAL_FAILURE(engine::MainThreadQueue::Drain());
}

} // namespace
