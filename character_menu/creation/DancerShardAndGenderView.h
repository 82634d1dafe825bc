/*
 * Declares a tile whose widgets are handed over once through Setup and then filled by Show. Setup
 * has to come first, because Show skips a widget that is not set.
 */
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/tables/Sexes.h"
#include "foundation/ui/BaseTargetViewer.h"

#include <memory>

namespace Marivel {
class CharacterInventoryItem;
}

namespace Marivel::GUI {

// A dancer's portrait with the sex marker; pressing it asks to turn that dancer to the front.
class DancerShardAndGenderView : public Common::GUI::BaseTargetViewer<std::shared_ptr<CharacterInventoryItem>> {
public:
  // Carries the sex captured at the last Show, or None when the item had no data, and not the item
  // itself.
  engine::Signal<Sexes> ButtonClicked;

  void Setup(engine::Image* shardImage, engine::Button* portraitButton, engine::GameObject* maleMarker,
             engine::GameObject* femaleMarker) {
    dancerShardImage = shardImage;
    button = portraitButton;
    maleMark = maleMarker;
    femaleMark = femaleMarker;
  }
  // Null before Setup, so callers have to check it.
  engine::Button* Button() const { return button.Get(); }

  void Show(const std::shared_ptr<CharacterInventoryItem>& item) override;

protected:
  void OnDestroy() override;

private:
  engine::Ref<engine::Image> dancerShardImage;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::GameObject> maleMark;
  engine::Ref<engine::GameObject> femaleMark;
};

} // namespace Marivel::GUI
