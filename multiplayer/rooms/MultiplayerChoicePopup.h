#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/common/Event.h"
#include "foundation/dialogs/BaseDialogData.h"
#include "multiplayer/rooms/RoomCreationSettings.h"

namespace Marivel {

// Asks whether to create a room of the chosen category or to join one. It checks nothing itself:
// it reports the choice once and closes.
class MultiplayerChoicePopup : public BaseDialogData<MultiplayerChoicePopupData> {
public:
  static void BuildTemplate(engine::GameObject& root);
  static void RegisterTemplate();

  Common::Event<> OnCreateRoomEvent;
  Common::Event<> OnJoinRoomEvent;

  engine::Button* CreateButton() const { return createButton.Get(); }
  engine::Button* JoinButton() const { return joinButton.Get(); }
  engine::Button* CloseButton() const { return closeButton.Get(); }
  engine::Text* TitleText() const { return titleText.Get(); }
  engine::Text* JoinButtonText() const { return joinButtonText.Get(); }

protected:
  void Awake() override;
  void OnInitialize() override;
  void OnDestroy() override;

private:
  void Choose(const Common::Event<>& chosen);

  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> joinButtonText;
  engine::Ref<engine::Button> createButton;
  engine::Ref<engine::Button> joinButton;
  engine::Ref<engine::Button> closeButton;
};

} // namespace Marivel
