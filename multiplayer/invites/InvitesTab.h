#pragma once

#include "engine/core/ConnectionList.h"
#include "engine/core/GameObject.h"
#include "engine/core/LifeToken.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "foundation/ui/ViewSpawner.h"
#include "foundation/widgets/LoadingIcon.h"
#include "multiplayer/invites/InviteView.h"

#include <vector>

namespace Marivel {

// The invites page: the room invites found in the tags of the accepted friends, read anew from
// the backend on every selection and after every deletion.
class InvitesTab : public engine::Component {
public:
  struct Parts {
    Common::GUI::ViewSpawner* spawner = nullptr;
    LoadingIcon* loadingIcon = nullptr;
    engine::Button* deleteAllButton = nullptr;
    engine::GameObject* noInvitesMarker = nullptr;
  };
  void SetParts(const Parts& parts);

  void TabSelected();
  void TabHidden();
  // The list as the account holds it now.
  void RefreshInvites();

  const std::vector<InviteView*>& Rows() const { return rows; }
  engine::GameObject* NoInvitesMarker() const { return noInvitesMarker.Get(); }

protected:
  void OnDestroy() override;

private:
  void Load();
  void OnAccept(const RoomInviteData& invite);
  void OnDelete(const RoomInviteData& invite);
  void SetLoading(bool loading);

  engine::Ref<Common::GUI::ViewSpawner> spawner;
  engine::Ref<LoadingIcon> loadingIcon;
  engine::Ref<engine::Button> deleteAllButton;
  engine::Ref<engine::GameObject> noInvitesMarker;
  std::vector<InviteView*> rows;
  engine::ConnectionList rowEvents;
  engine::LifeToken life;
};

} // namespace Marivel
