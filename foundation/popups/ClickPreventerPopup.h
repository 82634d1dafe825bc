#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "foundation/dialogs/BaseDialog.h"

namespace Marivel {

// A full-screen image that blocks input below it while a screen waits for the backend. The
// screen that opens it closes it when its call returns, on success and on failure alike.
class ClickPreventerPopup : public BaseDialog {
public:
  static void BuildTemplate(engine::GameObject& root);

  void SetColor(engine::Color color);
  engine::Image* OverlayImage() const { return overlayImage.Get(); }

private:
  engine::Ref<engine::Image> overlayImage;
};

} // namespace Marivel
