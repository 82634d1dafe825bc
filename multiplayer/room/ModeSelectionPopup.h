#pragma once

#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "foundation/common/Event.h"
#include "foundation/dialogs/BaseDialogData.h"
#include "menus/pickers/QTESelectionView.h"
#include "multiplayer/room/ModeSelectionModel.h"
#include "platform/rx/IDisposable.h"

namespace Marivel {

// The marker family of the next match, chosen once for the whole room. In a public room the
// master's client draws it and every member sees it after a pause; in a private room the master
// picks by hand and confirms, or closes the picker for everybody. Others only watch.
class ModeSelectionPopup : public BaseDialogData<ModeSelectionModel> {
public:
  static constexpr float PUBLIC_SHOW_DELAY = 3.0f;
  static constexpr float PUBLIC_CONTINUE_DELAY = 2.0f;

  static void BuildTemplate(engine::GameObject& root);
  static void RegisterTemplate();

  Common::Event<QTEType> OnModeFinallySelectedEvent;

  // A reported change of the room's chosen family.
  void SelectMode(QTEType mode);

  MainMenu::QTESelectionView* QTESelection() const { return qteSelectionView.Get(); }
  engine::Button* ContinueButton() const { return continueButton.Get(); }
  engine::Button* CloseButton() const { return closeButton.Get(); }
  engine::Button* OverlayButton() const { return overlayButton.Get(); }
  bool HasModeSelected() const { return hasLevelSelected; }

protected:
  void OnInitialize() override;
  void OnDestroy() override;

private:
  void RandomModeSelection();
  void OnModeSelected(QTEType mode);
  void RefreshContinueButton();
  void OnContinueButtonClicked();
  void CloseForAll();
  bool IsPublic() const;
  bool IsMaster() const;

  engine::Ref<MainMenu::QTESelectionView> qteSelectionView;
  engine::Ref<engine::Button> overlayButton;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Button> continueButton;
  QTEType selectedMode = QTEType::Bubble;
  bool hasLevelSelected = false;
  engine::Connection toggleConnection;
  platform::rx::DisposablePtr showWait;
  platform::rx::DisposablePtr continueWait;
};

} // namespace Marivel
