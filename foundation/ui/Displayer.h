#pragma once

#include "foundation/ui/IDisplayer.h"

namespace Common::GUI {

// The four routing events and nothing else. Each event starts with one do-nothing handler;
// Dispose drops every subscriber.
class Displayer final : public IDisplayer {
public:
  Displayer();

  Common::Event<const std::any&, const IViewerTarget*, std::type_index>& DisplayTargetViewer() override {
    return displayTargetViewer;
  }
  Common::Event<std::type_index>& DisplayViewer() override { return displayViewer; }
  Common::Event<std::type_index>& Hided() override { return hided; }
  Common::Event<const std::any&>& TargetHided() override { return targetHided; }

  std::type_index ItemType() const override { return std::type_index(typeid(IDisplayer)); }
  void Dispose() override;

private:
  void AddPlaceholders();

  Common::Event<const std::any&, const IViewerTarget*, std::type_index> displayTargetViewer;
  Common::Event<std::type_index> displayViewer;
  Common::Event<std::type_index> hided;
  Common::Event<const std::any&> targetHided;
};

} // namespace Common::GUI
