#pragma once

#include "foundation/common/Event.h"
#include "foundation/container/IContainerItem.h"
#include "foundation/ui/IViewerTarget.h"

#include <any>
#include <typeindex>

namespace Common::GUI {

// Lets battle logic show or hide the view for a kind of record without holding the view. The
// ViewersController of the battle scene answers the events.
class IDisplayer : public Common::Container::IContainerItem {
public:
  // (target, viewer target or null, key type)
  virtual Common::Event<const std::any&, const IViewerTarget*, std::type_index>& DisplayTargetViewer() = 0;
  virtual Common::Event<std::type_index>& DisplayViewer() = 0;
  virtual Common::Event<std::type_index>& Hided() = 0;
  virtual Common::Event<const std::any&>& TargetHided() = 0;

  // Keyed by the static type argument, not by the target's own class.
  template <typename T>
  void Display(const T& target) {
    DisplayTargetViewer().Invoke(std::any(target), nullptr, std::type_index(typeid(T)));
  }
  template <typename T>
  void DisplayViewerWithTarget(const IViewerTarget* target) {
    DisplayTargetViewer().Invoke(std::any(), target, std::type_index(typeid(T)));
  }
  void Display(std::type_index viewerType) { DisplayViewer().Invoke(viewerType); }
  void Hide(std::type_index type) { Hided().Invoke(type); }
  // Keyed by the boxed value's own type.
  void Hide(const std::any& target) { TargetHided().Invoke(target); }
};

} // namespace Common::GUI
