/*
 * Turns clicks on the card's two buttons into events that carry the member being shown, and
 * unhooks both clicks when the component is destroyed.
 */
#include "multiplayer/room/MultiplayerLobbyPlayerPopup.h"

namespace Marivel {

void MultiplayerLobbyPlayerPopup::Awake() {
  BaseTargetViewer::Awake();
  engine::Ref<MultiplayerLobbyPlayerPopup> self(this);
  if (engine::Button* button = profileButton.Get()) {
    // The target is read at the click, not captured here, so one listener serves whichever member
    // is shown by then.
    profileListener = button->OnClick().AddListener([self] {
      if (MultiplayerLobbyPlayerPopup* popup = self.Get()) {
        popup->OnProfileButtonPressedEvent.Invoke(popup->Target());
      }
    });
  }
  if (engine::Button* button = privateChatButton.Get()) {
    privateChatListener = button->OnClick().AddListener([self] {
      if (MultiplayerLobbyPlayerPopup* popup = self.Get()) {
        popup->OnPrivateChatButtonPressedEvent.Invoke(popup->Target());
      }
    });
  }
}

void MultiplayerLobbyPlayerPopup::Show(const FriendInfoModel& member) {
  BaseTargetViewer::Show(member);
  if (engine::Text* name = nameText.Get()) {
    // A name another player chose: shown as typed, never as markup.
    name->SetRichText(false);
    name->SetText(member.TitleDisplayName);
  }
}

// An id of 0 means Awake hooked nothing, so there is nothing to remove. The ids go back to 0 so
// that a repeated call would not remove a listener twice.
void MultiplayerLobbyPlayerPopup::OnDestroy() {
  if (engine::Button* button = profileButton.Get(); button != nullptr && profileListener != 0) {
    button->OnClick().RemoveListener(profileListener);
  }
  if (engine::Button* button = privateChatButton.Get(); button != nullptr && privateChatListener != 0) {
    button->OnClick().RemoveListener(privateChatListener);
  }
  profileListener = 0;
  privateChatListener = 0;
  BaseTargetViewer::OnDestroy();
}

} // namespace Marivel
