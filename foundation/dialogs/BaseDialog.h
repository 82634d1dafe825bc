#pragma once

#include "foundation/dialogs/DialogBehaviour.h"

namespace Marivel {

// A dialog without a data record: it sets itself up in OnInitialize, which runs in its wake step.
class BaseDialog : public DialogBehaviour {
protected:
  void Awake() override {
    TakeCanvas();
    OnInitialize();
  }
};

} // namespace Marivel
