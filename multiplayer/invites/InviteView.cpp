/*
 * Builds and fills one invite row. Show stores the invite, connects the buttons and chooses
 * between the accept button and the expired label; a press goes through Pressed, which hides the
 * row and raises the matching signal.
 */
#include "multiplayer/invites/InviteView.h"

#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "foundation/localization/CompositeFormat.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/popups/PopupLayout.h"
#include "multiplayer/friends/FriendRowLayout.h"
#include "multiplayer/invites/RoomInvites.h"

namespace Marivel {

using Localization::LocalizationManager;

void InviteView::Build(engine::GameObject& root) {
  FriendRowLayout::Row(root, "UI/Friends/Invite");
  auto* view = root.AddComponent<InviteView>();
  view->nameText = FriendRowLayout::Line(root, "Name", FriendRowLayout::RowLine::Upper);
  view->timeText = FriendRowLayout::Line(root, "Received", FriendRowLayout::RowLine::Lower);
  view->expiredText = PopupLayout::Label(root, "Expired", {260.0f, 0.0f}, {170.0f, 44.0f}, 26.0f);
  view->expiredText->SetColor({1.0f, 0.55f, 0.6f, 1.0f});
  engine::Button* accept = FriendRowLayout::IconButton(root, "Accept", 270.0f, "UI/Friends/Accept");
  // The holder is the accept button's own object, so hiding it hides the button. The expired label
  // at x = 260 takes nearly the same place as the button at 270, and Show activates one or the
  // other.
  view->acceptHolder = accept->gameObject();
  view->acceptButton = accept;
  view->deleteButton = FriendRowLayout::IconButton(root, "Delete", 390.0f, "UI/Friends/Reject");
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
    // A row can be shown more than once; without clearing first, one press would raise the event
    // several times.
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
    // Escaped so that markup characters in a player's name appear as text. If the template cannot
    // be formatted, the name stands alone.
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
  // A copy, because a listener may give this row another invite or rebuild the list while the
  // event is still running. The row is hidden before the event, so a listener that shows it again
  // has the last word.
  const RoomInviteData invite = Target();
  gameObject()->SetActive(false);
  event.Invoke(invite);
}

} // namespace Marivel
