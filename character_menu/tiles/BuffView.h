/*
 * Declares a booster tile that is made with Build, filled by Show and followed through
 * OnBuffSelectedEvent, with Show and Hide deciding when the toggle's switches are passed on.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/common/Event.h"
#include "foundation/ui/BaseTargetViewer.h"

#include <memory>
#include <string>

namespace Marivel {

// A forward declaration is enough here, as the header only handles shared pointers to it.
class BuffInventoryItem;

// One booster toggle: icon and the amount the player owns. Only an owned booster can be switched
// on; every switch raises OnBuffSelectedEvent with the new state.
class BuffView : public Common::GUI::BaseTargetViewer<std::shared_ptr<BuffInventoryItem>> {
public:
  // Build also derives the amount label's position and width from this.
  static constexpr engine::Vector2 SIZE{160.0f, 170.0f};

  static BuffView* Build(engine::GameObject& parent, const std::string& name, engine::Vector2 position);

  // Carries the new state and the booster shown at that moment. Show can raise it too, when the
  // toggle was still on.
  Common::Event<bool, std::shared_ptr<BuffInventoryItem>> OnBuffSelectedEvent;

  void Show(const std::shared_ptr<BuffInventoryItem>& buff) override;
  void Hide() override;

  engine::Toggle* BuffToggle() const { return toggle.Get(); }
  engine::Image* Icon() const { return icon.Get(); }
  engine::Text* AmountText() const { return amountText.Get(); }
  engine::GameObject* ActiveMarker() const { return activeMarker.Get(); }
  engine::GameObject* InactiveMarker() const { return inactiveMarker.Get(); }

protected:
  void OnDestroy() override;

private:
  void OnToggleChanged(bool on);
  void SetMarkers(bool active, bool inactive);

  // A Ref can come back empty once its object is destroyed, so Show, Hide and SetMarkers test
  // Get() first.
  engine::Ref<engine::GameObject> activeMarker;
  engine::Ref<engine::GameObject> inactiveMarker;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> amountText;
  engine::Ref<engine::Toggle> toggle;
  std::string iconKey;
};

} // namespace Marivel
