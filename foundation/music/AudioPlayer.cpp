/*
 * Plays songs on one audio source, driven by direct calls and by events from the audio player bus.
 * A chosen clip goes to Initialize, which stops the source, swaps the clip and calls Play. Play
 * and Pause with a fade time both run through Fade, which starts or pauses the source when its
 * volume tween completes. A stopped song then starts through StartAtDueTime, which also makes the
 * game clock follow it. The bus listeners, the frame updater and the tween all refer back to the
 * player, so Dispose has to release them before it goes away.
 */
#include "foundation/music/AudioPlayer.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/time/GameClock.h"
#include "foundation/events/EventHolder.h"
#include "foundation/music/AudioPlayerEvents.h"
#include "platform/rx/FrameStreams.h"
#include "platform/tween/Tweens.h"

#include <algorithm>

namespace Marivel {
namespace {

using Common::EventsSystem::Callback;
using Common::EventsSystem::EventHolder;

} // namespace

AudioPlayer::AudioPlayer(engine::AudioSource* source) : audioSource(source) {
  if (source == nullptr) {
    engine::Debug::LogError("AudioPlayer: no audio source; the battle song cannot play");
  } else {
    // This is the volume Play fades back to, so it is read before any fade can change it.
    startingVolume = source->Volume();
  }
  updater = platform::rx::FrameStreams::EveryUpdate([this] { OnFrame(); },
                                                    source != nullptr ? source->gameObject() : nullptr);

  // Play and Pause are overloaded; the casts pick the versions without arguments.
  playListener = Callback<>::Bind(this, static_cast<void (AudioPlayer::*)()>(&AudioPlayer::Play));
  pauseListener = Callback<>::Bind(this, static_cast<void (AudioPlayer::*)()>(&AudioPlayer::Pause));
  rewindForwardListener = Callback<>::Bind(this, &AudioPlayer::RewindForward);
  rewindBackListener = Callback<>::Bind(this, &AudioPlayer::RewindBack);
  clipChosenListener =
      Callback<std::shared_ptr<engine::AudioClip>, std::string, int>::Bind(this, &AudioPlayer::OnClipChosen);
  timeChangedListener = Callback<float>::Bind(this, &AudioPlayer::OnPlayTimeChanged);
  auto& bus = EventHolder<AudioPlayerEvents>::Dispatcher();
  bus.AddListener(AudioPlayerEvents::PlayButtonClicked, playListener);
  bus.AddListener(AudioPlayerEvents::PauseButtonClicked, pauseListener);
  bus.AddListener(AudioPlayerEvents::RewindForwardButtonClicked, rewindForwardListener);
  bus.AddListener(AudioPlayerEvents::RewindBackButtonClicked, rewindBackListener);
  bus.AddListener(AudioPlayerEvents::AudioClipChosen, clipChosenListener);
  bus.AddListener(AudioPlayerEvents::AudioClipPlayTimeChanged, timeChangedListener);
  listening = true;
}

AudioPlayer::~AudioPlayer() { Dispose(); }

// The flag makes a second call harmless, as when Dispose is called by hand and then again by the
// destructor.
void AudioPlayer::RemoveListeners() {
  if (!listening) {
    return;
  }
  listening = false;
  // The tear-down usually drops the whole bus; a player that goes first must not stay on it.
  auto& bus = EventHolder<AudioPlayerEvents>::Dispatcher();
  bus.RemoveListener(AudioPlayerEvents::PlayButtonClicked, playListener);
  bus.RemoveListener(AudioPlayerEvents::PauseButtonClicked, pauseListener);
  bus.RemoveListener(AudioPlayerEvents::RewindForwardButtonClicked, rewindForwardListener);
  bus.RemoveListener(AudioPlayerEvents::RewindBackButtonClicked, rewindBackListener);
  bus.RemoveListener(AudioPlayerEvents::AudioClipChosen, clipChosenListener);
  bus.RemoveListener(AudioPlayerEvents::AudioClipPlayTimeChanged, timeChangedListener);
}

void AudioPlayer::Dispose() {
  engine::GameClock::StopFollowing(audioSource.Get());
  if (updater != nullptr) {
    updater->Dispose();
    updater = nullptr;
  }
  if (fade != nullptr) {
    fade->Kill();
    fade = nullptr;
  }
  RemoveListeners();
}

// Raises the timing event on each update while a clip is set, whether or not it is playing.
void AudioPlayer::OnFrame() {
  const engine::AudioSource* source = audioSource.Get();
  if (source != nullptr && source->Clip() != nullptr) {
    TimingChanged.Invoke();
  }
}

bool AudioPlayer::IsPlaying() const {
  const engine::AudioSource* source = audioSource.Get();
  return source != nullptr && source->IsPlaying();
}

float AudioPlayer::CurrentTime() const {
  const engine::AudioSource* source = audioSource.Get();
  return source != nullptr && source->Clip() != nullptr ? source->GetTime() : 0.0f;
}

float AudioPlayer::ClipDuration() const {
  const engine::AudioSource* source = audioSource.Get();
  return source != nullptr && source->Clip() != nullptr ? source->Clip()->Length() : 0.0f;
}

// At most one fade is held at a time: a new one kills the one before it, so an earlier Pause
// cannot take effect after a later Play. Without a source nothing happens.
void AudioPlayer::Fade(float endVolume, float fadeTime, AfterFade after) {
  engine::AudioSource* source = audioSource.Get();
  if (source == nullptr) {
    return;
  }
  if (fade != nullptr) {
    fade->Kill();
  }
  // When a song starting from its set position must be heard from, on the game clock.
  const double startDue = engine::GameClock::Now() + std::max(fadeTime, 0.0f);
  engine::Ref<engine::AudioSource> target = source;
  auto tween = platform::tween::Tweens::To<float>([target] { return target ? target->Volume() : 0.0f; },
                                                  [target](float value) {
                                                    if (target) {
                                                      target->SetVolume(value);
                                                    }
                                                  },
                                                  endVolume, fadeTime);
  tween->SetTarget(source);
  tween->OnComplete([this, target, after, startDue] {
    // The finished tween is let go first, so a later Fade or Dispose does not kill it again.
    fade = nullptr;
    if (!target) {
      return;
    }
    if (after == AfterFade::Play) {
      // A paused song resumes where it stopped, a stopped one starts from its set position, and a
      // playing one goes on (playing it again would start it over).
      if (!target->IsPlaying() && !target->IsPaused()) {
        StartAtDueTime(*target, startDue);
      } else if (!target->IsPlaying()) {
        target->Play();
      }
    } else {
      target->Pause();
    }
  });
  fade = tween;
}

// With from 5, startDue 10, the clock at 10.02 and a latency of 0.04, late is 0.06 and the song is
// set to 5.06.
void AudioPlayer::StartAtDueTime(engine::AudioSource& source, double startDue) {
  // The fade ends on a frame, a little after it was due: the song starts that much further on,
  // and further still by what the output holds, so it is heard from its due time. The battle's
  // clock then follows it.
  const double from = source.GetTime();
  const double late = std::max(engine::GameClock::Now() - startDue, 0.0) + engine::AudioSystem::OutputLatency();
  const float length = source.Clip() != nullptr ? source.Clip()->Length() : 0.0f;
  // A jump that would reach the end of the clip is left out, and the song starts from its set
  // position. Without a clip the length is 0, so no jump is made.
  if (late > 0.0 && from + late < length) {
    source.SetTime(static_cast<float>(from + late));
  }
  source.Play();
  if (source.IsPlaying()) {
    // The second argument is the clock time that belongs to position zero of the song: due at 10
    // from position 5 gives 5. The clock is tied to the source only if playback really began.
    engine::GameClock::Follow(&source, startDue - from);
  }
}

void AudioPlayer::Play(float fadeTime) { Fade(startingVolume, fadeTime, AfterFade::Play); }

void AudioPlayer::Pause(float fadeTime) { Fade(0.0f, fadeTime, AfterFade::Pause); }

// Resumes a paused song, starts a stopped one and leaves a playing one alone. Volume and game
// clock are not touched here.
void AudioPlayer::PlayImmediate() {
  engine::AudioSource* source = audioSource.Get();
  if (source == nullptr) {
    return;
  }
  if (source->IsPaused()) {
    source->UnPause();
  } else if (!source->IsPlaying()) {
    source->Play();
  }
}

void AudioPlayer::PauseImmediate() {
  if (engine::AudioSource* source = audioSource.Get()) {
    source->Pause();
  }
}

void AudioPlayer::Stop() {
  if (engine::AudioSource* source = audioSource.Get()) {
    source->Stop();
  }
}

void AudioPlayer::SetLoop(bool value) {
  if (engine::AudioSource* source = audioSource.Get()) {
    source->SetLoop(value);
  }
}

void AudioPlayer::Initialize(const std::shared_ptr<engine::AudioClip>& audioClip, const std::string& name,
                             int beatsPerMinute) {
  TimingChanged.Invoke();
  engine::AudioSource* source = audioSource.Get();
  if (source != nullptr) {
    // Stopping first matters: Fade lets a playing source go on and resumes a paused one, while a
    // stopped one takes the timed start.
    source->Stop();
  }
  currentClip = audioClip;
  bpm = beatsPerMinute;
  displayName = name;
  if (source != nullptr) {
    source->SetClip(audioClip);
    if (audioClip != nullptr) {
      source->SetTime(0.0f);
    }
  }
  Play(FADE_IN_TIME);
  // Raised after the clip, name and tempo are stored, so listeners can read the new values. The
  // fade has only been set up by then.
  ClipChanged.Invoke();
}

void AudioPlayer::OnClipChosen(const std::shared_ptr<engine::AudioClip>& clip, const std::string& name,
                               const int& beatsPerMinute) {
  Initialize(clip, name, beatsPerMinute);
}

// Accepts positions from 0 up to and including the clip length. Others are ignored, not clamped,
// and setting the present position again does nothing.
void AudioPlayer::SetTime(float time) {
  engine::AudioSource* source = audioSource.Get();
  if (source == nullptr || source->Clip() == nullptr) {
    return;
  }
  if (source->GetTime() == time || time > source->Clip()->Length() || time < 0.0f) {
    return;
  }
  source->SetTime(time);
}

} // namespace Marivel
