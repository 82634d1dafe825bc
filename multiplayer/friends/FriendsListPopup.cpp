/*
 * Builds and runs a tabbed dialog over the account's friend lists and the room invites.
 * BuildTemplate creates the objects and keeps references to them; OnInitialize then connects the
 * buttons and tabs, marks the Friends tab on and starts the load. Once the load answers,
 * RefreshFriendsList takes the account's friends by state, and OnTabToggled copies the selected
 * list into currentFriends for ShowRows to draw. Row buttons raise signals with a friend id, which
 * start an action under a cover, and a finished accept, reject or removal refreshes the lists.
 * Backend callbacks test a life watcher before touching the dialog.
 */
#include "multiplayer/friends/FriendsListPopup.h"

#include "backend/user/PlayFabUserManager.h"
#include "engine/core/Debug.h"
#include "engine/core/StaticResets.h"
#include "engine/core/TemplateRegistry.h"
#include "foundation/common/EnumNames.h"
#include "foundation/tables/Sexes.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/localization/LocalizedText.h"
#include "foundation/popups/PopupLayout.h"
#include "multiplayer/friends/FriendActions.h"
#include "multiplayer/lobby/NetworkingLobby.h"
#include "platform/photon/realtime/RealtimeClient.h"
#include "progression/catalog/CharacterInventoryItem.h"

#include <algorithm>

namespace Marivel {

namespace {

// Held in a function-local static, so it is constructed on first use and does not depend on the
// order in which other static objects are set up.
FriendsListPopup::RoomLookup& Lookup() {
  static FriendsListPopup::RoomLookup lookup;
  return lookup;
}

const bool registered = engine::StaticResets::Register("FriendsListPopup", [] { Lookup() = nullptr; });

// A lookup that has been set wins over the lobby. Otherwise the name comes from the lobby's
// current room, and an empty string stands for no lobby, no room, or a room that is visible and so
// not private.
std::string PrivateRoom() {
  if (Lookup()) {
    return Lookup()();
  }
  NetworkingLobby* lobby = engine::GameObject::FindObjectOfType<NetworkingLobby>();
  if (lobby == nullptr || !lobby->InRoom()) {
    return {};
  }
  const auto& room = lobby->RealtimeClient().CurrentRoom();
  return room && !room->IsVisible ? room->Name : std::string();
}

void Localize(engine::Text& label, const std::string& key) {
  auto* localized = label.gameObject()->AddComponent<Localization::LocalizedText>();
  localized->SetKey(key);
  localized->UpdateText();
}

// One tab: a background image with the toggle, and over it an "On" image that follows the toggle's
// value. Tabs are 270 wide and BuildTemplate sets them 290 apart (-435, -145, 145, 435), which
// leaves a gap of 20.
engine::Toggle* TabButton(engine::GameObject& panel, const std::string& name, float x, const std::string& key,
                          engine::ToggleGroup* group) {
  auto* image =
      PopupLayout::Rect(panel, name, {x, 290.0f}, {270.0f, 84.0f})->gameObject()->AddComponent<engine::Image>();
  image->SetSprite("UI/Friends/Tab");
  image->SetType(engine::ImageType::Sliced);
  auto* on = PopupLayout::Stretched(*image->gameObject(), "On")->gameObject()->AddComponent<engine::Image>();
  on->SetSprite("UI/Friends/TabOn");
  on->SetType(engine::ImageType::Sliced);
  // The "On" image covers the tab, so it must not take the clicks meant for the toggle beneath it.
  on->SetRaycastTarget(false);
  auto* toggle = image->gameObject()->AddComponent<engine::Toggle>();
  toggle->SetTargetGraphic(image);
  toggle->SetIsOnWithoutNotify(false);
  on->gameObject()->SetActive(false);
  // The listener holds a Ref, not a bare pointer, so a change raised after the image is gone does
  // nothing.
  engine::Ref<engine::GameObject> lit(on->gameObject());
  toggle->OnValueChanged().AddPersistentListener([lit](bool value) {
    if (engine::GameObject* shown = lit.Get()) shown->SetActive(value);
  });
  toggle->SetGroup(group);
  engine::Text* caption = PopupLayout::Label(*image->gameObject(), "Text", {0.0f, 0.0f}, {240.0f, 64.0f}, 30.0f);
  Localize(*caption, key);
  return toggle;
}

engine::RectTransform* List(engine::GameObject& panel, const std::string& name) {
  engine::RectTransform* rect = PopupLayout::Rect(panel, name, {0.0f, -90.0f}, {1060.0f, 600.0f});
  auto* layout = rect->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  layout->SetSpacing(12.0f);
  layout->SetChildAlignment(engine::TextAnchor::UpperCenter);
  return rect;
}

} // namespace

void FriendsListPopup::BuildTemplate(engine::GameObject& root) {
  PopupLayout::Root(root);
  auto* popup = root.AddComponent<FriendsListPopup>();
  engine::Image* overlay = PopupLayout::Overlay(root, engine::Color{0.0f, 0.0f, 0.0f, 0.6f});
  popup->overlayButton = overlay->gameObject()->AddComponent<engine::Button>();
  engine::GameObject& panel = *PopupLayout::Panel(root, {1200.0f, 860.0f})->gameObject();
  engine::Text* title = PopupLayout::Label(panel, "Title", {0.0f, 385.0f}, {800.0f, 70.0f}, 46.0f);
  Localize(*title, "FRIENDS_TITLE");
  auto* group = panel.AddComponent<engine::ToggleGroup>();
  popup->friendsToggle = TabButton(panel, "FriendsTab", -435.0f, "FRIENDS_TAB_FRIENDS", group);
  popup->sentToggle = TabButton(panel, "SentTab", -145.0f, "FRIENDS_TAB_SENT", group);
  popup->receivedToggle = TabButton(panel, "ReceivedTab", 145.0f, "FRIENDS_TAB_RECEIVED", group);
  popup->invitesToggle = TabButton(panel, "InvitesTab", 435.0f, "FRIENDS_TAB_INVITES", group);

  engine::RectTransform* rowsRect = List(panel, "Rows");
  popup->rowsPage = rowsRect->gameObject();
  popup->spawner = rowsRect->gameObject()->AddComponent<Common::GUI::ViewSpawner>();
  popup->spawner->SetTemplate(FriendInfoView::TEMPLATE);
  popup->spawner->SetTargetTransform(rowsRect);

  engine::RectTransform* invitesRect = List(panel, "Invites");
  auto* inviteSpawner = invitesRect->gameObject()->AddComponent<Common::GUI::ViewSpawner>();
  inviteSpawner->SetTemplate(InviteView::TEMPLATE);
  inviteSpawner->SetTargetTransform(invitesRect);
  popup->invitesTab = invitesRect->gameObject()->AddComponent<InvitesTab>();

  engine::Text* empty = PopupLayout::Label(panel, "NoPlayers", {0.0f, -40.0f}, {900.0f, 80.0f}, 34.0f);
  Localize(*empty, "FRIENDS_EMPTY");
  popup->noPlayerMarker = empty->gameObject();
  engine::Text* noInvites =
      PopupLayout::Label(*invitesRect->gameObject(), "NoInvites", {0.0f, 20.0f}, {900.0f, 80.0f}, 34.0f);
  Localize(*noInvites, "INVITES_EMPTY");
  // The tab never shows its delete-all button.
  auto* deleteAll = PopupLayout::ButtonWithCaption(panel, "DeleteAll", {0.0f, -380.0f}, {300.0f, 80.0f}, nullptr);
  deleteAll->gameObject()->SetActive(false);

  auto* spinner = PopupLayout::Rect(panel, "Loading", {0.0f, -40.0f}, {96.0f, 96.0f})->gameObject();
  auto* spinnerImage = spinner->AddComponent<engine::Image>();
  spinnerImage->SetSprite("UI/Friends/Loading");
  // The icon component sits on the panel and animates the separate spinner object. The same
  // component is handed to the invites tab below, so the friend list load and that tab share one
  // spinner.
  auto* loading = panel.AddComponent<LoadingIcon>();
  loading->SetAnimationObject(spinner);
  popup->loadingIcon = loading;
  popup->invitesTab->SetParts({inviteSpawner, loading, deleteAll, noInvites->gameObject()});
  // The list is rebuilt from the layout group, which must not place the marker.
  noInvites->gameObject()->SetParent(&panel);
  noInvites->gameObject()->SetActive(false);

  // The cover spans the whole root, not just the panel, so it also takes in the overlay and the
  // close button. Its colour has alpha 0: it is there to catch clicks, not to be seen. SetBlocked
  // switches it.
  auto* blocker = PopupLayout::Stretched(root, "Blocker")->gameObject();
  blocker->AddComponent<engine::Image>()->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
  blocker->SetActive(false);
  popup->blocker = blocker;

  auto* closeImage = PopupLayout::Rect(panel, "CloseButton", {550.0f, 380.0f}, {84.0f, 84.0f})
                         ->gameObject()
                         ->AddComponent<engine::Image>();
  closeImage->SetSprite("UI/Profile/Close");
  popup->closeButton = closeImage->gameObject()->AddComponent<engine::Button>();
  popup->closeButton->SetTargetGraphic(closeImage);
}

void FriendsListPopup::RegisterTemplate() {
  FriendInfoView::RegisterTemplate();
  InviteView::RegisterTemplate();
  // The key is the dialog folder plus the class name, "Dialogs/FriendsListPopup". The row
  // templates are registered first, because BuildTemplate points its spawners at their names.
  const std::string name = std::string(DialogManager::PATH) + "/" + DialogManager::DialogClassName<FriendsListPopup>();
  if (!engine::TemplateRegistry::Has(name)) {
    engine::TemplateRegistry::Register(name, [](engine::GameObject& root) { BuildTemplate(root); });
  }
}

// Passing an empty function brings back the lookup through the lobby, as PrivateRoom tests whether
// one is set.
void FriendsListPopup::SetPrivateRoomLookup(RoomLookup lookup) { Lookup() = std::move(lookup); }

engine::Toggle* FriendsListPopup::TabToggle(Tab tab) const {
  switch (tab) {
  case Tab::Friends: return friendsToggle.Get();
  case Tab::Sent: return sentToggle.Get();
  case Tab::Received: return receivedToggle.Get();
  case Tab::Invites: break;
  }
  // Invites leaves the switch to arrive here, so the function has a return on every path. The
  // result is null when the toggle no longer exists.
  return invitesToggle.Get();
}

void FriendsListPopup::OnInitialize() {
  engine::Ref<FriendsListPopup> self(this);
  const auto close = [self] {
    // The overlay and the close button share this handler; the IsClosed test keeps a second press
    // from closing the dialog again.
    if (FriendsListPopup* popup = self.Get(); popup != nullptr && !popup->IsClosed()) popup->Close();
  };
  for (engine::Button* button : {closeButton.Get(), overlayButton.Get()}) {
    if (button != nullptr) {
      button->OnClick().AddListener(close);
    }
  }
  for (Tab tab : {Tab::Friends, Tab::Sent, Tab::Received, Tab::Invites}) {
    if (engine::Toggle* toggle = TabToggle(tab)) {
      toggle->OnValueChanged().AddListener([self, tab](bool on) {
        if (FriendsListPopup* popup = self.Get()) popup->OnTabToggled(tab, on);
      });
    }
  }
  if (engine::Toggle* toggle = friendsToggle.Get()) {
    // The Friends tab has to be on before Load, since RefreshFriendsList draws the tab whose
    // toggle is on. It is set without notifying because there are no rows to show yet, and for
    // that reason the "On" image, normally switched by the listener, is lit by hand.
    toggle->SetIsOnWithoutNotify(true);
    if (engine::GameObject* lit = toggle->gameObject()->FindChild("On")) {
      lit->SetActive(true);
    }
  }
  if (InvitesTab* page = invitesTab.Get()) {
    page->gameObject()->SetActive(false);
  }
  if (engine::GameObject* marker = noPlayerMarker.Get()) {
    marker->SetActive(false);
  }
  Load();
}

// Success and failure both end in RefreshFriendsList, so the spinner stops and a list appears
// either way; after a failure it is the one the account already holds.
void FriendsListPopup::Load() {
  if (LoadingIcon* icon = loadingIcon.Get()) {
    icon->Animate();
  }
  const auto watch = life.Watcher();
  PlayFabUserManager::RefreshFriendsList(
      [this, watch] {
        // The watcher is asked before the captured this is used, because the answer can arrive
        // after the dialog has been destroyed.
        if (watch.Alive()) RefreshFriendsList();
      },
      [this, watch](const platform::playfab::PlayFabError&) {
        engine::Debug::LogWarning("FriendsListPopup: the friend list could not be read; the last one is shown");
        if (watch.Alive()) RefreshFriendsList();
      });
}

// Rebuilds the lists from the account without asking the backend, which is Load's part. The order
// matters: known avatar addresses go into the new entries before a tab copies them, and
// friendsListLoaded is set before OnTabToggled, which would otherwise return without drawing.
void FriendsListPopup::RefreshFriendsList() {
  if (LoadingIcon* icon = loadingIcon.Get()) {
    icon->StopAnimating();
  }
  FriendsByState lists = FriendsByState::OfAccount();
  allFriends = std::move(lists.All);
  acceptedFriends = std::move(lists.Accepted);
  sentRequestFriends = std::move(lists.Sent);
  receivedRequestFriends = std::move(lists.Received);
  // The avatars found for an earlier reading of the list stay with their friends.
  for (const auto* list : {&allFriends, &acceptedFriends, &sentRequestFriends, &receivedRequestFriends}) {
    for (const FriendEntry& entry : *list) {
      if (const auto known = avatarAddresses.find(entry.Id()); known != avatarAddresses.end()) {
        entry.SetAvatarAddressable(known->second);
      }
    }
  }
  friendsListLoaded = true;
  // Invites is left out, as it shows no friend list; if that page is open, the new lists are drawn
  // at the next change of tab. OnTabToggled is called directly because the toggle's value does not
  // change here.
  for (Tab tab : {Tab::Friends, Tab::Sent, Tab::Received}) {
    engine::Toggle* toggle = TabToggle(tab);
    if (toggle != nullptr && toggle->IsOn()) {
      OnTabToggled(tab, true);
    }
  }
}

void FriendsListPopup::SelectTab(Tab tab) {
  if (engine::Toggle* toggle = TabToggle(tab)) {
    toggle->SetIsOn(true);
  }
}

// Runs for the tab that goes off as well as for the one that comes on. Going off matters just for
// Invites, whose page must be told and hidden; the three friend tabs share one rows page, which
// the newly selected tab refills or hides.
void FriendsListPopup::OnTabToggled(Tab tab, bool on) {
  if (!on) {
    if (tab == Tab::Invites) {
      if (InvitesTab* page = invitesTab.Get()) {
        // The page is told while its object is still active; on selection the order is mirrored,
        // with the object activated before TabSelected.
        page->TabHidden();
        page->gameObject()->SetActive(false);
      }
    }
    return;
  }
  const bool invites = tab == Tab::Invites;
  if (engine::GameObject* page = rowsPage.Get()) {
    page->SetActive(!invites);
  }
  if (InvitesTab* page = invitesTab.Get()) {
    page->gameObject()->SetActive(invites);
    if (invites) {
      if (engine::GameObject* marker = noPlayerMarker.Get()) {
        marker->SetActive(false);
      }
      page->TabSelected();
      return;
    }
  }
  // Until the first answer, a change of tab switches pages and nothing more. RefreshFriendsList
  // later draws whichever friend tab is on, so the empty marker does not show during the load.
  if (!friendsListLoaded) {
    return;
  }
  currentFriends = tab == Tab::Friends ? acceptedFriends
                   : tab == Tab::Sent  ? sentRequestFriends
                                       : receivedRequestFriends;
  ShowRows();
  if (engine::GameObject* marker = noPlayerMarker.Get()) {
    marker->SetActive(currentFriends.empty());
  }
}

void FriendsListPopup::ShowRows() {
  RequestAvatars(currentFriends);
  // Old connections go before Spawn: a row the spawner hands out again would otherwise stay
  // connected and start its action twice on one press. The row pointers are cleared too, so none
  // stay behind if the spawner is gone.
  rowEvents.DisconnectAll();
  rows.clear();
  if (Common::GUI::ViewSpawner* rowSpawner = spawner.Get()) {
    rows = rowSpawner->Spawn<FriendEntry, FriendInfoView>(currentFriends);
  }
  // Read once for the whole list, so the invite buttons reflect the room at the time of drawing.
  // OnFriendInvited reads it again when pressed.
  const std::string room = PrivateRoom();
  for (FriendInfoView* row : rows) {
    rowEvents.Add(
        row->OnRejectButtonClickedEvent.Connect([this](const std::string& id) { OnFriendRequestRejected(id); }));
    rowEvents.Add(
        row->OnAcceptButtonClickedEvent.Connect([this](const std::string& id) { OnFriendRequestAccepted(id); }));
    rowEvents.Add(row->OnInviteButtonClickedEvent.Connect([this](const std::string& id) { OnFriendInvited(id); }));
    rowEvents.Add(row->OnRemoveButtonClickedEvent.Connect([this](const std::string& id) { OnFriendRemoved(id); }));
    row->ShowMultiplayerButtons(!room.empty());
  }
}

void FriendsListPopup::OnFriendRequestRejected(const std::string& friendId) {
  RunAction([friendId](auto done, auto failed) { return FriendActions::Reject(friendId, done, failed); });
}

void FriendsListPopup::OnFriendRequestAccepted(const std::string& friendId) {
  RunAction([friendId](auto done, auto failed) { return FriendActions::Accept(friendId, done, failed); });
}

void FriendsListPopup::OnFriendRemoved(const std::string& friendId) {
  RunAction([friendId](auto done, auto failed) { return FriendActions::Remove(friendId, done, failed); });
}

// Does not go through RunAction, because an invite leaves the friend lists as they are: success
// and failure both just lift the cover, with no refresh.
void FriendsListPopup::OnFriendInvited(const std::string& friendId) {
  const std::string current = PrivateRoom();
  SetBlocked(true);
  const auto watch = life.Watcher();
  const auto unblock = [this, watch] {
    if (watch.Alive()) SetBlocked(false);
  };
  if (!FriendActions::Invite(friendId, current, unblock, unblock)) {
    SetBlocked(false);
  }
}

void FriendsListPopup::RequestAvatars(const std::vector<FriendEntry>& friends) {
  for (const FriendEntry& entry : friends) {
    // The insert does the test and the marking in one step. The first time id "A" comes up it is
    // inserted and requested; after a refresh the insert reports false and "A" is skipped. An id
    // stays marked even if its request fails, so it is not asked for again by this dialog.
    if (entry.Id().empty() || !friendsWithRequestsAvatars.insert(entry.Id()).second) {
      continue;
    }
    const auto watch = life.Watcher();
    // The id is copied because the entry belongs to a list that a refresh may replace before the
    // answer comes.
    const std::string id = entry.Id();
    PlayFabUserManager::GetUserData(
        [this, watch, id](const PlayFabUserManager::UserData& data) {
          if (!watch.Alive()) return;
          std::map<std::string, std::string> values;
          for (const auto& [key, record] : data) values[key] = record.Value;
          OnAvatarDataReceived(id, values);
        },
        id,
        [id](const platform::playfab::PlayFabError&) {
          engine::Debug::LogWarning("FriendsListPopup: the avatar of " + id + " could not be read");
        });
  }
}

void FriendsListPopup::OnAvatarDataReceived(const std::string& friendId,
                                            const std::map<std::string, std::string>& data) {
  const auto sexText = data.find(PlayFabUserManager::SEX);
  const auto picked = data.find(PlayFabUserManager::PLAYER_CURRENT_CHARACTERS);
  if (sexText == data.end() || picked == data.end()) {
    return; // no avatar for this friend
  }
  const auto sex = Common::ParseEnumName<Sexes>(sexText->second);
  if (!sex) {
    return;
  }
  // The lists may have been read again since the request, so the friend can be gone by now; the
  // answer is then dropped.
  const auto entry = std::find_if(allFriends.begin(), allFriends.end(),
                                  [&](const FriendEntry& known) { return known.Id() == friendId; });
  if (entry == allFriends.end()) {
    return;
  }
  // The first of the friend's dancers named in the picked text (an occurrence in the text) whose
  // catalog record has the friend's sex.
  for (const auto& character : entry->Characters) {
    if (character == nullptr || character->InstanceId.empty() ||
        picked->second.find(character->InstanceId) == std::string::npos) {
      continue;
    }
    const auto record = character->GetCharacterRecord();
    const auto* json = record != nullptr ? record->CustomData() : nullptr;
    if (json == nullptr || json->Sex != *sex) {
      continue;
    }
    // Kept by id as well as in the entries, since the next refresh replaces the entries and fills
    // them from this map.
    avatarAddresses[friendId] = json->IconAddressable;
    // Every list holds its own copy of the entry; each shares the address with its rows.
    for (const auto* list : {&allFriends, &acceptedFriends, &sentRequestFriends, &receivedRequestFriends}) {
      for (const FriendEntry& copy : *list) {
        if (copy.Id() == friendId) copy.SetAvatarAddressable(json->IconAddressable);
      }
    }
    return;
  }
}

void FriendsListPopup::RunAction(const std::function<bool(std::function<void()>, std::function<void()>)>& action) {
  // The cover goes up before the action starts, so a callback that runs at once still finds it
  // there to lift.
  SetBlocked(true);
  const auto watch = life.Watcher();
  const auto finished = [this, watch] {
    if (!watch.Alive()) return;
    SetBlocked(false);
    RefreshFriendsList();
  };
  const auto failed = [this, watch] {
    if (watch.Alive()) SetBlocked(false);
  };
  // A false result lifts the cover here instead of leaving it to a callback.
  if (!action(finished, failed)) {
    SetBlocked(false);
  }
}

void FriendsListPopup::SetBlocked(bool blocked) {
  if (engine::GameObject* cover = blocker.Get()) {
    cover->SetActive(blocked);
  }
}

void FriendsListPopup::OnDestroy() {
  // The row handlers capture this without a watcher, so they have to be disconnected before the
  // dialog goes.
  rowEvents.DisconnectAll();
  for (engine::Button* button : {closeButton.Get(), overlayButton.Get()}) {
    if (button != nullptr) {
      button->OnClick().RemoveAllListeners();
    }
  }
  for (Tab tab : {Tab::Friends, Tab::Sent, Tab::Received, Tab::Invites}) {
    if (engine::Toggle* toggle = TabToggle(tab)) {
      toggle->OnValueChanged().RemoveAllListeners();
    }
  }
}

} // namespace Marivel
