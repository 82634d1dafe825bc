#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/LifeToken.h"
#include "engine/core/Object.h"
#include "foundation/container/IContainerItem.h"
#include "foundation/events/Callback.h"
#include "foundation/sound/ISoundsSettings.h"
#include "foundation/tables/ITable.h"
#include "foundation/tables/MusicRecord.h"
#include "foundation/tables/SoundLabel.h"
#include "foundation/tables/SoundRecord.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Marivel {

// Plays the short sound effects and the menu music for the whole run. Callers broadcast requests
// on the SoundsPlayerEvents bus; the settings screen and the battle switch the mixer groups.
// Effect sources are pooled on the "SoundsPlayer" object (kept across scene loads): a request
// takes the first silent one and makes one only when all are busy; none is ever destroyed.
// Main thread only.
class SoundsPlayer final : public Common::Container::IContainerItem {
public:
  static constexpr const char* MUSIC_VOLUME_PARAMETER = "MusicVolume";
  static constexpr const char* SOUNDS_VOLUME_PARAMETER = "SoundsVolume";
  static constexpr float MIN_VOLUME_VALUE = -80.0f;
  static constexpr float MAX_VOLUME_VALUE = 0.0f;
  static constexpr const char* SOUND_NAME_PATTERN = "AudioSource[{0}]";
  static constexpr const char* MUSIC_NAME_PATTERN = "MusicAudioSource[{0}]";
  static constexpr const char* WIN_APPLAUSE = "Win_applause";
  static constexpr const char* LOSE_APPLAUSE = "Lose_applause";
  static constexpr float STOP_FADE_TIME = 0.3f;

  // Without a mixer (logged) nothing is routed or switched, but sounds still play.
  SoundsPlayer(std::shared_ptr<engine::AudioMixer> mixer, std::shared_ptr<ISoundsSettings> settings);
  ~SoundsPlayer() override;
  SoundsPlayer(const SoundsPlayer&) = delete;
  SoundsPlayer& operator=(const SoundsPlayer&) = delete;

  std::type_index ItemType() const override { return std::type_index(typeid(SoundsPlayer)); }
  void Dispose() override {}

  // Stores the switch in the settings, then sets the group.
  void ToggleMusic(bool value);
  // Sets the music group only ("MusicVolume" 0 dB or -80 dB); the stored switch stays.
  void ToggleMusicOnlyHere(bool value);
  void ToggleSounds(bool value);

  void PlaySound(const std::string& soundName);
  void PlaySoundByLabel(SoundLabel label);
  // Fades every playing effect of that clip name (any letter case) to silence over 0.3 s; the
  // source runs on silently until its clip ends.
  void StopSound(const std::string& soundName);
  // A name without a music row is taken as a clip address and played when it has loaded (on a
  // later frame), unless another music request or a stop came first.
  void PlayMusic(const std::string& musicName, bool restartIfSame);
  void PlayMusicSettings(const Data::TableDatabase::Records::MusicRecord& record, const std::string& musicName,
                         bool restartIfSame);
  void StopMusic();

  engine::AudioSource* MusicSource() const { return musicSource.Get(); }
  const std::vector<engine::Ref<engine::AudioSource>>& EffectSources() const { return effectSources; }
  engine::GameObject* ParentObject() const { return parentObject.Get(); }

private:
  using SoundRecordPtr = std::shared_ptr<const Data::TableDatabase::Records::SoundRecord>;

  engine::AudioSource* GetFreeSource();
  void Play(engine::AudioSource* source, const SoundRecordPtr& record, const std::string& soundName);
  SoundRecordPtr FindSound(const std::string& soundName) const;
  void SetVolume(const char* parameter, bool on);

  std::shared_ptr<engine::AudioMixer> audioMixer;
  std::shared_ptr<engine::AudioMixerGroup> musicGroup;
  std::shared_ptr<engine::AudioMixerGroup> soundsGroup;
  std::shared_ptr<ISoundsSettings> settings;
  engine::Ref<engine::GameObject> parentObject;
  engine::Ref<engine::AudioSource> musicSource;
  std::vector<engine::Ref<engine::AudioSource>> effectSources;
  std::shared_ptr<const Quorin::TableDatabase::Core::ITable<Data::TableDatabase::Records::SoundRecord>> soundsTable;
  std::shared_ptr<const Quorin::TableDatabase::Core::ITable<Data::TableDatabase::Records::MusicRecord>> musicTable;
  std::map<std::string, SoundRecordPtr, std::less<>> recordsCache;
  // Ends the pending clip loads' interest when the service goes away.
  engine::LifeToken life;
  int musicRequest = 0;

  Common::EventsSystem::Callback<std::string> playListener;
  Common::EventsSystem::Callback<std::string> stopListener;
  Common::EventsSystem::Callback<SoundLabel> labelListener;
  Common::EventsSystem::Callback<std::string, bool> musicPlayListener;
  Common::EventsSystem::Callback<> musicStopListener;
};

} // namespace Marivel
