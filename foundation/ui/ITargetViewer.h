#pragma once

#include <any>
#include <typeindex>

namespace Common::GUI {

// A viewer that shows one value. ShowObject is the boxed form the displayer routes through; a box
// holding another type than the viewer's target type is a programming error (std::bad_any_cast).
class ITargetViewer {
public:
  virtual ~ITargetViewer() = default;
  virtual std::type_index TargetType() const = 0;
  virtual bool HideOnAwake() const = 0;
  virtual void ShowObject(const std::any& target) = 0;
  virtual void Hide() = 0;
};

} // namespace Common::GUI
