/*
 * Lists the account's room invites as rows and carries out the answer given on a row. Selecting
 * the tab runs Load, which refreshes the friend list and then calls RefreshInvites whether or not
 * that worked. Accepting passes through OnDelete too, and the finished deletion runs Load again,
 * so the rows are rebuilt from the account and not edited in place.
 */
#include "multiplayer/invites/InvitesTab.h"

#include "backend/user/PlayFabUserManager.h"
#include "engine/core/Debug.h"
#include "multiplayer/invites/RoomInvites.h"

namespace Marivel {

void InvitesTab::SetParts(const Parts& parts) {
  spawner = parts.spawner;
  loadingIcon = parts.loadingIcon;
  deleteAllButton = parts.deleteAllButton;
  noInvitesMarker = parts.noInvitesMarker;
}

void InvitesTab::TabSelected() {
  Load();
  if (engine::GameObject* marker = noInvitesMarker.Get()) {
    marker->SetActive(false);
  }
  if (engine::Button* button = deleteAllButton.Get()) {
    button->gameObject()->SetActive(false);
    // The tab can be selected repeatedly; clearing first keeps one click from running several
    // copies of the listener.
    button->OnClick().RemoveAllListeners();
    engine::Ref<InvitesTab> self(this);
    button->OnClick().AddListener([self] {
      if (InvitesTab* tab = self.Get()) tab->SetLoading(true);
    });
  }
}

void InvitesTab::TabHidden() {
  if (engine::Button* button = deleteAllButton.Get()) {
    button->OnClick().RemoveAllListeners();
  }
}

void InvitesTab::Load() {
  SetLoading(true);
  // The answer may come after the tab is gone, so the callbacks check the watcher before they
  // touch `this`.
  const auto watch = life.Watcher();
  PlayFabUserManager::RefreshFriendsList(
      [this, watch] {
        if (watch.Alive()) RefreshInvites();
      },
      [this, watch](const platform::playfab::PlayFabError&) {
        // The list stays as it was; the tab shows what the account holds.
        engine::Debug::LogWarning("InvitesTab: the friend list could not be read");
        if (watch.Alive()) RefreshInvites();
      });
}

void InvitesTab::RefreshInvites() {
  const std::vector<RoomInviteData> invites = RoomInvites::OfAccount();
  // The old connections go before the rows they belong to are replaced.
  rowEvents.DisconnectAll();
  rows.clear();
  if (Common::GUI::ViewSpawner* rowSpawner = spawner.Get()) {
    rows = rowSpawner->Spawn<RoomInviteData, InviteView>(invites);
  }
  for (InviteView* row : rows) {
    rowEvents.Add(row->OnAcceptButtonClickedEvent.Connect([this](const RoomInviteData& invite) { OnAccept(invite); }));
    rowEvents.Add(row->OnDeleteButtonClickedEvent.Connect([this](const RoomInviteData& invite) { OnDelete(invite); }));
  }
  SetLoading(false);
  if (engine::GameObject* marker = noInvitesMarker.Get()) {
    marker->SetActive(invites.empty());
  }
}

void InvitesTab::OnAccept(const RoomInviteData& invite) {
  if (invite.Tags.Room) {
    RoomInvites::Accept(invite.SenderId, *invite.Tags.Room);
  }
  // Runs whatever Accept returned, so a refused invite is dropped as well; it comes second because
  // Accept looks the invite up in the friend list.
  OnDelete(invite);
}

void InvitesTab::OnDelete(const RoomInviteData& invite) {
  const auto watch = life.Watcher();
  SetLoading(true);
  RoomInvites::Delete(invite.SenderId, [this, watch] {
    if (watch.Alive()) Load();
  });
}

void InvitesTab::SetLoading(bool loading) {
  if (LoadingIcon* icon = loadingIcon.Get()) {
    loading ? icon->Animate() : icon->StopAnimating();
  }
}

void InvitesTab::OnDestroy() {
  rowEvents.DisconnectAll();
  TabHidden();
}

} // namespace Marivel
