#pragma once

#include "foundation/ui/IViewer.h"
#include "foundation/ui/Viewer.h"

namespace Common::GUI {

class BaseViewer : public Viewer, public IViewer {
public:
  bool HideOnAwake() const override { return hideOnAwake; }
  // Both fill an empty shown object first, so they work before the wake step.
  void Show() override;
  void Hide() override;
};

} // namespace Common::GUI
