#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/ToggleGroup.h"
#include "foundation/common/Event.h"
#include "foundation/tables/QTEType.h"
#include "menus/pickers/QTEToggleView.h"

#include <map>

namespace Marivel::MainMenu {

// The marker-family picker: three toggles (Bubble, Waterfall, Reflect) in one group. While the
// event tutorial is on, a family can be made to wait for its tutorial-mode level.
class QTESelectionView : public engine::Component {
public:
  // A picker of three toggles with lock markers under `parent`, laid out in a row.
  static QTESelectionView* Build(engine::GameObject& parent, const std::string& name);

  Common::Event<QTEType> OnQTEModeSelectedEvent;

  void SelectMode(QTEType qteType);
  void ClearSelection();
  void SetInteractable(bool value, bool isTutorialDepended);
  void SetInteractablePerType(const std::map<QTEType, bool>& interactable);
  void EnableAll(bool value);

  QTEToggleView* ToggleOf(QTEType qteType) const;
  // The family whose toggle is on, or Beat when none is.
  QTEType SelectedMode() const;
  void SetParts(engine::ToggleGroup* group, QTEToggleView* bubble, QTEToggleView* waterfall, QTEToggleView* reflect);

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  bool TutorialModeFinished(QTEType qteType) const;
  bool EventTutorialEnabled() const;

  engine::Ref<engine::ToggleGroup> toggleGroup;
  engine::Ref<QTEToggleView> bubbleToggle;
  engine::Ref<QTEToggleView> waterfallToggle;
  engine::Ref<QTEToggleView> reflectToggle;
  int subscriptions[3] = {0, 0, 0};
};

} // namespace Marivel::MainMenu
