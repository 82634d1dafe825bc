/*
 * Declares a picture tile that is bound to an address by Show and set on or off by SetToggle. Its
 * owner subscribes to the selection event and puts the exposed toggle in a group, which is what
 * links separate tiles together.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "foundation/common/Event.h"
#include "foundation/ui/BaseTargetViewer.h"

#include <string>

namespace Marivel {

// One picture of the picker: a toggle over the picture, lit while it is the chosen one.
class ImageSelectionView : public Common::GUI::BaseTargetViewer<std::string> {
public:
  static constexpr const char* TEMPLATE = "ImageSelectionView";
  static void RegisterTemplate();

  // Carries the address of the tile that was switched on; switching off raises nothing.
  Common::Event<std::string> OnAvatarSelectedEvent;

  void Show(const std::string& address) override;
  void Hide() override;
  void SetToggle(bool value);

  engine::Toggle* ImageToggle() const { return imageToggle.Get(); }
  engine::Image* AvatarImage() const { return avatarImage.Get(); }
  engine::GameObject* Highlight() const { return highlight.Get(); }

protected:
  void OnDestroy() override;

private:
  void OnToggleChanged(bool on);

  engine::Ref<engine::Toggle> imageToggle;
  engine::Ref<engine::Image> avatarImage;
  engine::Ref<engine::GameObject> highlight;
  // Id of the listener Show added, kept so it can be removed; Hide resets it to 0.
  int toggleListener = 0;
};

} // namespace Marivel
