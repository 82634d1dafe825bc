#pragma once

#include "character_menu/equipment/PersonnelView.h"
#include "engine/core/Connection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/ui/BaseTargetViewer.h"
#include "progression/common/PersonnelType.h"

#include <memory>
#include <optional>
#include <string>

namespace Marivel {

class Character;

// One of a dancer's four staff slots: locked until the player's level opens it, then free or
// filled. It watches the dancer's slot every frame, so an equip or a clear shows within a frame.
class PersonnelSlotView : public Common::GUI::BaseTargetViewer<std::shared_ptr<Character>> {
public:
  static constexpr const char* LOCKED_KEY = "PERSONNEL_SLOT_VIEW_LEVEL_N_REQUIRED";
  static PersonnelSlotView* Build(engine::GameObject& parent, PersonnelType type, engine::Vector2 position);

  engine::Signal<PersonnelType, const std::shared_ptr<Character>&> OnSlotClickedEvent;
  engine::Signal<PersonnelType> OnUpgradeClickedEvent;

  PersonnelType Type() const { return type; }
  void Show(const std::shared_ptr<Character>& character) override;
  void Hide() override;
  void Dispose();

  bool IsLocked() const;
  bool IsFilled() const;
  engine::Button* UpgradeButton() const { return upgradeButton.Get(); }
  engine::Text* SlotLockedText() const { return slotLockedText.Get(); }
  PersonnelView* Card() const { return personnelView.Get(); }

protected:
  void Update() override;
  void OnDestroy() override { Dispose(); }

private:
  void Refresh(const std::string& instanceId);

  PersonnelType type = PersonnelType::Agent;
  engine::Ref<PersonnelView> personnelView;
  engine::Ref<engine::Button> upgradeButton;
  engine::Ref<engine::GameObject> details;
  engine::Ref<engine::GameObject> lockedMarker;
  engine::Ref<engine::Text> slotLockedText;
  engine::Connection cardClicked;
  // The slot's id as last shown; empty optional while nothing watches.
  std::optional<std::string> tracker;
};

} // namespace Marivel
