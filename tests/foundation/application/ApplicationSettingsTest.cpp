/*
 * Pins down the stored form of ApplicationSettings by serializing to compressed JSON and reading
 * it back. A changed key name matters beyond this test, because a key that is absent from the text
 * silently leaves its field at the default.
 */
#include "foundation/application/ApplicationSettings.h"

#include "foundation/serialization/JsonSerializer.h"

#include <gtest/gtest.h>

namespace {

using Common::Serialization::JsonFormat;
using Common::Serialization::JsonSerializer;
using Marivel::Application::ApplicationSettings;

TEST(ApplicationSettings, NewSettingsSerializeWithTheirDefaults) {
  const std::string text = JsonSerializer::Serialize(ApplicationSettings{}, JsonFormat::Compressed);
  // The whole text is compared, so key names, their order and the defaults are all fixed,
  // including whole floats written as 1.0 and 0.0. A new setting has to be added here at its place
  // in the order.
  EXPECT_EQ(text,
            "{\"Volume\":1.0,\"DebugMarkerOffset\":0.0,\"IsSoundsOn\":true,\"IsMusicOn\":true,\"IsGlobalChatOn\":true,"
            "\"TutorialEnabled\":true,\"EventTutorialEnabled\":true,\"AnalyticsEnabled\":true,"
            "\"TransmitSoundInVoiceChat\":true,\"ReceiveSoundInVoiceChat\":true,\"ShowDebugInfo\":false,"
            "\"UnlockedModes\":[],\"LiveSettings\":{\"audioIndex\":0,\"waterfallMarkerSpriteIndex\":0,"
            "\"reflectMarkerSpriteIndex\":0,\"bubbleMarkerSpriteIndex\":0,\"waterfallTapEffectIndex\":0,"
            "\"reflectTapEffectIndex\":0,\"bubbleTapEffectIndex\":0,\"waterfallSlotsDesignIndex\":0,"
            "\"reflectSlotsDesignIndex\":0}}");
}

TEST(ApplicationSettings, ReadsBackWhatWasStoredAndKeepsDefaultsForAbsentKeys) {
  ApplicationSettings settings;
  settings.Volume = 0.5f;
  settings.TutorialEnabled = false;
  settings.UnlockedModes = {Marivel::GameMode::DanceValley, Marivel::GameMode::Multiplayer};
  const auto text = JsonSerializer::Serialize(settings, JsonFormat::Compressed);
  // Modes are stored by name, so the text does not depend on the numeric values of the enum.
  EXPECT_NE(text.find("\"UnlockedModes\":[\"DanceValley\",\"Multiplayer\"]"), std::string::npos);

  const auto read = JsonSerializer::Deserialize<ApplicationSettings>(text);
  EXPECT_FLOAT_EQ(read.Volume, 0.5f);
  EXPECT_FALSE(read.TutorialEnabled);
  EXPECT_EQ(read.UnlockedModes, settings.UnlockedModes);

  // Only one key is given. It is applied, and the fields not mentioned keep the values of a new
  // object instead of becoming false or zero.
  const auto partial = JsonSerializer::Deserialize<ApplicationSettings>("{\"IsMusicOn\":false}");
  EXPECT_FALSE(partial.IsMusicOn);
  EXPECT_TRUE(partial.TutorialEnabled);
  EXPECT_FLOAT_EQ(partial.Volume, 1.0f);
}

} // namespace
