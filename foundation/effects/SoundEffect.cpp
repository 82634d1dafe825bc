/*
 * Drives an audio source through Check, which logs the failed operation and the owner's name.
 */
#include "foundation/effects/SoundEffect.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

#include <string>

namespace Common::Effects {

bool SoundEffect::Check(const char* operation) const {
  if (audioSource.IsAlive()) {
    return true;
  }
  engine::Debug::LogError(std::string("SoundEffect.") + operation + " on '" + gameObject()->GetName() +
                          "': 'audioSource' is not set");
  return false;
}

float SoundEffect::Duration() const {
  // The source is tested before its clip is read; a missing source or clip gives 0 without a log.
  return audioSource && audioSource->Clip() != nullptr ? audioSource->Clip()->Length() : 0.0f;
}

void SoundEffect::Play() {
  if (Check("Play")) {
    audioSource->Play();
  }
}

void SoundEffect::Stop() {
  if (Check("Stop")) {
    audioSource->Stop();
  }
}

} // namespace Common::Effects
