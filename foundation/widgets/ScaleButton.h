#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/IPointerDownHandler.h"
#include "engine/input/IPointerUpHandler.h"
#include "engine/ui/Selectable.h"
#include "platform/tween/Tween.h"

#include <memory>
#include <utility>

namespace Marivel {

// Shrinks a control while it is pressed: the scale tween plays forwards on press and backwards
// on release, only while the nearest selectable is interactable. The tween must not kill itself
// on completion (AutoKill::No) so it can play both ways.
class ScaleButton : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
  void SetScaleAnimation(std::shared_ptr<platform::tween::Tween> value) { scaleAnimation = std::move(value); }
  engine::Selectable* Selectable() const { return selectable.Get(); }

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
  void Awake() override;

private:
  bool CanPlay() const { return scaleAnimation != nullptr && selectable && selectable->Interactable(); }

  std::shared_ptr<platform::tween::Tween> scaleAnimation{};
  engine::Ref<engine::Selectable> selectable;
};

} // namespace Marivel
