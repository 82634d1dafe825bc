#pragma once

#include "character_menu/attributes/DanceAttributesView.h"
#include "character_menu/equipment/PersonnelSlotView.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "foundation/ui/BaseTargetViewer.h"
#include "progression/common/PersonnelType.h"

#include <array>
#include <memory>
#include <vector>

namespace Marivel {

class Character;
class PersonnelSaveData;

// The selected dancer's four staff slots and what its staff add; a click on an open slot opens
// the selection dialog, and every equip or clear is reported so the menu saves it.
class EquipmentView : public Common::GUI::BaseTargetViewer<std::shared_ptr<Character>> {
public:
  static EquipmentView* Build(engine::GameObject& parent, engine::Vector2 position);

  engine::Signal<const std::shared_ptr<Character>&, PersonnelType> OnPersonnelUpgradeClickedEvent;
  engine::Signal<> OnChangedEvent;

  void Show(const std::shared_ptr<Character>& character) override;
  void Hide() override;
  void Dispose();

  PersonnelSlotView* Slot(PersonnelType type) const { return slotViews[static_cast<std::size_t>(type)].Get(); }
  DanceAttributesView* AttributesView() const { return danceAttributesView.Get(); }
  void OnSlotClicked(PersonnelType type, const std::shared_ptr<Character>& character);
  void Equip(const std::shared_ptr<PersonnelSaveData>& personnel);
  void Clear(PersonnelType type);

protected:
  void OnDestroy() override { Dispose(); }

private:
  void RefreshAttributes();

  engine::Ref<DanceAttributesView> danceAttributesView;
  std::array<engine::Ref<PersonnelSlotView>, 4> slotViews;
  std::vector<engine::Connection> slotConnections;
  std::vector<engine::Connection> dialogConnections;
};

} // namespace Marivel
