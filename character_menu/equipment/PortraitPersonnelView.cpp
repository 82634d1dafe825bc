/*
 * Builds and drives a clickable portrait tile. Build assembles the frame, button and avatar
 * picture in code, Show fills them from a staff member, and Hide unhooks the click. The click
 * handler captures no record: it passes on whatever Target() returns at that moment.
 */
#include "character_menu/equipment/PortraitPersonnelView.h"

#include "character_menu/menu/CharacterMenuLayout.h"
#include "foundation/helpers/EventCallbackExtensions.h"
#include "progression/catalog/PersonnelInventoryItem.h"
#include "progression/staff/PersonnelSaveData.h"

namespace Marivel {

using Layout = CharacterMenuLayout;

PortraitPersonnelView* PortraitPersonnelView::Build(engine::GameObject& parent, const std::string& name,
                                                    engine::Vector2 position) {
  engine::RectTransform* rect = Layout::Rect(parent, name, position, {260.0f, 300.0f});
  auto* frame = rect->gameObject()->AddComponent<engine::Image>();
  frame->SetSprite("UI/Tiles/DancerTile");
  frame->SetType(engine::ImageType::Sliced);
  auto* view = rect->gameObject()->AddComponent<PortraitPersonnelView>();
  view->SetHideOnAwake(false);
  view->button = rect->gameObject()->AddComponent<engine::Button>();
  view->button->SetTargetGraphic(frame);
  view->personnelAvatarImage = Layout::Picture(*rect->gameObject(), "Avatar", {0.0f, 0.0f}, {220.0f, 260.0f}, "");
  return view;
}

void PortraitPersonnelView::Show(const std::shared_ptr<PersonnelSaveData>& personnel) {
  BaseTargetViewer::Show(personnel);
  if (engine::Image* avatar = personnelAvatarImage.Get()) {
    // There are two kinds of absence: a null personnel disables the avatar image, while a
    // personnel without a catalog record or custom data keeps it enabled with an empty sprite
    // name.
    const auto record = personnel != nullptr ? personnel->ItemRecord() : nullptr;
    avatar->SetEnabled(personnel != nullptr);
    avatar->SetSprite(record != nullptr && record->CustomData() != nullptr ? record->CustomData()->IconAddressable
                                                                           : "");
  }
  if (engine::Button* shown = button.Get()) {
    // Show can run many times on one tile, so the listeners are replaced; adding one per call
    // would raise the event several times per click.
    EventCallbackExtensions::ReplaceListeners(shown->OnClick(), [this] { OnButtonClickedEvent.Invoke(Target()); });
  }
}

void PortraitPersonnelView::Hide() {
  if (engine::Button* shown = button.Get()) {
    shown->OnClick().RemoveAllListeners();
  }
  BaseTargetViewer::Hide();
}

} // namespace Marivel
