#pragma once

#include "battle/installer/IBattleInstaller.h"
#include "engine/math/Vector3.h"
#include "foundation/fsm/IState.h"
#include "platform/rx/IDisposable.h"

#include <vector>

namespace Marivel {

// Step 4: one dance controller per player, its dancer views set up at the player's stage anchor;
// a second later (game time) the avatars are built and tinted and the next step runs.
class CreateCharactersState final : public Common::FSM::IState {
public:
  static constexpr float AVATAR_BUILD_DELAY = 1.0f;

  CreateCharactersState(IBattleInstaller& installer, std::vector<engine::Vector3> anchorPositions)
      : installer(installer), anchorPositions(std::move(anchorPositions)) {}
  ~CreateCharactersState() override;
  void OnEnterState() override;
  // Leaving the step cancels the pending avatar build.
  void OnExitState() override { Cancel(); }
  void Cancel();

private:
  void BuildAvatars();

  IBattleInstaller& installer;
  std::vector<engine::Vector3> anchorPositions;
  platform::rx::DisposablePtr timer;
};

} // namespace Marivel
