#pragma once

#include "character_menu/cards/DancerView.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/ui/Toggle.h"

#include <memory>

namespace Marivel {

// A player row of the multiplayer views: the player's avatar, name and level with a selection
// toggle. Every change of the toggle while the row is shown raises OnIsSelectedChangedEvent.
class MultiplayerDancerView : public DancerView {
public:
  void SetToggle(engine::Toggle* value) { toggle = value; }

  void Show(const std::shared_ptr<BasePlayer>& player) override;
  void Hide() override;

  bool IsOn() const;
  void SetIsOn(bool value);
  void SetToggleInteractable(bool value);

  engine::Signal<const std::shared_ptr<BasePlayer>&, bool> OnIsSelectedChangedEvent;

protected:
  void OnDestroy() override;

private:
  void RemoveToggleListener();

  engine::Ref<engine::Toggle> toggle;
  int toggleListener = 0;
};

} // namespace Marivel
