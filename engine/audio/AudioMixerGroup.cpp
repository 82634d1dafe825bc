/*
 * Turns decibel volumes into linear factors and multiplies them up the parent chain on each call,
 * so a volume change anywhere above takes effect at once.
 */
#include "engine/audio/AudioMixerGroup.h"

#include <cmath>

namespace engine {

AudioMixerGroup::AudioMixerGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent)
    : groupName(std::move(name)), parentGroup(std::move(parent)) {
  groupPath = parentGroup ? parentGroup->Path() + "/" + groupName : groupName;
}

float AudioMixerGroup::DbToLinear(float db) {
  // Written as a negation so that NaN also ends up as silence.
  if (!(db > -80.0f)) {
    return 0.0f;
  }
  return std::pow(10.0f, db / 20.0f);
}

float AudioMixerGroup::Gain() const {
  float gain = DbToLinear(volumeDb);
  for (const AudioMixerGroup* g = parentGroup.get(); g != nullptr && gain > 0.0f; g = g->parentGroup.get()) {
    gain *= DbToLinear(g->volumeDb);
  }
  return gain;
}

} // namespace engine
