#include "multiplayer/friends/FriendsListPopup.h"

#include "backend/user/PlayFabUserManager.h"
#include "engine/core/Debug.h"
#include "engine/core/StaticResets.h"
#include "engine/core/TemplateRegistry.h"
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

namespace Marivel {

namespace {

FriendsListPopup::RoomLookup& Lookup() {
  static FriendsListPopup::RoomLookup lookup;
  return lookup;
}

const bool registered = engine::StaticResets::Register("FriendsListPopup", [] { Lookup() = nullptr; });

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

engine::Toggle* TabButton(engine::GameObject& panel, const std::string& name, float x, const std::string& key,
                          engine::ToggleGroup* group) {
  auto* image =
      PopupLayout::Rect(panel, name, {x, 290.0f}, {270.0f, 84.0f})->gameObject()->AddComponent<engine::Image>();
  image->SetSprite("UI/Friends/Tab");
  image->SetType(engine::ImageType::Sliced);
  auto* on = PopupLayout::Stretched(*image->gameObject(), "On")->gameObject()->AddComponent<engine::Image>();
  on->SetSprite("UI/Friends/TabOn");
  on->SetType(engine::ImageType::Sliced);
  on->SetRaycastTarget(false);
  auto* toggle = image->gameObject()->AddComponent<engine::Toggle>();
  toggle->SetTargetGraphic(image);
  toggle->SetIsOnWithoutNotify(false);
  on->gameObject()->SetActive(false);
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
  auto* loading = panel.AddComponent<LoadingIcon>();
  loading->SetAnimationObject(spinner);
  popup->loadingIcon = loading;
  popup->invitesTab->SetParts({inviteSpawner, loading, deleteAll, noInvites->gameObject()});
  // The list is rebuilt from the layout group, which must not place the marker.
  noInvites->gameObject()->SetParent(&panel);
  noInvites->gameObject()->SetActive(false);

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
  const std::string name = std::string(DialogManager::PATH) + "/" + DialogManager::DialogClassName<FriendsListPopup>();
  if (!engine::TemplateRegistry::Has(name)) {
    engine::TemplateRegistry::Register(name, [](engine::GameObject& root) { BuildTemplate(root); });
  }
}

void FriendsListPopup::SetPrivateRoomLookup(RoomLookup lookup) { Lookup() = std::move(lookup); }

engine::Toggle* FriendsListPopup::TabToggle(Tab tab) const {
  switch (tab) {
  case Tab::Friends: return friendsToggle.Get();
  case Tab::Sent: return sentToggle.Get();
  case Tab::Received: return receivedToggle.Get();
  case Tab::Invites: break;
  }
  return invitesToggle.Get();
}

void FriendsListPopup::OnInitialize() {
  engine::Ref<FriendsListPopup> self(this);
  const auto close = [self] {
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

void FriendsListPopup::Load() {
  if (LoadingIcon* icon = loadingIcon.Get()) {
    icon->Animate();
  }
  const auto watch = life.Watcher();
  PlayFabUserManager::RefreshFriendsList(
      [this, watch] {
        if (watch.Alive()) RefreshFriendsList();
      },
      [this, watch](const platform::playfab::PlayFabError&) {
        engine::Debug::LogWarning("FriendsListPopup: the friend list could not be read; the last one is shown");
        if (watch.Alive()) RefreshFriendsList();
      });
}

void FriendsListPopup::RefreshFriendsList() {
  if (LoadingIcon* icon = loadingIcon.Get()) {
    icon->StopAnimating();
  }
  lists = FriendsByState::OfAccount();
  friendsListLoaded = true;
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

void FriendsListPopup::OnTabToggled(Tab tab, bool on) {
  if (!on) {
    if (tab == Tab::Invites) {
      if (InvitesTab* page = invitesTab.Get()) {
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
  if (!friendsListLoaded) {
    return;
  }
  const FriendState state = tab == Tab::Friends ? FriendState::Friend
                            : tab == Tab::Sent  ? FriendState::RequestSent
                                                : FriendState::RequestReceived;
  currentFriends = lists.In(state);
  ShowRows();
  if (engine::GameObject* marker = noPlayerMarker.Get()) {
    marker->SetActive(currentFriends.empty());
  }
}

void FriendsListPopup::ShowRows() {
  rowEvents.DisconnectAll();
  rows.clear();
  if (Common::GUI::ViewSpawner* rowSpawner = spawner.Get()) {
    rows = rowSpawner->Spawn<FriendEntry, FriendInfoView>(currentFriends);
  }
  const std::string room = PrivateRoom();
  for (FriendInfoView* row : rows) {
    rowEvents.Add(row->OnAcceptButtonClickedEvent.Connect([this](const std::string& id) {
      RunAction([id](auto done, auto failed) { return FriendActions::Accept(id, done, failed); });
    }));
    rowEvents.Add(row->OnRejectButtonClickedEvent.Connect([this](const std::string& id) {
      RunAction([id](auto done, auto failed) { return FriendActions::Reject(id, done, failed); });
    }));
    rowEvents.Add(row->OnRemoveButtonClickedEvent.Connect([this](const std::string& id) {
      RunAction([id](auto done, auto failed) { return FriendActions::Remove(id, done, failed); });
    }));
    rowEvents.Add(row->OnInviteButtonClickedEvent.Connect([this](const std::string& id) {
      const std::string current = PrivateRoom();
      SetBlocked(true);
      const auto watch = life.Watcher();
      const auto unblock = [this, watch] {
        if (watch.Alive()) SetBlocked(false);
      };
      if (!FriendActions::Invite(id, current, unblock, unblock)) {
        SetBlocked(false);
      }
    }));
    row->ShowMultiplayerButtons(!room.empty());
  }
}

void FriendsListPopup::RunAction(const std::function<bool(std::function<void()>, std::function<void()>)>& action) {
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
