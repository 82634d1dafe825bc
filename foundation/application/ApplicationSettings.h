/*
 * Holds the user's switches, volume, unlocked modes and marker choices in one plain struct,
 * together with the defaults a new instance starts from. Fields pairs each member with the key it
 * is stored under, so a new setting needs both a member and an entry there.
 */
#pragma once

#include "foundation/tables/GameMode.h"
#include "foundation/application/LiveSettings.h"
#include "foundation/serialization/JsonField.h"

#include <tuple>
#include <vector>

namespace Marivel::Application {

// The user settings, stored as compact JSON under "AppSettings".
struct ApplicationSettings {
  float Volume = 1.0f;
  float DebugMarkerOffset = 0.0f;
  bool IsSoundsOn = true;
  bool IsMusicOn = true;
  bool IsGlobalChatOn = true;
  // Start-up opens the first story level only while this is true and that level's tutorial step is
  // not completed.
  bool TutorialEnabled = true;
  bool EventTutorialEnabled = true;
  bool AnalyticsEnabled = true;
  bool TransmitSoundInVoiceChat = true;
  bool ReceiveSoundInVoiceChat = true;
  bool ShowDebugInfo = false;
  std::vector<GameMode> UnlockedModes;
  // The member hides its type's name inside this struct, hence the qualified type.
  Marivel::LiveSettings LiveSettings;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    using S = ApplicationSettings;
    return std::make_tuple(
        Field("Volume", &S::Volume), Field("DebugMarkerOffset", &S::DebugMarkerOffset),
        Field("IsSoundsOn", &S::IsSoundsOn), Field("IsMusicOn", &S::IsMusicOn),
        Field("IsGlobalChatOn", &S::IsGlobalChatOn), Field("TutorialEnabled", &S::TutorialEnabled),
        Field("EventTutorialEnabled", &S::EventTutorialEnabled), Field("AnalyticsEnabled", &S::AnalyticsEnabled),
        Field("TransmitSoundInVoiceChat", &S::TransmitSoundInVoiceChat),
        Field("ReceiveSoundInVoiceChat", &S::ReceiveSoundInVoiceChat), Field("ShowDebugInfo", &S::ShowDebugInfo),
        Field("UnlockedModes", &S::UnlockedModes), Field("LiveSettings", &S::LiveSettings));
  }
};

} // namespace Marivel::Application
