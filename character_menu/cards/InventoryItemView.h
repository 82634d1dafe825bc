/*
 * Declares a list tile whose widgets are handed in from outside and whose clicks go out through a
 * signal. SetParts comes before Show, since Show writes only to the parts it finds. The view
 * doesn't select itself on a click: the owner listens to the signal and calls Select and Deselect.
 */
#pragma once

#include "character_menu/attributes/ItemDanceAttributesView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/BaseTargetViewer.h"

#include <memory>

namespace Marivel {

class PersonnelSaveData;

// A selectable staff member in a list: name, level, portrait and attributes.
class InventoryItemView : public Common::GUI::BaseTargetViewer<std::shared_ptr<PersonnelSaveData>> {
public:
  // Carries the clicked view, from which a handler can read Data() and call Select().
  engine::Signal<InventoryItemView&> OnItemSelectedEvent;

  // Any part may stay null; the view checks each one before use and skips what is absent.
  struct Parts {
    engine::Text* nameText = nullptr;
    engine::Text* levelText = nullptr;
    engine::Button* button = nullptr;
    engine::Image* icon = nullptr;
    ItemDanceAttributesView* attributesView = nullptr;
    engine::GameObject* selection = nullptr;
  };
  void SetParts(const Parts& parts);

  const std::shared_ptr<PersonnelSaveData>& Data() const { return Target(); }
  void Show(const std::shared_ptr<PersonnelSaveData>& data) override;
  void Hide() override;
  void Select();
  void Deselect();
  // Ends the button's listening.
  void Dispose();
  bool IsSelected() const;

protected:
  void OnDestroy() override;

private:
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Image> icon;
  engine::Ref<ItemDanceAttributesView> attributesView;
  engine::Ref<engine::GameObject> selection;
};

} // namespace Marivel
