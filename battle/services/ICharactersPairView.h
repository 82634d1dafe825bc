#pragma once

#include "foundation/common/Event.h"
#include "progression/players/BasePlayer.h"

#include <memory>
#include <vector>

namespace Marivel {

// The female and male avatars of a player's current dancers (the HUD's end-song pair).
class ICharactersPairView {
public:
  virtual ~ICharactersPairView() = default;
  // Initialises both avatars in the background; OnPairInitializedEvent follows when both are ready.
  virtual void Show(const std::shared_ptr<BasePlayer>& player,
                    const std::vector<BasePlayer::CharacterPtr>& characters) = 0;
  Common::Event<> OnPairInitializedEvent;
};

} // namespace Marivel
