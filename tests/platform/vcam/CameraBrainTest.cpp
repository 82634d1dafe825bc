/*
 * Checks how the camera brain picks a virtual camera and moves the real one towards it. In each
 * tick it takes the active camera with the highest priority, then cuts or blends to it and writes
 * the result to its own transform. The tests change priorities, active flags and time scale
 * between ticks, because a change shows only after the next Engine::Tick.
 */
#include "platform/vcam/CameraBrain.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

using engine::Engine;
using engine::GameObject;
using engine::Vector3;
using namespace platform::vcam;

namespace {

// The fixture holds plain pointers to components of engine-made game objects and deletes none of
// them.
struct BrainFixture : testing::Test {
  CameraBrain* brain = nullptr;
  VirtualCamera* idle = nullptr;
  VirtualCamera* closeUp = nullptr;

  void SetUp() override {
    brain = GameObject::Create("Main Camera")->AddComponent<CameraBrain>();
    brain->SetDefaultBlend({BlendStyle::EaseInOut, 2.0f});
    // The two cameras differ in place, priority and field of view, so a blend can be read from
    // each value. IdleCam wins at first with 10 against 5.
    idle = MakeCamera("IdleCam", {0, 0, -10}, 10, 60.0f);
    closeUp = MakeCamera("CloseUpCam", {4, 2, -10}, 5, 30.0f);
  }

  static VirtualCamera* MakeCamera(const char* name, Vector3 position, int priority, float fov) {
    auto* object = GameObject::Create(name);
    object->transform()->SetPosition(position);
    auto* camera = object->AddComponent<VirtualCamera>();
    camera->SetPriority(priority);
    LensSettings lens;
    lens.fieldOfView = fov;
    camera->SetLens(lens);
    return camera;
  }
};

} // namespace

TEST_F(BrainFixture, TheFirstCameraIsCutToAndAHigherPriorityIsBlendedToOverTheDefaultTime) {
  // With nothing live before, there is no pose to blend from, so the brain jumps straight to the
  // winner.
  Engine::Tick(0.1f);
  EXPECT_EQ(brain->ActiveVirtualCamera(), idle);
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_EQ(brain->transform()->Position(), (Vector3{0, 0, -10}));

  closeUp->SetPriority(20);
  // One of two seconds is done, so x is halfway from 0 to 4 and the field of view halfway from 60
  // to 30: 2 and 45.
  Engine::Tick(1.0f);
  EXPECT_EQ(brain->ActiveVirtualCamera(), closeUp);
  ASSERT_TRUE(brain->IsBlending());
  EXPECT_FLOAT_EQ(brain->BlendElapsed(), 1.0f);
  // Half-way in time is half-way in an ease in and out.
  EXPECT_FLOAT_EQ(brain->BlendWeight(), 0.5f);
  EXPECT_NEAR(brain->OutputState().position.x, 2.0f, 1e-4f);
  EXPECT_NEAR(brain->OutputState().lens.fieldOfView, 45.0f, 1e-3f);

  // Scaled time drives the blend: a time scale of 0 holds it.
  engine::Time::SetTimeScale(0.0f);
  Engine::Tick(1.0f);
  EXPECT_FLOAT_EQ(brain->BlendElapsed(), 1.0f);

  engine::Time::SetTimeScale(1.0f);
  // The held second did not count, so elapsed time goes from 1 to 2 and the blend ends exactly on
  // the target.
  Engine::Tick(1.0f);
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_EQ(brain->transform()->Position(), (Vector3{4, 2, -10}));
  EXPECT_FLOAT_EQ(brain->OutputState().lens.fieldOfView, 30.0f);
}

TEST_F(BrainFixture, TheLiveCameraFollowsWhichCamerasAreOnAndTheLaterOneWinsATie) {
  Engine::Tick(0.1f);
  // Both cameras now have priority 10, so activation order must decide; switching this one off and
  // on makes it the latest.
  closeUp->SetPriority(10);
  closeUp->gameObject()->SetActive(false);
  closeUp->gameObject()->SetActive(true);
  Engine::Tick(0.1f);
  EXPECT_EQ(brain->ActiveVirtualCamera(), closeUp) << "switched on after idle, same priority";

  closeUp->gameObject()->SetActive(false);
  // Only 0.1 of the 2-second blend to this camera had run when it was switched off, so the way
  // back starts close to idle but not on it.
  Engine::Tick(0.1f);
  EXPECT_EQ(brain->ActiveVirtualCamera(), idle);

  // A blend interrupted mid-way starts from where the camera is, not from a camera.
  ASSERT_TRUE(brain->IsBlending());
  const Vector3 midway = brain->OutputState().position;
  EXPECT_GT(midway.x, 0.0f);
  EXPECT_LT(midway.x, 4.0f);

  // No candidate is left. The brain must report none and keep its last output instead of jumping
  // to a default pose.
  idle->gameObject()->SetActive(false);
  Engine::Tick(0.1f);
  EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
  EXPECT_EQ(brain->OutputState().position, midway) << "with no camera on, the output stays";
}

TEST_F(BrainFixture, ACutBlendSwitchesAtOnce) {
  // The style decides alone: the 2-second duration has no effect on a cut.
  brain->SetDefaultBlend({BlendStyle::Cut, 2.0f});
  // Makes idle live first, so the next switch tests the cut style and not the jump to a first
  // camera.
  Engine::Tick(0.1f);
  closeUp->SetPriority(20);
  Engine::Tick(0.1f);
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_EQ(brain->transform()->Position(), (Vector3{4, 2, -10}));
}
