#pragma once

namespace Marivel {

// The tutorial battle's progress display ("2 of 3").
class IQTETaskView {
public:
  virtual ~IQTETaskView() = default;
  virtual void Show(int progress, int goal) = 0;
  virtual void Hide() = 0;
};

} // namespace Marivel
