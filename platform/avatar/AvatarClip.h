#pragma once

#include "platform/avatar/AvatarPose.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::avatar {

// One looping dance clip as keyframes per bone, timed in beats so that it dances on the beat of
// any tempo: its length in seconds is beats × 60 / bpm. Between keys the values ease in and out.
class AvatarClip {
public:
  // Tempo the clips are timed at when the music gives none.
  static constexpr float REFERENCE_BPM = 120.0f;

  struct Key {
    float beat = 0.0f;
    float value = 0.0f;
  };
  enum class Channel { HipsX, HipsY };

  AvatarClip(std::string name, float beats);

  const std::string& Name() const { return name; }
  float Beats() const { return beats; }
  float LengthAt(float bpm) const { return beats * 60.0f / (bpm > 0.0f ? bpm : REFERENCE_BPM); }
  // The animator bool that mirrors this clip ("mirrorIdle", "mirrorFragment") and the float that
  // shifts its cycle ("cycleOffset"); empty when the clip has none.
  const std::string& MirrorParameter() const { return mirrorParameter; }
  const std::string& CycleOffsetParameter() const { return cycleOffsetParameter; }
  void SetParameters(std::string mirror, std::string cycleOffset);

  // Keys must come in beat order within [0, beats); the track loops from its last key to its first.
  void SetTrack(HumanBone bone, std::vector<Key> keys);
  void SetTrack(Channel channel, std::vector<Key> keys);
  // The pose at a point of the cycle: 0 is its start, 1 one full loop (values past 1 loop on).
  AvatarPose Sample(float normalizedTime) const;

private:
  float SampleTrack(const std::vector<Key>& keys, float beat) const;

  std::string name;
  float beats;
  std::string mirrorParameter;
  std::string cycleOffsetParameter;
  std::vector<std::vector<Key>> boneTracks;
  std::vector<Key> hipsX;
  std::vector<Key> hipsY;
};

// The clips of one or more clip files, found by the name an animator state's clip carries
// ("HipHop_Level1").
class AvatarClipLibrary {
public:
  // Clips of the file at Avatars/Clips/<file> (assets); failures are logged and give no clips.
  static std::shared_ptr<const AvatarClipLibrary> Load(std::string_view file);
  static std::shared_ptr<AvatarClipLibrary> Parse(std::string_view jsonText);

  const AvatarClip* Find(std::string_view clipName) const;
  // The tempo of the track the clips were made for (the file's "bpm"), 0 when it names none.
  float Bpm() const { return bpm; }
  void SetBpm(float value) { bpm = value; }
  const std::vector<AvatarClip>& Clips() const { return clips; }
  void Add(AvatarClip clip) { clips.push_back(std::move(clip)); }

private:
  std::vector<AvatarClip> clips;
  float bpm = 0.0f;
};

} // namespace platform::avatar
