#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/common/Event.h"
#include "foundation/dialogs/BaseDialogData.h"
#include "multiplayer/rooms/RoomCreationSettings.h"

#include <string>

namespace Marivel {

// Lets the player make a public or a private room and name it (at most 20 characters), with the
// join prices on the create button. It reports the choice once and closes.
class RoomCreationPopup : public BaseDialogData<RoomCreationSettings> {
public:
  static void BuildTemplate(engine::GameObject& root);
  static void RegisterTemplate();

  // Public room or not, and the typed name (possibly empty).
  Common::Event<bool, std::string> OnCreateRoomEvent;

  engine::Toggle* PublicToggle() const { return publicToggle.Get(); }
  engine::Toggle* PrivateToggle() const { return privateToggle.Get(); }
  engine::InputField* RoomNameField() const { return roomNameField.Get(); }
  engine::Button* CreateButton() const { return createButton.Get(); }
  engine::Button* CancelButton() const { return cancelButton.Get(); }
  engine::Button* OverlayButton() const { return overlayButton.Get(); }
  engine::Text* CreateButtonText() const { return createButtonText.Get(); }
  engine::Text* TitleText() const { return titleText.Get(); }

  // "ROOMSELECTION_CREATEFORMAT" with the prices as amount-and-icon texts joined by ", ".
  static std::string CreateButtonCaption(const std::vector<PlayFabPrice>& prices);

protected:
  void Awake() override;
  void OnInitialize() override;
  void OnDestroy() override;

private:
  void OnCreate();

  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Toggle> privateToggle;
  engine::Ref<engine::Toggle> publicToggle;
  engine::Ref<engine::InputField> roomNameField;
  engine::Ref<engine::Button> createButton;
  engine::Ref<engine::Text> createButtonText;
  engine::Ref<engine::Button> cancelButton;
  engine::Ref<engine::Button> overlayButton;
};

} // namespace Marivel
