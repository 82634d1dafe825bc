#pragma once

#include "engine/core/Connection.h"
#include "engine/core/ConnectionList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/ToggleGroup.h"
#include "foundation/dialogs/BaseDialogData.h"
#include "foundation/ui/ViewSpawner.h"
#include "menus/profile/ImageSelectionData.h"
#include "menus/profile/ImageSelectionView.h"

#include <string>
#include <vector>

namespace Marivel {

// The picture picker: a grid of pictures by address; the player picks one and confirms, and the
// caller gets the address. Opened with DialogManager::OpenImageSelectionPopup(data). One picture
// is chosen at a time (the tiles share a toggle group).
class ImageSelectionPopup : public BaseDialogData<ImageSelectionData> {
public:
  static void BuildTemplate(engine::GameObject& root);
  // Registers the dialog under "Dialogs/ImageSelectionPopup" and its tile. Idempotent.
  static void RegisterTemplate();

  void Confirm();
  void OnImageSelected(const std::string& address);

  const std::string& SelectedAddressable() const { return selectedAddressable; }
  const std::vector<ImageSelectionView*>& ImageViews() const { return imageViews; }
  engine::Text* TitleText() const { return titleText.Get(); }
  engine::Button* ConfirmButton() const { return confirmButton.Get(); }
  engine::Button* CloseButton() const { return closeButton.Get(); }

protected:
  void Awake() override;
  void OnInitialize() override;
  void OnDestroy() override;

private:
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> confirmButtonText;
  engine::Ref<engine::Button> overlayButton;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Button> confirmButton;
  engine::Ref<Common::GUI::ViewSpawner> viewSpawner;
  engine::Ref<engine::ToggleGroup> toggleGroup;
  std::vector<ImageSelectionView*> imageViews;
  engine::ConnectionList selections;
  std::string selectedAddressable;
};

} // namespace Marivel
