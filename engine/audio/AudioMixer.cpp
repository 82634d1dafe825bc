/*
 * Keeps a mixer's groups and maps parameter names to their volumes. Create adds the master group
 * first and AddGroup appends behind it, which matters because Master() returns the front of the
 * list. ExposeVolume ties a name to a group; SetFloat and GetFloat then look the name up through
 * FindExposed and work on that group's decibel value.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/core/Debug.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name) {
  std::shared_ptr<AudioMixer> mixer(new AudioMixer());
  mixer->mixerName = std::move(name);
  mixer->groups.push_back(std::make_shared<AudioMixerGroup>("Master", nullptr));
  return mixer;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string name,
                                                      const std::shared_ptr<AudioMixerGroup>& parent) {
  std::shared_ptr<AudioMixerGroup> under = parent ? parent : Master();
  // Compares pointers, not names, so a group of another mixer is caught even when its name also
  // exists here.
  if (std::find(groups.begin(), groups.end(), under) == groups.end()) {
    Debug::LogError("AudioMixer.AddGroup: parent of '" + name + "' is not a group of mixer '" + mixerName +
                    "'; using its master");
    under = Master();
  }
  auto group = std::make_shared<AudioMixerGroup>(std::move(name), std::move(under));
  // The parent is already in the list at this point, so a parent comes before its children.
  groups.push_back(group);
  return group;
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
  std::vector<std::shared_ptr<AudioMixerGroup>> found;
  for (const auto& group : groups) {
    // A plain substring test, so part of a name is enough: "Mus" matches a path containing
    // "Music".
    if (group->Path().find(subPath) != std::string::npos) {
      found.push_back(group);
    }
  }
  return found;
}

bool AudioMixer::ExposeVolume(std::string parameter, const std::shared_ptr<AudioMixerGroup>& group) {
  // Stored groups are therefore never null, and SetFloat and GetFloat use them without a check.
  // One group may be exposed under several names, which then share a single volume.
  if (!group || std::find(groups.begin(), groups.end(), group) == groups.end()) {
    Debug::LogError("AudioMixer.ExposeVolume: '" + parameter + "' names no group of mixer '" + mixerName + "'");
    return false;
  }
  if (FindExposed(parameter) != nullptr) {
    Debug::LogError("AudioMixer.ExposeVolume: parameter '" + parameter + "' is already exposed on mixer '" + mixerName +
                    "'");
    return false;
  }
  exposed.push_back({std::move(parameter), group});
  return true;
}

const AudioMixer::Exposed* AudioMixer::FindExposed(std::string_view parameter) const {
  for (const auto& entry : exposed) {
    if (entry.name == parameter) {
      // Points into the vector, so it holds until ExposeVolume next adds an entry; callers use it
      // at once and do not keep it.
      return &entry;
    }
  }
  return nullptr;
}

bool AudioMixer::SetFloat(std::string_view parameter, float valueDb) {
  const Exposed* entry = FindExposed(parameter);
  if (entry == nullptr) {
    Debug::LogWarning("AudioMixer.SetFloat: mixer '" + mixerName + "' has no exposed parameter '" +
                      std::string(parameter) + "'");
    return false;
  }
  // Must come before the clamp: comparisons with NaN are false, so std::clamp would pass it
  // through. Infinities are refused here too, not clamped.
  if (!std::isfinite(valueDb)) {
    Debug::LogWarning("AudioMixer.SetFloat: '" + std::string(parameter) + "' given a value that is not a number");
    return false;
  }
  // 35 is stored as 20 and -100 as -80, and the call still returns true.
  entry->group->SetVolumeDb(std::clamp(valueDb, -80.0f, 20.0f));
  return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& valueDb) const {
  const Exposed* entry = FindExposed(parameter);
  if (entry == nullptr) {
    // An unknown name is not logged here, unlike in SetFloat, so callers can use this to probe for
    // a parameter.
    return false;
  }
  valueDb = entry->group->VolumeDb();
  return true;
}

} // namespace engine
