#pragma once

#include "dancers/views/ICharacterDanceView.h"
#include "engine/assets/AssetRoot.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "battle/qte/EventModel.h"

#include <memory>
#include <string>
#include <vector>

namespace Marivel::Testing {

// Rating windows and bot chances made for these tests (see the fixtures folder).
inline void UseDancerFixtureTables() {
  engine::AssetRoot::Set(std::string(MARIVEL_SOURCE_DIR) + "/tests/dancers/fixtures/assets");
  engine::Debug::SetEnabled(true);
}

inline EventModelPtr TapEvent(float lifeTime, float score = 100.0f) {
  return std::make_shared<EventModel>(1, EventTypes::Tap, 0.0f, lifeTime, 0.0f, score, engine::Vector2{},
                                      engine::Vector2{}, 0, 0, 0, 0, 1, 0.0f, false);
}

// Frames of 1/64 s (exact in binary), so timer edges fall on known frames.
constexpr float FRAME = 1.0f / 64.0f;
inline void RunSeconds(float seconds) { engine::Engine::Advance(seconds, FRAME); }

// A dancer view that records what its controller asked of it.
class FakeDanceView : public Dancers::ICharacterDanceView {
public:
  void Init() override {}
  void BuildAvatar() override {}
  void SetSkinColorTint(engine::Color) override {}
  engine::GameObject* ViewObject() override { return nullptr; }

  engine::Vector3 HipsPosition() const override { return hips; }
  void UpdateSwapPivot(engine::Vector3 position) override { pivots.push_back(position); }
  void SetDanceType(DanceType type) override { danceTypes.push_back(type); }
  void UpdateAnimatorWithIndex(int index) override { indices.push_back(index); }
  void UpdateAnimator(int triggerHash) override { triggers.push_back(triggerHash); }
  void PlayShowtimeEffect() override { ++showtimePlays; }
  void StopShowtimeEffect() override { ++showtimeStops; }

  engine::Vector3 hips{};
  std::vector<engine::Vector3> pivots;
  std::vector<DanceType> danceTypes;
  std::vector<int> indices;
  std::vector<int> triggers;
  int showtimePlays = 0;
  int showtimeStops = 0;
};

} // namespace Marivel::Testing
