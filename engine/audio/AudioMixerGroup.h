#pragma once

#include <memory>
#include <string>

namespace engine {

// One bus of a mixer. Sources routed to it are scaled by its volume and by every parent's.
// Made by AudioMixer::AddGroup; the mixer owns it, sources share it.
class AudioMixerGroup {
public:
  AudioMixerGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent);

  const std::string& Name() const { return groupName; }
  // "Master/Music": names from the mixer's master group down.
  const std::string& Path() const { return groupPath; }
  const std::shared_ptr<AudioMixerGroup>& Parent() const { return parentGroup; }

  // In decibels; -80 or below is silence.
  float VolumeDb() const { return volumeDb; }
  void SetVolumeDb(float value) { volumeDb = value; }
  // Linear gain of this group and its parents.
  float Gain() const;

  static float DbToLinear(float db);

private:
  std::string groupName;
  std::string groupPath;
  std::shared_ptr<AudioMixerGroup> parentGroup;
  float volumeDb = 0.0f;
};

} // namespace engine
