/*
 * Plays effects and music by looking names up in the sound and music tables and driving audio
 * sources. Requests arrive as bus events or direct calls. An effect goes from its record to a free
 * pooled source, while music uses one separate source and may first wait for a clip to load. The
 * on and off switches act on mixer group volumes, not on the sources. The constructor subscribes
 * to the bus and the destructor unsubscribes, and a request counter lets a late music load be
 * recognised as outdated.
 */
#include "foundation/sound/SoundsPlayer.h"

#include "engine/core/Check.h"
#include "engine/assets/Addressables.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Debug.h"
#include "foundation/events/EventHolder.h"
#include "foundation/extensions/StringExtensions.h"
#include "foundation/sound/AudioClipAssets.h"
#include "foundation/sound/SoundsPlayerEvents.h"
#include "foundation/tables/TDB.h"
#include "platform/tween/Tweens.h"

namespace Marivel {
namespace {

using Common::EventsSystem::Callback;
using Common::EventsSystem::EventHolder;
using Data::TableDatabase::Records::MusicRecord;
using Data::TableDatabase::Records::SoundRecord;

// Replaces the first "{0}", three characters long: "AudioSource[{0}]" with "Click01" gives
// "AudioSource[Click01]". A pattern without the placeholder comes back unchanged.
std::string FillPattern(std::string_view pattern, std::string_view value) {
  std::string text(pattern);
  const auto at = text.find("{0}");
  if (at != std::string::npos) {
    text.replace(at, 3, value);
  }
  return text;
}

// Gives null without a log when there is no mixer, since the constructor has already reported
// that. When several groups match, the first is used.
std::shared_ptr<engine::AudioMixerGroup> FirstGroup(const std::shared_ptr<engine::AudioMixer>& mixer,
                                                    std::string_view name) {
  if (mixer == nullptr) {
    return nullptr;
  }
  auto groups = mixer->FindMatchingGroups(name);
  if (groups.empty()) {
    engine::Debug::LogError("SoundsPlayer: the mixer has no group '" + std::string(name) + "'");
    return nullptr;
  }
  return groups.front();
}

engine::AudioSource* MakeSource(engine::GameObject* parent, const std::shared_ptr<engine::AudioMixerGroup>& group) {
  auto* object = engine::GameObject::Create("NewAudioSource", parent);
  auto* source = object->AddComponent<engine::AudioSource>();
  source->SetOutputAudioMixerGroup(group);
  return source;
}

} // namespace

SoundsPlayer::SoundsPlayer(std::shared_ptr<engine::AudioMixer> mixer, std::shared_ptr<ISoundsSettings> soundSettings)
    : audioMixer(std::move(mixer)), settings(std::move(soundSettings)) {
  if (audioMixer == nullptr) {
    engine::Debug::LogError("SoundsPlayer: no audio mixer; sounds play without groups and cannot be switched");
  }
  musicGroup = FirstGroup(audioMixer, "Music");
  soundsGroup = FirstGroup(audioMixer, "Sounds");

  auto* parent = engine::GameObject::Create("SoundsPlayer");
  engine::GameObject::DontDestroyOnLoad(parent);
  parentObject = parent;

  // The music source is kept out of effectSources, so an effect request can never take it over.
  auto* music = engine::GameObject::Create("NewAudioSource", parent);
  music->SetName("MusicAudioSource");
  auto* source = music->AddComponent<engine::AudioSource>();
  source->SetLoop(true);
  source->SetPlayOnAwake(true);
  source->SetOutputAudioMixerGroup(musicGroup);
  musicSource = source;

  engine::GameObject::Create("AudioListener", parent)->AddComponent<engine::AudioListener>();

  AudioClipAssets::EnsureRegistered();
  auto& database = Quorin::TableDatabase::Core::TDB::RuntimeInstance();
  soundsTable = database.GetTable<SoundRecord>();
  musicTable = database.GetTable<MusicRecord>();
  if (soundsTable == nullptr) {
    engine::Debug::LogError("SoundsPlayer: there is no sounds table");
  }
  if (musicTable == nullptr) {
    engine::Debug::LogError("SoundsPlayer: there is no music table");
  }

  if (settings == nullptr) {
    engine::Debug::LogError("SoundsPlayer: no settings; music and sounds stay on");
  } else {
    // Pushes the stored switches to the mixer groups. The toggles also write the same values back
    // to the settings, which changes nothing there.
    ToggleMusic(settings->IsMusicOn());
    ToggleSounds(settings->IsSoundsOn());
  }

  // The callbacks are kept in members because the destructor has to pass the same ones to
  // RemoveListener. They are bound to this object, so they must be off the bus before it is gone.
  playListener = Callback<std::string>::Bind(this, &SoundsPlayer::PlaySound);
  stopListener = Callback<std::string>::Bind(this, &SoundsPlayer::StopSound);
  labelListener = Callback<SoundLabel>::Bind(this, &SoundsPlayer::PlaySoundByLabel);
  musicPlayListener = Callback<std::string, bool>::Bind(this, &SoundsPlayer::PlayMusic);
  musicStopListener = Callback<>::Bind(this, &SoundsPlayer::StopMusic);
  auto& bus = EventHolder<SoundsPlayerEvents>::Dispatcher();
  bus.AddListener(SoundsPlayerEvents::SoundEffectPlay, playListener);
  bus.AddListener(SoundsPlayerEvents::SoundEffectStop, stopListener);
  bus.AddListener(SoundsPlayerEvents::SoundEffectLabelPlay, labelListener);
  bus.AddListener(SoundsPlayerEvents::MusicPlay, musicPlayListener);
  bus.AddListener(SoundsPlayerEvents::MusicStop, musicStopListener);
}

SoundsPlayer::~SoundsPlayer() {
  auto& bus = EventHolder<SoundsPlayerEvents>::Dispatcher();
  bus.RemoveListener(SoundsPlayerEvents::SoundEffectPlay, playListener);
  bus.RemoveListener(SoundsPlayerEvents::SoundEffectStop, stopListener);
  bus.RemoveListener(SoundsPlayerEvents::SoundEffectLabelPlay, labelListener);
  bus.RemoveListener(SoundsPlayerEvents::MusicPlay, musicPlayListener);
  bus.RemoveListener(SoundsPlayerEvents::MusicStop, musicStopListener);
}

// Switching off mutes the whole group through the mixer parameter, -80 for off and 0 for on.
// Sources keep running meanwhile, so music switched on again is heard from where it has got to,
// not from its start.
void SoundsPlayer::SetVolume(const char* parameter, bool on) {
  if (audioMixer != nullptr) {
    audioMixer->SetFloat(parameter, on ? MAX_VOLUME_VALUE : MIN_VOLUME_VALUE);
  }
}

void SoundsPlayer::ToggleMusic(bool value) {
  if (settings != nullptr) {
    settings->SetMusicOn(value);
  }
  ToggleMusicOnlyHere(value);
}

void SoundsPlayer::ToggleMusicOnlyHere(bool value) { SetVolume(MUSIC_VOLUME_PARAMETER, value); }

void SoundsPlayer::ToggleSounds(bool value) {
  if (settings != nullptr) {
    settings->SetSoundsOn(value);
  }
  SetVolume(SOUNDS_VOLUME_PARAMETER, value);
}

// Scans the table in order and returns the first record whose name matches exactly, letter case
// included. Null means no table or no such row, and Play ignores a null record.
SoundsPlayer::SoundRecordPtr SoundsPlayer::FindSound(const std::string& soundName) const {
  if (soundsTable == nullptr) {
    return nullptr;
  }
  for (const auto& record : soundsTable->Records()) {
    if (record != nullptr && record->SoundEffectName() == soundName) {
      return record;
    }
  }
  return nullptr;
}

engine::AudioSource* SoundsPlayer::GetFreeSource() {
  for (const auto& source : effectSources) {
    // A reference whose source has been destroyed tests false and is passed over. A source fading
    // out still counts as playing, so it is not reused until its clip ends.
    if (source && !source->IsPlaying()) {
      return source.Get();
    }
  }
  auto* parent = parentObject.Get();
  if (parent == nullptr) {
    // The service's object was destroyed from outside (a test reset): start a new one.
    parent = engine::GameObject::Create("SoundsPlayer");
    engine::GameObject::DontDestroyOnLoad(parent);
    parentObject = parent;
  }
  auto* source = MakeSource(parent, soundsGroup);
  // The new source joins the pool still silent. It counts as free until Play starts it.
  effectSources.emplace_back(source);
  return source;
}

// Prepares the source completely before starting it, because a reused source still has the name,
// volume and clip of its last sound. The volume in particular may have been left at 0 by a fade in
// StopSound.
void SoundsPlayer::Play(engine::AudioSource* source, const SoundRecordPtr& record, const std::string& soundName) {
  if (record == nullptr || source == nullptr) {
    return;
  }
  // A fade of this source's previous sound must not reach the new one.
  platform::tween::Tweens::Kill(source);
  source->gameObject()->SetName(FillPattern(SOUND_NAME_PATTERN, soundName));
  source->SetVolume(record->Volume());
  source->SetClip(record->SoundEffect());
  source->Play();
}

void SoundsPlayer::PlaySound(const std::string& soundName) {
  const SoundRecordPtr record = FindSound(soundName);
  engine::AudioSource* source = GetFreeSource();
  Play(source, record, soundName);
}

// The settings choose the sound name for the label; without settings the label's member name is
// used.
void SoundsPlayer::PlaySoundByLabel(SoundLabel label) {
  const std::string soundName = settings != nullptr ? settings->GetCorrectName(label) : Common::EnumName(label);
  SoundRecordPtr record;
  // Keyed by sound name, not by label, so a changed sound set simply leads to other entries. A
  // name without a row is remembered as null, which spares later requests the table scan.
  if (const auto cached = recordsCache.find(soundName); cached != recordsCache.end()) {
    record = cached->second;
  } else {
    record = FindSound(soundName);
    recordsCache.emplace(soundName, record);
  }
  Play(GetFreeSource(), record, soundName);
}

void SoundsPlayer::StopSound(const std::string& soundName) {
  for (const auto& ref : effectSources) {
    engine::AudioSource* source = ref.Get();
    // The comparison uses the name of the clip, not the record's sound name that PlaySound looks
    // up. Every source playing a matching clip is faded, so overlapping copies of one effect all
    // fall silent.
    if (source == nullptr || !source->IsPlaying() || source->Clip() == nullptr ||
        !StringExtensions::EqualsIgnoreCase(source->Clip()->Name(), soundName)) {
      continue;
    }
    // The fade starts from the source's current volume. Setting the source as target is what lets
    // Play cancel it: if the clip ends 0.1 s into the 0.3 s fade and the source is reused, the
    // remaining 0.2 s would otherwise pull the new sound down.
    platform::tween::Tweens::To<float>([source] { return source->Volume(); },
                                       [source](float value) { source->SetVolume(value); }, 0.0f, STOP_FADE_TIME)
        ->SetTarget(source);
  }
}

void SoundsPlayer::PlayMusic(const std::string& musicName, bool restartIfSame) {
  // Counted before the table lookup, so music found in the table also outdates a clip load still
  // pending. For example, a load started as request 1 is dropped once StopMusic or another
  // PlayMusic has made the counter 2.
  const int request = ++musicRequest;
  if (musicTable != nullptr) {
    for (const auto& record : musicTable->Records()) {
      if (record != nullptr && record->MusicName() == musicName) {
        PlayMusicSettings(*record, musicName, restartIfSame);
        return;
      }
    }
  }
  // Level songs are previewed by their clip address.
  AudioClipAssets::EnsureRegistered();
  const engine::LifeToken::Watch stillAlive = life.Watcher();
  engine::Addressables::LoadAsset(
      musicName, [this, stillAlive, request, musicName, restartIfSame](std::shared_ptr<const engine::Asset> asset) {
        // The life check must come first, because reading musicRequest goes through this object,
        // which may be gone when the load completes.
        if (!stillAlive.Alive() || request != musicRequest) {
          return;
        }
        auto clip = AudioClipAssets::FromAsset(asset);
        if (clip == nullptr) {
          engine::Debug::LogWarning("SoundsPlayer: no music clip at '" + musicName + "'");
          return;
        }
        // The loaded clip is wrapped in a temporary record so that it takes the same path as a
        // table row.
        PlayMusicSettings(MusicRecord(std::move(clip)), musicName, restartIfSame);
      });
}

void SoundsPlayer::PlayMusicSettings(const MusicRecord& record, const std::string& musicName, bool restartIfSame) {
  engine::AudioSource* source = musicSource.Get();
  CHECK_OR_RETURN_MSG(source != nullptr, void(), "SoundsPlayer: the music source is gone");
  // Sameness is judged by the clip, not by the name: two names sharing one clip do not restart it
  // unless a restart is asked for. Returning here also leaves the object name and volume as they
  // were.
  if (!restartIfSame && source->Clip() != nullptr && source->Clip() == record.Clip()) {
    return;
  }
  source->gameObject()->SetName(FillPattern(MUSIC_NAME_PATTERN, musicName));
  source->SetVolume(record.Volume());
  source->Stop();
  source->SetClip(record.Clip());
  source->Play();
}

void SoundsPlayer::StopMusic() {
  // Outdates a pending clip load, which would otherwise start music after the stop.
  ++musicRequest;
  if (engine::AudioSource* source = musicSource.Get()) {
    source->Stop();
    // Without a clip, the next request for the same music does not count as already playing and
    // starts it even when no restart is asked for.
    source->SetClip(nullptr);
  }
}

} // namespace Marivel
