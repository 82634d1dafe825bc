#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "foundation/dialogs/BaseDialog.h"
#include "foundation/ui/ViewSpawner.h"
#include "foundation/widgets/LoadingIcon.h"
#include "platform/playfab/client/SocialModels.h"

#include <vector>

namespace Marivel {

// The multiplayer leaderboard: 50 entries around the local player when the player has a value,
// else the top 20, each with the player's picked dancers; a note when nobody is listed.
class MultiplayerLeaderboardPopup : public BaseDialog {
public:
  static constexpr const char* ROW_TEMPLATE = "Multiplayer/MultiplayerLeaderboardItemView";
  static constexpr int AROUND_PLAYER = 50;

  static void BuildTemplate(engine::GameObject& root);
  static void RegisterTemplates();

  engine::GameObject* NoPlayersObject() const { return noPlayersObject.Get(); }
  Common::GUI::ViewSpawner* Rows() const { return spawner.Get(); }
  LoadingIcon* Loading() const { return loadingIcon.Get(); }
  engine::Button* CloseButton() const { return closeButton.Get(); }

protected:
  void OnInitialize() override;
  void OnDestroy() override;

private:
  void ShowEntries(const std::vector<platform::playfab::PlayerLeaderboardEntry>& entries);

  engine::Ref<engine::GameObject> noPlayersObject;
  engine::Ref<Common::GUI::ViewSpawner> spawner;
  engine::Ref<LoadingIcon> loadingIcon;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Button> overlayButton;
};

} // namespace Marivel
