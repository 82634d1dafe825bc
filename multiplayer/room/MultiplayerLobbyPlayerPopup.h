#pragma once

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/ui/BaseTargetViewer.h"
#include "progression/account/FriendInfoModel.h"

namespace Marivel {

// A room member's card with a profile button and a private-chat button; each raises its event
// with the shown member. The lobby opens none of its own.
class MultiplayerLobbyPlayerPopup : public Common::GUI::BaseTargetViewer<FriendInfoModel> {
public:
  void SetParts(engine::Text* name, engine::Button* profile, engine::Button* privateChat) {
    nameText = name;
    profileButton = profile;
    privateChatButton = privateChat;
  }

  void Show(const FriendInfoModel& member) override;

  engine::Signal<const FriendInfoModel&> OnProfileButtonPressedEvent;
  engine::Signal<const FriendInfoModel&> OnPrivateChatButtonPressedEvent;

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Button> profileButton;
  engine::Ref<engine::Button> privateChatButton;
  int profileListener = 0;
  int privateChatListener = 0;
};

} // namespace Marivel
