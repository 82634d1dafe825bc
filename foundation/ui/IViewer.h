/*
 * Contract for viewers that show without being given a value.
 */
#pragma once

namespace Common::GUI {

class IViewer {
public:
  virtual ~IViewer() = default;
  virtual bool HideOnAwake() const = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

} // namespace Common::GUI
