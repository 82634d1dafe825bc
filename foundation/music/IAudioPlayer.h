#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Connection.h"

#include <functional>
#include <memory>
#include <string>

namespace Marivel {

// The battle song as the track display and the battle see it.
class IAudioPlayer {
public:
  virtual ~IAudioPlayer() = default;

  // Raised every frame while a clip is set, and once at the start of Initialize. The handler runs
  // until the connection is dropped.
  virtual engine::Connection ConnectTimingChanged(std::function<void()> handler) = 0;
  // Raised at the end of Initialize.
  virtual engine::Connection ConnectClipChanged(std::function<void()> handler) = 0;

  virtual bool IsPlaying() const = 0;
  // Seconds; 0 without a clip.
  virtual float CurrentTime() const = 0;
  virtual float ClipDuration() const = 0;
  virtual const std::shared_ptr<engine::AudioClip>& CurrentClip() const = 0;
  virtual int Bpm() const = 0;
  virtual const std::string& DisplayName() const = 0;

  virtual void Play() = 0;
  virtual void Pause() = 0;
  virtual void PlayImmediate() = 0;
  virtual void PauseImmediate() = 0;
  virtual void RewindForward() = 0;
  virtual void RewindBack() = 0;
  virtual void Initialize(const std::shared_ptr<engine::AudioClip>& audioClip, const std::string& displayName,
                          int bpm) = 0;
};

} // namespace Marivel
