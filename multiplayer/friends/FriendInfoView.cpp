#include "multiplayer/friends/FriendInfoView.h"

#include "engine/core/TemplateRegistry.h"
#include "engine/ui/RectTransform.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/popups/PopupLayout.h"
#include "progression/catalog/CharacterInventoryItem.h"

namespace Marivel {

using Localization::LocalizationManager;

namespace {

constexpr float RowWidth = 1040.0f;
constexpr float RowHeight = 120.0f;

engine::Button* IconButton(engine::GameObject& row, const std::string& name, float x, const std::string& sprite) {
  auto* image = PopupLayout::Rect(row, name, {x, 0.0f}, {96.0f, 96.0f})->gameObject()->AddComponent<engine::Image>();
  image->SetSprite(sprite);
  auto* button = image->gameObject()->AddComponent<engine::Button>();
  button->SetTargetGraphic(image);
  return button;
}

} // namespace

void FriendInfoView::Build(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->SetSizeDelta({RowWidth, RowHeight});
  auto* back = root.AddComponent<engine::Image>();
  back->SetSprite("UI/Friends/Row");
  back->SetType(engine::ImageType::Sliced);
  auto* view = root.AddComponent<FriendInfoView>();
  auto* avatar = PopupLayout::Rect(root, "Avatar", {-RowWidth / 2.0f + 70.0f, 0.0f}, {96.0f, 96.0f})
                     ->gameObject()
                     ->AddComponent<engine::Image>();
  avatar->SetSprite("UI/Friends/Avatar");
  view->avatar = avatar;
  view->nameText = PopupLayout::Label(root, "Name", {-130.0f, 22.0f}, {480.0f, 48.0f}, 34.0f);
  view->nameText->SetAlignment(engine::TextAlignment::Left);
  view->dancerText = PopupLayout::Label(root, "BestDancer", {-130.0f, -26.0f}, {480.0f, 40.0f}, 26.0f);
  view->dancerText->SetAlignment(engine::TextAlignment::Left);
  view->acceptButton = IconButton(root, "Accept", 270.0f, "UI/Friends/Accept");
  view->rejectButton = IconButton(root, "Reject", 390.0f, "UI/Friends/Reject");
  view->inviteButton = IconButton(root, "Invite", 270.0f, "UI/Friends/Invite");
  view->removeButton = IconButton(root, "Remove", 390.0f, "UI/Friends/Remove");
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
      label->SetText(
          LocalizationManager::GetFormatLocalizedString("FRIENDS_BEST_DANCER", {record->LocalizedDisplayName(), power}));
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
