#include "multiplayer/invites/InviteView.h"

#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "foundation/localization/CompositeFormat.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/popups/PopupLayout.h"
#include "multiplayer/invites/RoomInvites.h"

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

void InviteView::Build(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->SetSizeDelta({RowWidth, RowHeight});
  auto* back = root.AddComponent<engine::Image>();
  back->SetSprite("UI/Friends/Row");
  back->SetType(engine::ImageType::Sliced);
  auto* view = root.AddComponent<InviteView>();
  auto* icon = PopupLayout::Rect(root, "Icon", {-RowWidth / 2.0f + 70.0f, 0.0f}, {96.0f, 96.0f})
                   ->gameObject()
                   ->AddComponent<engine::Image>();
  icon->SetSprite("UI/Friends/Invite");
  view->nameText = PopupLayout::Label(root, "Name", {-130.0f, 22.0f}, {520.0f, 48.0f}, 32.0f);
  view->nameText->SetAlignment(engine::TextAlignment::Left);
  view->timeText = PopupLayout::Label(root, "Received", {-130.0f, -26.0f}, {520.0f, 40.0f}, 24.0f);
  view->timeText->SetAlignment(engine::TextAlignment::Left);
  view->expiredText = PopupLayout::Label(root, "Expired", {270.0f, 0.0f}, {150.0f, 44.0f}, 26.0f);
  view->expiredText->SetColor({1.0f, 0.55f, 0.6f, 1.0f});
  engine::Button* accept = IconButton(root, "Accept", 270.0f, "UI/Friends/Accept");
  view->acceptHolder = accept->gameObject();
  view->acceptButton = accept;
  view->deleteButton = IconButton(root, "Delete", 390.0f, "UI/Friends/Reject");
}

void InviteView::RegisterTemplate() {
  if (!engine::TemplateRegistry::Has(TEMPLATE)) {
    engine::TemplateRegistry::Register(TEMPLATE, [](engine::GameObject& root) { Build(root); });
  }
}

void InviteView::Show(const RoomInviteData& invite) {
  BaseTargetViewer::Show(invite);
  engine::Ref<InviteView> self(this);
  if (engine::Button* button = acceptButton.Get()) {
    button->OnClick().RemoveAllListeners();
    button->OnClick().AddListener([self] {
      if (InviteView* row = self.Get()) row->Pressed(row->OnAcceptButtonClickedEvent);
    });
  }
  if (engine::Button* button = deleteButton.Get()) {
    button->OnClick().RemoveAllListeners();
    button->OnClick().AddListener([self] {
      if (InviteView* row = self.Get()) row->Pressed(row->OnDeleteButtonClickedEvent);
    });
  }
  const bool expired = invite.Tags.IsExpired;
  if (engine::Text* label = expiredText.Get()) {
    label->SetText(LocalizationManager::GetLocalizedString("INVITES_EXPIRED"));
    label->gameObject()->SetActive(expired);
  }
  if (engine::GameObject* holder = acceptHolder.Get()) {
    holder->SetActive(!expired);
  }
  if (engine::Text* label = nameText.Get()) {
    if (nameTemplate.empty()) {
      nameTemplate = LocalizationManager::GetLocalizedString("INVITES_FROM");
    }
    const std::string name = engine::RichText::Escape(invite.SenderName);
    label->SetText(Localization::CompositeFormat::TryFormat(nameTemplate, {name}).value_or(name));
  }
  if (engine::Text* label = timeText.Get()) {
    label->SetText(RoomInvites::ReceivedText(invite.Tags.Time));
  }
}

void InviteView::Hide() {
  if (engine::Button* button = acceptButton.Get()) {
    button->OnClick().RemoveAllListeners();
  }
  BaseTargetViewer::Hide();
}

void InviteView::Pressed(engine::Signal<const RoomInviteData&>& event) {
  const RoomInviteData invite = Target();
  gameObject()->SetActive(false);
  event.Invoke(invite);
}

} // namespace Marivel
