#pragma once

#include <any>
#include <typeindex>

namespace Common::GUI {

// A record that names the viewer it should be shown in.
class IViewerTarget {
public:
  virtual ~IViewerTarget() = default;
  virtual std::type_index TargetType() const = 0;
  virtual std::any Target() const = 0;
};

} // namespace Common::GUI
