#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "foundation/common/Event.h"
#include "foundation/container/IContainerItem.h"
#include "foundation/events/Callback.h"
#include "foundation/music/IAudioPlayer.h"
#include "platform/rx/IDisposable.h"
#include "platform/tween/Tween.h"

#include <memory>
#include <string>

namespace Marivel {

// Plays one battle's song on the battle scene's audio source: loads it, fades it in and out,
// pauses and resumes it at once for dialogs, and raises TimingChanged every frame while a clip is
// set. Registered as IAudioPlayer for the battle; the tear-down disposes it. Main thread only.
//
// A fade replaces a fade still running (so the 4.5 s fade-out of a finished dance cannot pause the
// next song); the immediate calls leave a running fade alone. A song started by a fade begins as
// if it had started at the fade's due end, and the game clock follows it (engine::GameClock).
class AudioPlayer final : public IAudioPlayer, public Common::Container::IContainerItem {
public:
  static constexpr float FADE_IN_TIME = 0.1f;
  static constexpr float FADE_OUT_TIME = 4.5f;

  explicit AudioPlayer(engine::AudioSource* source);
  ~AudioPlayer() override;
  AudioPlayer(const AudioPlayer&) = delete;
  AudioPlayer& operator=(const AudioPlayer&) = delete;

  std::type_index ItemType() const override { return std::type_index(typeid(IAudioPlayer)); }
  // Ends the per-frame step, any running fade and the bus listeners.
  void Dispose() override;

  engine::Connection ConnectTimingChanged(std::function<void()> handler) override {
    return TimingChanged.Connect(std::move(handler));
  }
  engine::Connection ConnectClipChanged(std::function<void()> handler) override {
    return ClipChanged.Connect(std::move(handler));
  }

  bool IsPlaying() const override;
  float CurrentTime() const override;
  float ClipDuration() const override;
  const std::shared_ptr<engine::AudioClip>& CurrentClip() const override { return currentClip; }
  int Bpm() const override { return bpm; }
  const std::string& DisplayName() const override { return displayName; }

  void Play() override { Play(FADE_IN_TIME); }
  // Fades the volume back to the starting volume, then starts the source.
  void Play(float fadeTime);
  void Pause() override { Pause(FADE_OUT_TIME); }
  // Fades the volume to 0, then pauses the source (its volume stays 0 until the next fade in).
  void Pause(float fadeTime);
  void PlayImmediate() override;
  void PauseImmediate() override;
  void Stop();
  void SetLoop(bool value);
  void RewindForward() override {}
  void RewindBack() override {}
  void Initialize(const std::shared_ptr<engine::AudioClip>& audioClip, const std::string& name,
                  int beatsPerMinute) override;
  // Ignored when the time is the current one or lies beyond the clip.
  void SetTime(float time);

  float StartingVolume() const { return startingVolume; }

  Common::Event<> TimingChanged;
  Common::Event<> ClipChanged;

private:
  enum class AfterFade { Play, Pause };
  void Fade(float endVolume, float fadeTime, AfterFade after);
  // Plays a stopped source as if it had started at game time `startDue`.
  static void StartAtDueTime(engine::AudioSource& source, double startDue);
  void OnFrame();
  void OnClipChosen(const std::shared_ptr<engine::AudioClip>& clip, const std::string& name, const int& beatsPerMinute);
  void OnPlayTimeChanged(const float& time) { SetTime(time); }
  void RemoveListeners();

  engine::Ref<engine::AudioSource> audioSource;
  float startingVolume = 1.0f;
  platform::rx::DisposablePtr updater;
  std::shared_ptr<platform::tween::Tween> fade;
  std::shared_ptr<engine::AudioClip> currentClip;
  int bpm = 0;
  std::string displayName;
  bool listening = false;

  Common::EventsSystem::Callback<> playListener;
  Common::EventsSystem::Callback<> pauseListener;
  Common::EventsSystem::Callback<> rewindForwardListener;
  Common::EventsSystem::Callback<> rewindBackListener;
  Common::EventsSystem::Callback<std::shared_ptr<engine::AudioClip>, std::string, int> clipChosenListener;
  Common::EventsSystem::Callback<float> timeChangedListener;
};

} // namespace Marivel
