#pragma once

#include "engine/audio/AudioMixerGroup.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A mixer asset: a "Master" group, the groups below it, and volume parameters exposed by name
// (in dB: 0 is full volume, -80 is off), as the settings screen and the sound service set them.
class AudioMixer {
public:
  static std::shared_ptr<AudioMixer> Create(std::string name);

  const std::string& Name() const { return mixerName; }
  const std::shared_ptr<AudioMixerGroup>& Master() const { return groups.front(); }

  // A new group under `parent` (the master group when null).
  std::shared_ptr<AudioMixerGroup> AddGroup(std::string name, const std::shared_ptr<AudioMixerGroup>& parent = nullptr);
  // Groups whose path contains `subPath` (ordinal), in creation order; "" gives every group.
  std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(std::string_view subPath) const;

  // Exposes the volume of `group` as `parameter`. False (and an error) for a group of another
  // mixer or a parameter name already taken.
  bool ExposeVolume(std::string parameter, const std::shared_ptr<AudioMixerGroup>& group);
  // Sets an exposed parameter, clamped to -80..20 dB. False, with a warning, for an unknown name
  // or a value that is not a number.
  bool SetFloat(std::string_view parameter, float valueDb);
  // False, leaving `valueDb` alone, for an unknown name.
  bool GetFloat(std::string_view parameter, float& valueDb) const;

private:
  struct Exposed {
    std::string name;
    std::shared_ptr<AudioMixerGroup> group;
  };

  AudioMixer() = default;
  const Exposed* FindExposed(std::string_view parameter) const;

  std::string mixerName;
  std::vector<std::shared_ptr<AudioMixerGroup>> groups;
  std::vector<Exposed> exposed;
};

} // namespace engine
