/*
 * Checks that a random colour is agreed between the two members of a room. Each member's copy is
 * built inactive, given a renderer and then ChangeColor, and activated last, so both components
 * are attached when it starts running.
 */
#include "foundation/synchronization/ChangeColor.h"

#include "engine/core/Engine.h"
#include "engine/random/Random.h"
#include "foundation/widgets/SpriteRenderer.h"
#include "tests/foundation/synchronization/RoomOfTwo.h"

namespace Common::Synchronization {
namespace {

using platform::photon::realtime::PhotonView;

struct Colour : RoomOfTwo {
  Marivel::SpriteRenderer* Coloured(const std::shared_ptr<platform::photon::realtime::RealtimeClient>& client) {
    PhotonView* view = nullptr;
    engine::GameObject* object = Copy(client, &view);
    auto* renderer = object->AddComponent<Marivel::SpriteRenderer>();
    object->AddComponent<ChangeColor>();
    object->SetActive(true);
    return renderer;
  }
};

TEST_F(Colour, EveryMemberShowsTheSameOpaqueColour) {
  // With a fixed seed the drawn colour repeats on each run, so the comparison with white cannot
  // fail by chance.
  engine::Random::InitState(7);
  Marivel::SpriteRenderer* mine = Coloured(owner);
  Marivel::SpriteRenderer* theirs = Coloured(other);
  engine::Engine::Advance(0.2f);
  EXPECT_EQ(mine->GetColor(), theirs->GetColor());
  EXPECT_EQ(mine->GetColor().a, 1.0f);
  EXPECT_NE(mine->GetColor(), engine::Color::White());
}

} // namespace
} // namespace Common::Synchronization
