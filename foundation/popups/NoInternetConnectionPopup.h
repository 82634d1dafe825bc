#pragma once

#include "engine/core/Connection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "foundation/dialogs/BaseDialog.h"

#include <functional>
#include <vector>

namespace Marivel {

// Shown when backend calls fail for want of a connection. Reconnect (enabled while the
// connection is up) replays the queued calls newest first and closes; Quit ends the game.
class NoInternetConnectionPopup : public BaseDialog {
public:
  using Action = std::function<void()>;
  static void BuildTemplate(engine::GameObject& root);

  void AddOnCloseAction(Action action) { actions.push_back(std::move(action)); }
  engine::Button* ReconnectButton() const { return reconnectButton.Get(); }
  engine::Button* QuitButton() const { return quitButton.Get(); }

protected:
  void OnInitialize() override;
  void OnDestroy() override;

private:
  void RefreshReconnect();
  void Reconnect();

  engine::Ref<engine::Button> reconnectButton;
  engine::Ref<engine::Button> quitButton;
  engine::Ref<engine::Button> overlayButton;
  std::vector<Action> actions;
  engine::Connection reachability;
  int reconnectListener = 0;
};

} // namespace Marivel
