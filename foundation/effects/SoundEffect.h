#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "foundation/effects/Effect.h"

namespace Common::Effects {

// Plays an audio source's clip; it lasts as long as the clip.
// An empty field is a template error: the operations log it and do nothing.
class SoundEffect final : public Effect {
public:
  float Duration() const override;
  void Play() override;
  void Stop() override;

  void SetAudioSource(engine::AudioSource* value) { audioSource = value; }

private:
  bool Check(const char* operation) const;

  engine::Ref<engine::AudioSource> audioSource{};
};

} // namespace Common::Effects
