#pragma once

#include "character_menu/attributes/ComparedDanceAttributesView.h"
#include "character_menu/equipment/PersonnelSelectionData.h"
#include "character_menu/equipment/PersonnelView.h"
#include "character_menu/equipment/PortraitPersonnelView.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/ui/Button.h"
#include "foundation/dialogs/BaseDialogData.h"
#include "foundation/ui/ViewSpawner.h"

#include <memory>
#include <vector>

namespace Marivel {

// Picks a staff member for one slot of a dancer: the free staff of the slot's type, the current
// member beside the candidate with their attributes compared, and equip, clear or leave.
class PersonnelSelectionPopup : public BaseDialogData<PersonnelSelectionData> {
public:
  static void BuildTemplate(engine::GameObject& root);

  engine::Signal<const std::shared_ptr<PersonnelSaveData>&> OnConfirmButtonClickedEvent;
  engine::Signal<PersonnelType> OnResetButtonClickedEvent;

  // The account's staff of the slot's type that sit on no dancer, in the account's order.
  static std::vector<std::shared_ptr<PersonnelSaveData>> Candidates(PersonnelType type);

  const std::vector<PersonnelView*>& PersonnelViews() const { return personnelViews; }
  const std::shared_ptr<PersonnelSaveData>& SelectedPersonnel() const { return selectedPersonnel; }
  PortraitPersonnelView* CurrentPortrait() const { return currentPersonnelView.Get(); }
  PortraitPersonnelView* NewPortrait() const { return newPersonnelView.Get(); }
  engine::Button* ConfirmButton() const { return confirmButton.Get(); }
  engine::Button* ResetButton() const { return resetButton.Get(); }
  engine::Button* OverlayButton() const { return overlayButton.Get(); }

  void OnCandidateClicked(const std::shared_ptr<PersonnelSaveData>& candidate);
  void OnConfirm();
  void OnReset();

protected:
  void OnInitialize() override;
  void OnDestroy() override;

private:
  void RefreshList();

  engine::Ref<engine::Button> overlayButton;
  engine::Ref<engine::Button> resetButton;
  engine::Ref<engine::Button> confirmButton;
  engine::Ref<PortraitPersonnelView> currentPersonnelView;
  engine::Ref<PortraitPersonnelView> newPersonnelView;
  engine::Ref<ComparedDanceAttributesView> comparedDanceAttributesView;
  engine::Ref<Common::GUI::ViewSpawner> personnelViewSpawner;
  std::vector<PersonnelView*> personnelViews;
  std::vector<engine::Connection> candidateConnections;
  std::shared_ptr<PersonnelSaveData> selectedPersonnel;
};

} // namespace Marivel
