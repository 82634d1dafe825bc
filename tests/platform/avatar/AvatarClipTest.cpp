#include "platform/avatar/AvatarClip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using platform::avatar::AvatarClip;
using platform::avatar::AvatarClipLibrary;
using platform::avatar::HumanBone;
using platform::avatar::Index;

// A four-beat clip: the left arm swings 0 -> 90 -> 0 with a key on beats 0 and 2 only.
AvatarClip SwingClip() {
  AvatarClip clip("Test_Swing", 4.0f);
  clip.SetTrack(HumanBone::LeftUpperArm, {{0.0f, 0.0f}, {2.0f, 90.0f}});
  clip.SetTrack(AvatarClip::Channel::HipsY, {{1.0f, -0.1f}});
  return clip;
}

TEST(AvatarClip, SamplesEaseBetweenKeysAndLoop) {
  const AvatarClip clip = SwingClip();
  struct Case {
    float normalized;
    float angle;
  };
  // Beat 1 is half way from key 0 to key 2 (eased, so exactly half); beat 3 half way back on the
  // loop's wrap from the last key to the first; 1.25 is the same as 0.25.
  for (const Case c : {Case{0.0f, 0.0f}, Case{0.25f, 45.0f}, Case{0.5f, 90.0f}, Case{0.75f, 45.0f}, Case{1.25f, 45.0f},
                       Case{0.125f, 90.0f * (0.5f - 0.5f * 0.70710678f)}}) {
    SCOPED_TRACE(c.normalized);
    EXPECT_NEAR(clip.Sample(c.normalized).angles[Index(HumanBone::LeftUpperArm)], c.angle, 1e-3f);
  }
  // A track of one key holds it; a bone without keys stays at rest.
  EXPECT_FLOAT_EQ(clip.Sample(0.6f).hipsOffset.y, -0.1f);
  EXPECT_FLOAT_EQ(clip.Sample(0.6f).angles[Index(HumanBone::Head)], 0.0f);
  // Beats make the length follow the tempo.
  EXPECT_FLOAT_EQ(clip.LengthAt(120.0f), 2.0f);
  EXPECT_FLOAT_EQ(clip.LengthAt(0.0f), 2.0f);
  EXPECT_FLOAT_EQ(clip.LengthAt(96.0f), 2.5f);
}

TEST(AvatarClip, MirroredPoseSwapsSidesAndTurns) {
  AvatarClip clip = SwingClip();
  clip.SetTrack(AvatarClip::Channel::HipsX, {{0.0f, 0.2f}});
  const auto mirrored = clip.Sample(0.5f).Mirrored();
  EXPECT_FLOAT_EQ(mirrored.angles[Index(HumanBone::RightUpperArm)], -90.0f);
  EXPECT_FLOAT_EQ(mirrored.angles[Index(HumanBone::LeftUpperArm)], 0.0f);
  EXPECT_FLOAT_EQ(mirrored.hipsOffset.x, -0.2f);
}

TEST(AvatarClip, FileParsingSkipsWhatItCannotUse) {
  const auto library = AvatarClipLibrary::Parse(R"({"clips": [
      {"name": "A_Idle", "beats": 8, "mirrorParameter": "mirrorIdle",
       "tracks": {"Head": [[0, 5], [4, -5]], "Tail": [[0, 1]], "HipsX": [[0, 0.1]]}},
      {"beats": 2}]})");
  ASSERT_EQ(library->Clips().size(), 1u);
  const AvatarClip* clip = library->Find("A_Idle");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->MirrorParameter(), "mirrorIdle");
  EXPECT_FLOAT_EQ(clip->Sample(0.5f).angles[Index(HumanBone::Head)], -5.0f);
  EXPECT_EQ(library->Find("B"), nullptr);
  EXPECT_TRUE(AvatarClipLibrary::Parse("not json")->Clips().empty());
}

TEST(AvatarClip, ShippedClipsCoverEveryStateOfEveryDanceType) {
  for (const char* type : {"HipHop", "RockNRoll", "Latino"}) {
    const auto library = AvatarClipLibrary::Load(type);
    for (const char* state :
         {"Idle", "Missed", "Level1", "Level2", "Level3", "Level4", "Level5", "Level6", "Joy", "Sadness", "PreMatch"}) {
      SCOPED_TRACE(std::string(type) + "_" + state);
      EXPECT_NE(library->Find(std::string(type) + "_" + state), nullptr);
    }
    // The top level is a lot more dancing than the first: how far the joints travel in a loop.
    auto travel = [&library, type](const char* state) {
      const AvatarClip* clip = library->Find(std::string(type) + "_" + state);
      float sum = 0.0f;
      if (clip == nullptr) {
        return sum;
      }
      auto last = clip->Sample(0.0f);
      for (int step = 1; step <= 64; ++step) {
        const auto now = clip->Sample(static_cast<float>(step) / 64.0f);
        for (std::size_t i = 0; i < now.angles.size(); ++i) {
          sum += std::abs(now.angles[i] - last.angles[i]);
        }
        last = now;
      }
      return sum / clip->Beats();
    };
    SCOPED_TRACE(type);
    EXPECT_GT(travel("Level6"), 2.0f * travel("Level1"));
    EXPECT_GT(travel("Level1"), travel("Idle"));
  }
}

} // namespace
