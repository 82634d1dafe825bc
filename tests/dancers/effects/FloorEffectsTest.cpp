/*
 * Checks how floor and body effects are attached to a dancer and how a foot flashes on contact.
 * The fixture builds an avatar whose initializer places effect holders on hips and hands, and a
 * trigger box with a FloorTrigger on each toe, once the character is built. The last test skips
 * the avatar and drives a FloorTrigger directly with hand-made colliders.
 */
#include "dancers/effects/CharacterEffectHolder.h"
#include "dancers/effects/CharacterEffectInitializer.h"
#include "dancers/effects/FloorTrigger.h"

#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Transform.h"
#include "engine/input/BoxCollider.h"
#include "platform/avatar/AvatarRace.h"
#include "platform/avatar/DynamicAvatar.h"
#include "tests/dancers/DancerTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Marivel::Dancers::Effects::CharacterEffectHolder;
using Marivel::Dancers::Effects::CharacterEffectInitializer;
using Marivel::Dancers::Effects::FloorTrigger;
using platform::avatar::HumanBone;
using Transforms = CharacterEffectInitializer::Transforms;

// Makes count empty objects numbered from 0 and returns their transforms: Hand with 2 gives Hand0
// and Hand1.
Transforms Effects(const std::string& name, int count) {
  Transforms effects;
  for (int i = 0; i < count; ++i) {
    effects.emplace_back(engine::GameObject::Create(name + std::to_string(i))->transform());
  }
  return effects;
}

class FloorEffectsTest : public testing::Test {
protected:
  // Static state outlives a fixture object, so the resets run after each test, whether it passed
  // or not.
  void TearDown() override { engine::StaticResets::RunAll(); }

  // A dancer of `race` with the standard effects, built.
  CharacterEffectInitializer* Dancer(const std::string& race) {
    engine::GameObject* object = engine::GameObject::Create("Dancer");
    auto* animator = object->AddComponent<engine::Animator>();
    body = object->AddComponent<platform::avatar::DynamicAvatar>();
    body->SetAnimator(animator);
    body->ChangeRace(race);
    auto* initializer = object->AddComponent<CharacterEffectInitializer>();
    hands = Effects("Hand", 2);
    left = Effects("LeftFlash", 2);
    right = Effects("RightFlash", 2);
    // The effects are attached in response to the build, so Setup has to come before
    // BuildCharacter. The three glows go to the hips, and the two hand effects go one to each
    // hand.
    initializer->Setup(body, {0.0f, 0.1f, 0.0f}, Effects("Glow", 3), hands, left, right);
    body->BuildCharacter();
    return initializer;
  }

  // A null bone counts as zero holders, so a rig that lacks the bone fails the comparison instead
  // of crashing the test.
  static std::size_t Holders(engine::Transform* bone) {
    return bone != nullptr ? bone->gameObject()->GetComponents<CharacterEffectHolder>().size() : 0;
  }

  // Null until Dancer has run; tests must call it before they ask for bones.
  platform::avatar::DynamicAvatar* body = nullptr;
  // Copies of the handles given to Setup, kept so that a test can tell which effect ended up on
  // which bone.
  Transforms hands, left, right;
};

TEST_F(FloorEffectsTest, TheFirstBuildPutsEffectsOnHipsHandsAndToes) {
  Dancer("HumanFemale");
  EXPECT_EQ(Holders(body->Bone(HumanBone::Hips)), 3u);
  EXPECT_EQ(Holders(body->Bone(HumanBone::LeftMiddleProximal)), 1u);
  EXPECT_EQ(Holders(body->Bone(HumanBone::RightMiddleProximal)), 1u);
  for (HumanBone toe : {HumanBone::LeftToes, HumanBone::RightToes}) {
    engine::GameObject* bone = body->Bone(toe)->gameObject();
    auto* box = bone->GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->IsTrigger());
    EXPECT_EQ(box->Size(), CharacterEffectInitializer::TOE_BOX_SIZE);
    ASSERT_NE(bone->GetComponent<FloorTrigger>(), nullptr);
  }
  // Comparing with the right-hand list catches left and right flashes being swapped.
  EXPECT_EQ(body->Bone(HumanBone::RightToes)->gameObject()->GetComponent<FloorTrigger>()->CollisionEffects()[0].Get(),
            right[0].Get());
  // Built again (a new outfit): the effects are not added twice.
  body->BuildCharacter();
  // Still three, not six: a second build must find the holders already placed.
  EXPECT_EQ(Holders(body->Bone(HumanBone::Hips)), 3u);
}

TEST_F(FloorEffectsTest, ARigWithoutToesLogsTwiceAndKeepsBodyAndHands) {
  // The dereference copies the race, so clearing the toe bones below leaves the registered
  // HumanMale as it was.
  auto race = *platform::avatar::AvatarRaces::Find("HumanMale");
  race.name = "NoToes";
  race.bones.reset(platform::avatar::Index(HumanBone::LeftToes));
  race.bones.reset(platform::avatar::Index(HumanBone::RightToes));
  platform::avatar::AvatarRaces::Register(race);
  engine::LogCapture log;
  Dancer("NoToes");
  // One error for each missing toe; a missing toe must not undo or prevent the hip and hand
  // effects.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Could not find LeftToes in Dancer. Aborting!"));
  EXPECT_EQ(Holders(body->Bone(HumanBone::Hips)), 3u);
  EXPECT_EQ(Holders(body->Bone(HumanBone::LeftMiddleProximal)), 1u);
}

TEST_F(FloorEffectsTest, TheFootFlashesOneEffectWhereItTouchesButNotAtAStageEnd) {
  engine::GameObject* toe = engine::GameObject::Create("Toe");
  toe->transform()->SetPosition({1.0f, 0.02f, 0.5f});
  auto* trigger = toe->AddComponent<FloorTrigger>();
  Transforms flashes = Effects("Flash", 2);
  for (const auto& flash : flashes) {
    // The flashes start switched off, because being active is how the test recognises a lit one.
    flash->gameObject()->SetActive(false);
  }
  trigger->Init(flashes);
  // This collider and the floor below differ only in the name of their object, so the name
  // StageEND must be what holds the flash back.
  auto* end = engine::GameObject::Create("StageEND")->AddComponent<engine::BoxCollider>();
  trigger->OnTriggerEnter(*end);
  EXPECT_FALSE(flashes[0]->gameObject()->ActiveSelf() || flashes[1]->gameObject()->ActiveSelf());

  auto* floor = engine::GameObject::Create("Floor")->AddComponent<engine::BoxCollider>();
  trigger->OnTriggerEnter(*floor);
  // Either flash may be chosen, so the test counts the lit ones and then looks up which it was.
  const int lit = (flashes[0]->gameObject()->ActiveSelf() ? 1 : 0) + (flashes[1]->gameObject()->ActiveSelf() ? 1 : 0);
  ASSERT_EQ(lit, 1);
  engine::Transform* shown = flashes[0]->gameObject()->ActiveSelf() ? flashes[0].Get() : flashes[1].Get();
  EXPECT_EQ(shown->Position(), (engine::Vector3{1.0f, 0.02f, 0.5f}));

  // No effects: nothing to flash, nothing to fail.
  trigger->Init(Transforms{});
  trigger->OnTriggerEnter(*floor);
}

} // namespace
