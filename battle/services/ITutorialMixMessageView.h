#pragma once

#include <functional>

namespace Marivel {

// The tutorial battle's message before the mixed segment; it closes itself after a few seconds
// and then calls onClosed once.
class ITutorialMixMessageView {
public:
  virtual ~ITutorialMixMessageView() = default;
  virtual void Show(std::function<void()> onClosed) = 0;
};

} // namespace Marivel
