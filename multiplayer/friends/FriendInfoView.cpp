#include "multiplayer/friends/FriendInfoView.h"

#include "engine/core/TemplateRegistry.h"
#include "engine/ui/RectTransform.h"
#include "foundation/localization/LocalizationManager.h"
#include "multiplayer/friends/FriendRowLayout.h"
#include "progression/catalog/CharacterInventoryItem.h"

namespace Marivel {

using Localization::LocalizationManager;

void FriendInfoView::Build(engine::GameObject& root) {
  FriendRowLayout::Row(root, "UI/Friends/Avatar");
  auto* view = root.AddComponent<FriendInfoView>();
  view->avatar = root.FindChild("Picture")->GetComponent<engine::Image>();
  view->nameText = FriendRowLayout::Line(root, "Name", FriendRowLayout::RowLine::Upper);
  view->dancerText = FriendRowLayout::Line(root, "BestDancer", FriendRowLayout::RowLine::Lower);
  view->acceptButton = FriendRowLayout::IconButton(root, "Accept", 270.0f, "UI/Friends/Accept");
  view->rejectButton = FriendRowLayout::IconButton(root, "Reject", 390.0f, "UI/Friends/Reject");
  view->inviteButton = FriendRowLayout::IconButton(root, "Invite", 270.0f, "UI/Friends/Invite");
  view->removeButton = FriendRowLayout::IconButton(root, "Remove", 390.0f, "UI/Friends/Remove");
}

void FriendInfoView::RegisterTemplate() {
  if (!engine::TemplateRegistry::Has(TEMPLATE)) {
    engine::TemplateRegistry::Register(TEMPLATE, [](engine::GameObject& root) { Build(root); });
  }
}

void FriendInfoView::Show(const FriendEntry& entry) {
  BaseTargetViewer::Show(entry);
  if (engine::Image* image = avatar.Get()) {
    image->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
  }
  // Names are shown as typed.
  if (engine::Text* label = nameText.Get()) {
    label->SetRichText(false);
    label->SetText(entry.FriendInfo.TitleDisplayName.empty() ? entry.Id() : entry.FriendInfo.TitleDisplayName);
  }
  if (engine::Text* label = dancerText.Get()) {
    const auto record = entry.BestCharacter != nullptr ? entry.BestCharacter->GetCharacterRecord() : nullptr;
    if (record != nullptr) {
      const int power = entry.BestCharacter->GetAllDanceAttributes().TotalAttributes().TotalAttributes();
      label->SetText(LocalizationManager::GetFormatLocalizedString("FRIENDS_BEST_DANCER",
                                                                   {record->LocalizedDisplayName(), power}));
    } else {
      label->SetText(LocalizationManager::GetLocalizedString("FRIENDS_NO_DANCER"));
    }
  }
  Unwire();
  const bool received = entry.State() == FriendState::RequestReceived;
  const bool accepted = entry.State() == FriendState::Friend;
  for (engine::Button* button : {acceptButton.Get(), rejectButton.Get()}) {
    if (button != nullptr) {
      button->gameObject()->SetActive(received);
    }
  }
  if (received) {
    Wire(acceptButton.Get(), OnAcceptButtonClickedEvent);
    Wire(rejectButton.Get(), OnRejectButtonClickedEvent);
  }
  if (engine::Button* button = removeButton.Get()) {
    button->gameObject()->SetActive(accepted);
  }
  if (accepted) {
    Wire(removeButton.Get(), OnRemoveButtonClickedEvent);
  }
  ShowMultiplayerButtons(false);
}

void FriendInfoView::ShowMultiplayerButtons(bool show) {
  engine::Button* button = inviteButton.Get();
  if (button == nullptr) {
    return;
  }
  const bool accepted = Target().State() == FriendState::Friend && !Target().Id().empty();
  button->OnClick().RemoveAllListeners();
  if (accepted) {
    Wire(button, OnInviteButtonClickedEvent);
  }
  button->gameObject()->SetActive(accepted && show);
}

void FriendInfoView::Wire(engine::Button* button, engine::Signal<const std::string&>& event) {
  if (button == nullptr) {
    return;
  }
  engine::Ref<FriendInfoView> self(this);
  button->OnClick().AddListener([self, &event] {
    if (FriendInfoView* row = self.Get()) {
      const std::string id = row->Target().Id();
      event.Invoke(id);
    }
  });
}

void FriendInfoView::Unwire() {
  for (engine::Button* button : {acceptButton.Get(), rejectButton.Get(), inviteButton.Get(), removeButton.Get()}) {
    if (button != nullptr) {
      button->OnClick().RemoveAllListeners();
    }
  }
}

void FriendInfoView::OnDisable() { Unwire(); }

} // namespace Marivel
