/*
 * Declares a viewer whose target is a shared staff record and which republishes its button's click
 * as a signal carrying that record, so an owner subscribes to the view and not to the button.
 */
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/ui/BaseTargetViewer.h"

#include <memory>

namespace Marivel {

class PersonnelSaveData;

// A staff member's large portrait in the selection dialog; empty when there is none.
class PortraitPersonnelView : public Common::GUI::BaseTargetViewer<std::shared_ptr<PersonnelSaveData>> {
public:
  static PortraitPersonnelView* Build(engine::GameObject& parent, const std::string& name, engine::Vector2 position);

  engine::Signal<const std::shared_ptr<PersonnelSaveData>&> OnButtonClickedEvent;

  void Show(const std::shared_ptr<PersonnelSaveData>& personnel) override;
  void Hide() override;
  engine::Image* AvatarImage() const { return personnelAvatarImage.Get(); }

private:
  // Assigned in Build. Show and Hide test Get() for null, so a view added without Build skips its
  // widgets.
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Image> personnelAvatarImage;
};

} // namespace Marivel
