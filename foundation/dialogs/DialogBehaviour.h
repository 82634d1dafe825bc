#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "foundation/dialogs/IDialog.h"

namespace Marivel {

// What BaseDialog and BaseDialogData<T> share: the canvas, the stacking flag and closing.
// A second Close in the same frame (a button that closes after its action already closed every
// dialog) finds nothing left to unlist or destroy, and raises both closed events again.
class DialogBehaviour : public engine::Component, public IDialog {
public:
  Common::Event<>& OnDialogClosedEvent() override { return onDialogClosedEvent; }
  engine::Canvas* Canvas() const override { return canvas.Get(); }
  bool ForceCurrentCanvasOrder() const override { return forceCurrentCanvasOrder; }
  void SetForceCurrentCanvasOrder(bool value) { forceCurrentCanvasOrder = value; }
  // OnClose, the dialog's own closed event, then the manager unlists and destroys it.
  void Close() override;
  bool IsClosed() const { return closed; }

protected:
  virtual void OnInitialize() {}
  virtual void OnClose() {}
  void TakeCanvas() { canvas = gameObject()->GetComponent<engine::Canvas>(); }

  engine::Ref<engine::Canvas> canvas;
  bool forceCurrentCanvasOrder = false;

private:
  Common::Event<> onDialogClosedEvent;
  bool closed = false;
};

} // namespace Marivel
