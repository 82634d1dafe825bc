#pragma once

#include "battle/model/CharacterModel.h"
#include "battle/showtime/IShowtimeStage.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "foundation/common/Event.h"
#include "foundation/container/IContainerItem.h"
#include "platform/rx/CompositeDisposable.h"

#include <memory>

namespace Marivel {

// Each dancer's Showtime progress and the timers that end a Showtime and darken the stage. For
// the local player a Showtime restarts the camera, darkens the stage after 3.5 s and hides the slot
// row; its end fades the darkness out and shows the row again. Timers run on scaled game time.
class ShowtimeManager : public Common::Container::IContainerItem {
public:
  static constexpr int MAX_PROGRESS = 1;
  static constexpr float DARKEN_DELAY = 3.5f;

  // `blackRoomEffect` may be null; `stage` may be null (no camera or slot changes).
  ShowtimeManager(engine::GameObject* blackRoomEffect, std::shared_ptr<IShowtimeStage> stage);
  ~ShowtimeManager() override;

  // The model must outlive the pending end timers (the battle disposes this manager first).
  void IncreaseProgress(CharacterModel& characterModel, int value, float duration);
  void ResetProgress(CharacterModel& characterModel, bool withCamera);
  void ResetShowtimeWasActive(CharacterModel& characterModel) { characterModel.ShowtimeWasActive = false; }

  Common::Event<> ShowtimeEnded;

  std::type_index ItemType() const override { return typeid(ShowtimeManager); }
  void Dispose() override;

private:
  void FetchAnimator();
  void SetDark(bool dark);

  engine::Ref<engine::GameObject> blackRoomEffect;
  std::shared_ptr<IShowtimeStage> stage;
  engine::Ref<engine::Animator> blackPlaneAnimator;
  bool animatorFetched = false;
  platform::rx::CompositeDisposable endTimers;
  platform::rx::DisposablePtr blackTimer;
};

} // namespace Marivel
