/*
 * Checks the stage's decorative components: flashing floor tiles, a glowing tile, a particle grid,
 * a turning fan and a sprite fitted to the camera. Each test builds its objects in code, advances
 * engine time by chosen steps and reads back counters, colours or transforms. Expected values
 * follow from rates and elapsed time, so the step sizes matter as much as the set-up.
 */
#include "dancers/stage/AnimationTileManager.h"
#include "dancers/stage/EmissionTile.h"
#include "dancers/stage/FanRotator.h"
#include "dancers/stage/FitCameraSprite.h"
#include "dancers/stage/ZudazoParticleUI.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/dancers/DancerTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace Marivel::AnimationTiles;
using Marivel::Testing::RunSeconds;

// A tile that counts its flashes.
class CountingTile : public AnimationTile {
public:
  int flashes = 0;
  void Flash() { ++flashes; }

protected:
  // The sequence holds one callback and no tween, so each time the tile is played its counter goes
  // up by one.
  void BuildSequence() override {
    sequence->AppendCallback([this] { Flash(); });
  }
};

// Keeps the tiles under their counting type, because the manager hands them out only as
// AnimationTile.
struct Floor {
  std::vector<CountingTile*> tiles;
  AnimationTileManager* manager = nullptr;
};

// Builds two lists of the same tiles: the manager takes base pointers, and a vector of derived
// pointers does not convert to that. A perSecond of 0 gives a floor that never flashes.
Floor MakeFloor(int count, float perSecond, TileOrder order) {
  Floor floor;
  engine::GameObject* root = engine::GameObject::Create("Floor");
  std::vector<AnimationTile*> tiles;
  for (int i = 0; i < count; ++i) {
    auto* tile = engine::GameObject::Create("Tile" + std::to_string(i), root)->AddComponent<CountingTile>();
    floor.tiles.push_back(tile);
    tiles.push_back(tile);
  }
  floor.manager = root->AddComponent<AnimationTileManager>();
  floor.manager->SetTilesPerSecond(perSecond);
  floor.manager->SetOrder(order);
  floor.manager->SetTiles(tiles);
  return floor;
}

int Total(const Floor& floor) {
  int sum = 0;
  for (const CountingTile* tile : floor.tiles) {
    sum += tile->flashes;
  }
  return sum;
}

TEST(AnimationTileManager, RandomFlashesOnScheduleAndNeverTheSameTileTwice) {
  Floor floor = MakeFloor(3, 4.0f, TileOrder::Random);
  // A short first step starts the flashing. It and the quarter seconds below are exact in binary,
  // so forty steps add no rounding drift.
  RunSeconds(1.0f / 64.0f);
  AnimationTile* last = floor.manager->CurrentTile();
  ASSERT_NE(last, nullptr);
  for (int tick = 0; tick < 40; ++tick) {
    // At four tiles per second a quarter second is exactly one tick, so each pass compares two
    // neighbouring picks.
    RunSeconds(0.25f);
    ASSERT_NE(floor.manager->CurrentTile(), last) << "tick " << tick;
    last = floor.manager->CurrentTile();
  }
  // One flash at the start and one every quarter second after.
  EXPECT_NEAR(Total(floor), 41, 1);
}

TEST(AnimationTileManager, EdgeFloors) {
  // All together: every tile on every tick.
  Floor together = MakeFloor(3, 2.0f, TileOrder::AllTogether);
  // At two per second the ticks fall at 0, 0.5 and 1.0, three in all. The extra 1/64 second
  // carries the run past the last one.
  RunSeconds(1.0f + 1.0f / 64.0f);
  for (const CountingTile* tile : together.tiles) {
    EXPECT_EQ(tile->flashes, 3);
  }
  // A single tile keeps flashing (there is no other to pick), no tiles or no rate do nothing.
  Floor single = MakeFloor(1, 4.0f, TileOrder::Random);
  Floor none = MakeFloor(0, 4.0f, TileOrder::Random);
  Floor still = MakeFloor(2, 0.0f, TileOrder::Random);
  RunSeconds(1.0f);
  // A lower bound only: ticks at 0, 0.25, 0.5 and 0.75 are certain, while a fifth at 1.0 sits on
  // the edge of the run.
  EXPECT_GE(single.tiles[0]->flashes, 4);
  EXPECT_EQ(Total(still), 0);
  EXPECT_EQ(none.manager->CurrentTile(), nullptr);
}

TEST(EmissionTile, GlowsUpAThirdOfTheFlashAndBackDown) {
  engine::GameObject* object = engine::GameObject::Create("Tile");
  object->AddComponent<engine::RectTransform>();
  auto* image = object->AddComponent<engine::Image>();
  auto* tile = object->AddComponent<EmissionTile>();
  tile->SetGlowColor({1.0f, 0.0f, 0.0f, 1.0f});
  // The unlit red is read from the image, not assumed, and the flash has to bring the image back
  // to it.
  const float unlit = image->GetColor().r;
  tile->PlayAnimation();
  RunSeconds(0.33f);
  EXPECT_NEAR(tile->EmissionColor().r, 1.0f, 0.05f);
  EXPECT_NEAR(image->GetColor().r, 1.0f, 0.05f);
  // Together with the 0.33 before it this makes 1.03 seconds, just past the end of the flash.
  RunSeconds(0.7f);
  EXPECT_NEAR(tile->EmissionColor().r, 0.0f, 0.01f);
  EXPECT_FLOAT_EQ(image->GetColor().r, unlit);
  // Restarted, it flashes again.
  tile->PlayAnimation();
  RunSeconds(0.33f);
  EXPECT_GT(tile->EmissionColor().r, 0.9f);
}

TEST(ZudazoParticleUI, GridNamesFlipsAndPulses) {
  engine::TemplateRegistry::Register("Tests/Element", [](engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Image>();
  });
  engine::GameObject* object = engine::GameObject::Create("Grid");
  object->AddComponent<engine::RectTransform>();
  auto* grid = object->AddComponent<ZudazoParticleUI>();
  grid->FillerEllement = "Tests/Element";
  // The spacing differs between the axes, so mixing up columns and rows would give wrong
  // positions.
  grid->FillerPositionDelay = {10.0f, 20.0f};
  grid->Whidth = 2;
  grid->Heigth = 2;
  grid->SpeedMultipler = 0.0f;
  // The grid's fields are set after the component is added, so the elements are built when this
  // first frame runs.
  RunSeconds(1.0f / 64.0f);
  ASSERT_EQ(object->ChildCount(), 4);
  const char* names[] = {"EL 0 0", "EL 0 1", "EL 1 0", "EL 1 1"};
  // Children run column by column: i / 2 is the column and i % 2 the row. Child 3 is EL 1 1,
  // upright, at x -10 and y 20. The absolute value lets a half turn read as 180 or -180.
  for (int i = 0; i < 4; ++i) {
    const engine::GameObject* element = object->GetChild(i);
    EXPECT_EQ(element->GetName(), names[i]);
    // Column 0 is turned upside down; columns run leftwards and rows upwards.
    EXPECT_NEAR(std::abs(element->transform()->EulerAngles().z), i < 2 ? 180.0f : 0.0f, 0.01f);
    EXPECT_FLOAT_EQ(element->transform()->Position().x, i < 2 ? 0.0f : -10.0f);
    EXPECT_FLOAT_EQ(element->transform()->Position().y, (i % 2) * 20.0f);
  }
  // Speed 0: the colours stay at their starting phases.
  ASSERT_EQ(grid->ParticlesData().size(), 4u);
  const float start = grid->ParticlesData()[0].num;
  RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(grid->ParticlesData()[0].num, start);
  // A rebuild asked for in play makes the grid again, still four elements.
  grid->InGameReset = true;
  RunSeconds(1.0f / 64.0f);
  RunSeconds(1.0f / 64.0f);
  EXPECT_EQ(grid->ParticlesData().size(), 4u);
  EXPECT_FALSE(grid->InGameReset);
}

TEST(FanRotator, TurnsPerSecondWhateverTheFrameRate) {
  auto* fan = engine::GameObject::Create("Fan")->AddComponent<Marivel::Misc::FanRotator>();
  fan->SetRotateSpeed(90.0f);
  // The same second is run in steps of 1/30 and then of 1/120, so a turn counted per frame would
  // come out four times larger the second time.
  engine::Engine::Advance(1.0f, 1.0f / 30.0f);
  const float at30 = fan->transform()->EulerAngles().y;
  engine::Engine::Advance(1.0f, 1.0f / 120.0f);
  // At 30 frames per second one frame turns the fan 3 degrees, so a tolerance of 4 forgives one
  // frame more or less but not a wrong rate.
  EXPECT_NEAR(at30, 90.0f, 4.0f);
  EXPECT_NEAR(fan->transform()->EulerAngles().y, 180.0f, 4.0f);
}

TEST(FitCameraSprite, CoversTheMainCamerasViewExactly) {
  auto* cameraObject = engine::GameObject::Create("Camera");
  // The sprite is given no camera, so this tag is what lets it find the one to fit.
  cameraObject->SetTag(engine::Camera::MainCameraTag);
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->SetProjection(engine::CameraProjection::Orthographic);
  struct Case {
    int width;
    int height;
    float size;
    engine::Vector2 bounds;
    engine::Vector3 scale;
  };
  // Expected scale is the view divided by the sprite's bounds, the view being twice the size high
  // and that times the aspect ratio wide. For 800 by 1200 at size 3 the view is 4 by 6, and bounds
  // of 4 by 4 give 1 and 1.5. The axes scale separately, so the picture may be stretched.
  for (const Case c : {Case{1920, 1080, 5.0f, {9.6f, 5.4f}, {10.0f / 1080.0f * 1920.0f / 9.6f, 10.0f / 5.4f, 1.0f}},
                       Case{1000, 1000, 2.0f, {2.0f, 1.0f}, {2.0f, 4.0f, 1.0f}},
                       Case{800, 1200, 3.0f, {4.0f, 4.0f}, {1.0f, 1.5f, 1.0f}}}) {
    SCOPED_TRACE(c.width);
    engine::Screen::SetResolution(c.width, c.height);
    camera->SetOrthographicSize(c.size);
    auto* object = engine::GameObject::Create("Picture");
    // Kept inactive while it is put together, so the fitting happens on activation, when the
    // bounds are already set.
    object->SetActive(false);
    object->AddComponent<engine::SpriteRenderer>()->SetBoundsSize(c.bounds);
    object->AddComponent<Marivel::FitCameraSprite>();
    object->SetActive(true);
    const engine::Vector3 scale = object->transform()->LocalScale();
    EXPECT_NEAR(scale.x, c.scale.x, 1e-4f);
    EXPECT_NEAR(scale.y, c.scale.y, 1e-4f);
    EXPECT_FLOAT_EQ(scale.z, 1.0f);
  }
  // Enabled again after the screen changed, it fits the new screen.
  auto* object = engine::GameObject::Create("Picture");
  object->AddComponent<engine::SpriteRenderer>()->SetBoundsSize({2.0f, 2.0f});
  auto* fit = object->AddComponent<Marivel::FitCameraSprite>();
  engine::Screen::SetResolution(2000, 1000);
  camera->SetOrthographicSize(1.0f);
  // Switching off and on triggers a new fit. The view is now 2 high and 4 wide, so a sprite 2 wide
  // needs an x scale of 2.
  fit->SetEnabled(false);
  fit->SetEnabled(true);
  EXPECT_NEAR(object->transform()->LocalScale().x, 2.0f, 1e-4f);
  // Without a sprite renderer it leaves the scale alone.
  auto* bare = engine::GameObject::Create("Bare");
  bare->AddComponent<Marivel::FitCameraSprite>();
  EXPECT_FLOAT_EQ(bare->transform()->LocalScale().x, 1.0f);
  // The resolution is static and would otherwise carry over into tests that run later in the same
  // process.
  engine::Screen::Reset();
}

} // namespace
