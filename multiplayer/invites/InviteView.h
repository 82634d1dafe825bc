#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/ui/BaseTargetViewer.h"
#include "multiplayer/invites/RoomInviteInfo.h"

#include <string>

namespace Marivel {

// One row of the invites tab: who invites, when, and accept (hidden once the invite expired) and
// delete buttons. A pressed button hides the row and raises its event with the invite.
class InviteView : public Common::GUI::BaseTargetViewer<RoomInviteData> {
public:
  static constexpr const char* TEMPLATE = "Friends/InviteView";
  static void RegisterTemplate();

  engine::Signal<const RoomInviteData&> OnAcceptButtonClickedEvent;
  engine::Signal<const RoomInviteData&> OnDeleteButtonClickedEvent;

  void Show(const RoomInviteData& invite) override;
  void Hide() override;

  engine::Text* NameText() const { return nameText.Get(); }
  engine::Text* TimeText() const { return timeText.Get(); }
  engine::GameObject* ExpiredLabel() const { return expiredText ? expiredText->gameObject() : nullptr; }
  engine::GameObject* AcceptHolder() const { return acceptHolder.Get(); }
  engine::Button* AcceptButton() const { return acceptButton.Get(); }
  engine::Button* DeleteButton() const { return deleteButton.Get(); }

private:
  static void Build(engine::GameObject& root);
  void Pressed(engine::Signal<const RoomInviteData&>& event);

  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> timeText;
  engine::Ref<engine::Text> expiredText;
  engine::Ref<engine::GameObject> acceptHolder;
  engine::Ref<engine::Button> acceptButton;
  engine::Ref<engine::Button> deleteButton;
  // The name label's designed text, kept from the first show.
  std::string nameTemplate;
};

} // namespace Marivel
