#pragma once

#include "engine/core/Connection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/BaseTargetViewer.h"
#include "multiplayer/friends/FriendEntry.h"

#include <string>

namespace Marivel {

// One row of the friends dialog: the friend's avatar (faded in once its address is known and the
// picture loaded), name, best dancer, and the buttons their state allows (accept and reject for a
// received request, remove for a friend, invite for a friend while the player is in a private
// room). Each button raises the friend's backend id.
class FriendInfoView : public Common::GUI::BaseTargetViewer<FriendEntry> {
public:
  static constexpr const char* TEMPLATE = "Friends/FriendInfoView";
  static void RegisterTemplate();
  static constexpr float fadeInDuration = 0.2f;

  engine::Signal<const std::string&> OnAcceptButtonClickedEvent;
  engine::Signal<const std::string&> OnRejectButtonClickedEvent;
  engine::Signal<const std::string&> OnInviteButtonClickedEvent;
  engine::Signal<const std::string&> OnRemoveButtonClickedEvent;

  void Show(const FriendEntry& entry) override;
  void ShowMultiplayerButtons(bool show);

  engine::Image* Avatar() const { return avatar.Get(); }
  engine::Text* NameText() const { return nameText.Get(); }
  engine::Text* DancerText() const { return dancerText.Get(); }
  engine::Button* AcceptButton() const { return acceptButton.Get(); }
  engine::Button* RejectButton() const { return rejectButton.Get(); }
  engine::Button* InviteButton() const { return inviteButton.Get(); }
  engine::Button* RemoveButton() const { return removeButton.Get(); }

protected:
  void OnDisable() override;

private:
  static void Build(engine::GameObject& root);
  void Wire(engine::Button* button, engine::Signal<const std::string&>& event);
  void Unwire();
  void LoadAvatar(const std::string& address);

  engine::Ref<engine::Image> avatar;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> dancerText;
  engine::Ref<engine::Button> acceptButton;
  engine::Ref<engine::Button> rejectButton;
  engine::Ref<engine::Button> inviteButton;
  engine::Ref<engine::Button> removeButton;
  engine::Connection avatarChanged;
};

} // namespace Marivel
