/*
 * Checks how stored option numbers are turned into marker sprites, tap effects, slots and sounds.
 * The numbers are read from JSON or left at zero, and Init then resolves them, so the sprite,
 * effect and slot accessors are useful only after that call. Nine of the numbers are positions in
 * a list and fall back to the first option when they do not fit. The audio index is different: it
 * is a row id, kept even when no row has it.
 */
#include "foundation/application/LiveSettings.h"

#include "engine/core/Debug.h"
#include "foundation/application/ApplicationSettings.h"
#include "foundation/serialization/JsonSerializer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace {

using Common::Serialization::JsonSerializer;
using Marivel::LiveSettings;
using Marivel::QTEType;
using Marivel::SoundLabel;
using Marivel::Application::ApplicationSettings;

// Wraps the text in a complete ApplicationSettings document, so it takes the same reading path as
// a stored profile. The result is not resolved yet; the caller still has to run Init.
LiveSettings FromJson(const std::string& liveSettings) {
  auto settings = JsonSerializer::Deserialize<ApplicationSettings>("{\"LiveSettings\":" + liveSettings + "}");
  return settings.LiveSettings;
}

TEST(LiveSettings, AFreshInstallUsesTheFirstOptionOfEveryList) {
  LiveSettings settings;
  EXPECT_EQ(settings.BubbleMarkerSprites(), nullptr) << "nothing is resolved before Init";
  settings.Init();
  ASSERT_NE(settings.BubbleMarkerSprites(), nullptr);
  EXPECT_EQ(settings.BubbleMarkerSprites()->tap, "Markers/Bubble/Classic/tap");
  ASSERT_NE(settings.WaterfallMarkerSprites(), nullptr);
  EXPECT_EQ(settings.WaterfallMarkerSprites()->icon, "Markers/Waterfall/Classic/icon");
  ASSERT_NE(settings.ReflectMarkerSprites(), nullptr);
  EXPECT_EQ(settings.ReflectMarkerSprites()->icon, "Markers/Reflect/Classic/icon");
  ASSERT_NE(settings.BubbleEffects(), nullptr);
  // Guards the next line, since front() on an empty vector is undefined.
  ASSERT_FALSE(settings.BubbleEffects()->effects.empty());
  EXPECT_EQ(settings.BubbleEffects()->effects.front().particles, "Effects/Classic/Bubble/Tap_Good");
  ASSERT_NE(settings.WaterfallSlot(), nullptr);
  EXPECT_EQ(settings.WaterfallSlot()->SlotTemplate, "Slots/Waterfall/Classic/Slot");
  ASSERT_NE(settings.ReflectSlot(), nullptr);
  EXPECT_EQ(settings.ReflectSlot()->targetSlot, "Slots/Reflect/Classic/TargetSlot");
  EXPECT_EQ(settings.GetCorrectName(SoundLabel::Hold_Continuous), "Hold_Continuous");
  EXPECT_EQ(settings.SoundPairs().size(), 7u) << "the tap-sound row with id 0";
}

TEST(LiveSettings, StoredChoicesAreReadByTheirKeysAndMissingKeysStayZero) {
  // Two unrelated keys are set to 1 and the rest left out, which shows that each number moves only
  // its own list: the bubble markers become Neon, the reflect effects Sparkle, and the waterfall
  // markers stay at 0.
  LiveSettings settings = FromJson("{\"bubbleMarkerSpriteIndex\":1,\"reflectTapEffectIndex\":1}");
  settings.Init();
  EXPECT_EQ(settings.BubbleMarkerSpriteIndex(), 1);
  ASSERT_NE(settings.BubbleMarkerSprites(), nullptr);
  EXPECT_EQ(settings.BubbleMarkerSprites()->tap, "Markers/Bubble/Neon/tap");
  ASSERT_NE(settings.ReflectEffects(), nullptr);
  ASSERT_FALSE(settings.ReflectEffects()->effects.empty());
  EXPECT_EQ(settings.ReflectEffects()->effects.front().particles, "Effects/Sparkle/Reflect/Tap_Good");
  EXPECT_EQ(settings.WaterfallMarkerSpriteIndex(), 0);
  EXPECT_EQ(settings.AudioIndex(), 0);

  // Serialized after Init on purpose, when the resolved options are filled in and would show up if
  // they were written.
  const std::string stored = JsonSerializer::Serialize(settings, Common::Serialization::JsonFormat::Compressed);
  EXPECT_EQ(stored.find("Markers/"), std::string::npos) << "resolved options are never stored";
  EXPECT_EQ(stored.find("soundPairs"), std::string::npos);
}

// One list index under test: its JSON key, the accessor for the number, and a check that the first
// option was resolved. The accessor is given as a member function pointer, which std::function
// calls on the settings passed to it.
struct StoredIndexCase {
  const char* key;
  std::function<int(const LiveSettings&)> index;
  std::function<bool(const LiveSettings&)> resolvedToFirst;
};

class LiveSettingsStoredIndex : public testing::TestWithParam<StoredIndexCase> {};

// Stored values come from the player's profile: one that no longer fits its list falls back to
// the first option and start-up goes on.
TEST_P(LiveSettingsStoredIndex, OutOfRangeFallsBackToTheFirstOption) {
  const StoredIndexCase& stored = GetParam();
  // Below the range, just past it and far past it. Index 1 is the last valid one in the longest of
  // these lists, so adding a third option to any of them makes 2 valid and its case here fail.
  for (int bad : {-1, 2, 1000}) {
    // Logging is switched on first because the test depends on seeing the warning.
    engine::Debug::SetEnabled(true);
    engine::LogCapture log;
    LiveSettings settings = FromJson(std::string("{\"") + stored.key + "\":" + std::to_string(bad) + "}");
    settings.Init();
    // The number itself is corrected to 0, not just the option that it resolves to.
    EXPECT_EQ(stored.index(settings), 0) << bad;
    EXPECT_TRUE(stored.resolvedToFirst(settings)) << bad;
    const bool warned = std::any_of(log.Entries().begin(), log.Entries().end(), [&](const engine::LogEntry& entry) {
      // Searching backwards from position 0 can match only at the start, so this is a prefix test;
      // the rest of the message may vary.
      return entry.level == engine::LogLevel::Warning && entry.text.rfind("LiveSettings: stored", 0) == 0;
    });
    EXPECT_TRUE(warned) << bad;
  }
}

// Covers the nine list positions. The audio index is left out because an unknown row id is kept
// instead of corrected. Each key also serves as the name of its test, so it must be unique and
// contain only characters that GoogleTest accepts in names.
INSTANTIATE_TEST_SUITE_P(
    AllNine, LiveSettingsStoredIndex,
    testing::Values(StoredIndexCase{"waterfallMarkerSpriteIndex", &LiveSettings::WaterfallMarkerSpriteIndex,
                                    [](const LiveSettings& s) {
                                      // The null check comes first, so an option that was not
                                      // resolved fails the expectation instead of crashing the
                                      // run.
                                      return s.WaterfallMarkerSprites() != nullptr &&
                                             s.WaterfallMarkerSprites()->icon == "Markers/Waterfall/Classic/icon";
                                    }},
                    StoredIndexCase{"reflectMarkerSpriteIndex", &LiveSettings::ReflectMarkerSpriteIndex,
                                    [](const LiveSettings& s) {
                                      return s.ReflectMarkerSprites() != nullptr &&
                                             s.ReflectMarkerSprites()->icon == "Markers/Reflect/Classic/icon";
                                    }},
                    StoredIndexCase{"bubbleMarkerSpriteIndex", &LiveSettings::BubbleMarkerSpriteIndex,
                                    [](const LiveSettings& s) {
                                      return s.BubbleMarkerSprites() != nullptr &&
                                             s.BubbleMarkerSprites()->tap == "Markers/Bubble/Classic/tap";
                                    }},
                    StoredIndexCase{"waterfallTapEffectIndex", &LiveSettings::WaterfallTapEffectIndex,
                                    [](const LiveSettings& s) {
                                      // Two guards are needed for effects: the set may be missing,
                                      // and its list may be empty, in which case front() must not
                                      // be called.
                                      return s.WaterfallEffects() != nullptr &&
                                             !s.WaterfallEffects()->effects.empty() &&
                                             s.WaterfallEffects()->effects.front().particles ==
                                                 "Effects/Classic/Waterfall/Tap_Good";
                                    }},
                    StoredIndexCase{"reflectTapEffectIndex", &LiveSettings::ReflectTapEffectIndex,
                                    [](const LiveSettings& s) {
                                      return s.ReflectEffects() != nullptr && !s.ReflectEffects()->effects.empty() &&
                                             s.ReflectEffects()->effects.front().particles ==
                                                 "Effects/Classic/Reflect/Tap_Good";
                                    }},
                    StoredIndexCase{"bubbleTapEffectIndex", &LiveSettings::BubbleTapEffectIndex,
                                    [](const LiveSettings& s) {
                                      return s.BubbleEffects() != nullptr && !s.BubbleEffects()->effects.empty() &&
                                             s.BubbleEffects()->effects.front().particles ==
                                                 "Effects/Classic/Bubble/Tap_Good";
                                    }},
                    StoredIndexCase{"waterfallSlotsDesignIndex", &LiveSettings::WaterfallSlotsDesignIndex,
                                    [](const LiveSettings& s) {
                                      return s.WaterfallSlot() != nullptr &&
                                             s.WaterfallSlot()->SlotTemplate == "Slots/Waterfall/Classic/Slot";
                                    }},
                    StoredIndexCase{"reflectSlotsDesignIndex", &LiveSettings::ReflectSlotsDesignIndex,
                                    [](const LiveSettings& s) {
                                      return s.ReflectSlot() != nullptr &&
                                             s.ReflectSlot()->targetSlot == "Slots/Reflect/Classic/TargetSlot";
                                    }}),
    [](const testing::TestParamInfo<StoredIndexCase>& info) { return std::string(info.param.key); });

TEST(LiveSettings, TheTapSoundSetIsChosenByRowIdAndReplacesTheWholeMap) {
  LiveSettings settings;
  settings.Init();
  // Takes effect at once, with no second Init.
  settings.SetAudioIndex(1);
  EXPECT_EQ(settings.GetCorrectName(SoundLabel::Tap), "Clap_Tap");
  EXPECT_EQ(settings.GetCorrectName(SoundLabel::Swipe_Continuous), "Swipe_Continuous")
      << "a label the set does not map plays the sound named after it";
  // The first set had 7 pairs and this one has 4. Merging the two would have left at least 7.
  EXPECT_EQ(settings.SoundPairs().size(), 4u) << "nothing of the previous set survives";

  // No row has this id, so the map becomes empty and each label falls back to its own name. Unlike
  // the list positions, the number is not reset to 0.
  settings.SetAudioIndex(42);
  EXPECT_TRUE(settings.SoundPairs().empty());
  EXPECT_EQ(settings.GetCorrectName(SoundLabel::Miss), "Miss");
  EXPECT_EQ(settings.AudioIndex(), 42) << "a row id, kept as chosen";
}

TEST(LiveSettings, EveryFamilyWithoutItsOwnSetUsesTheWaterfallEffects) {
  LiveSettings settings;
  settings.Init();
  // Beat is the family without its own set. The accessors are compared by what they return, so it
  // must yield the very result that Waterfall gives, while Bubble and Reflect keep theirs.
  EXPECT_EQ(settings.EffectByType(QTEType::Beat), settings.WaterfallEffects());
  EXPECT_EQ(settings.EffectByType(QTEType::Waterfall), settings.WaterfallEffects());
  EXPECT_EQ(settings.EffectByType(QTEType::Bubble), settings.BubbleEffects());
  EXPECT_EQ(settings.EffectByType(QTEType::Reflect), settings.ReflectEffects());
}

} // namespace
