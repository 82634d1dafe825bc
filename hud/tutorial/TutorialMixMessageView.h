#pragma once

#include "battle/services/ITutorialMixMessageView.h"
#include "engine/core/Component.h"
#include "platform/rx/IDisposable.h"

namespace Marivel::GUI {

// The message before the tutorial battle's mixed segment. It closes itself after autoCloseDelay
// seconds of game time (the delay read when the view is made), then calls onClosed once.
class TutorialMixMessageView final : public engine::Component, public ITutorialMixMessageView {
public:
  static constexpr float DEFAULT_AUTO_CLOSE_DELAY = 4.0f;

  void SetAutoCloseDelay(float seconds) { autoCloseDelay = seconds; }
  void Show(std::function<void()> onClosed) override;
  bool IsShown() const;

protected:
  void Awake() override { wait = autoCloseDelay; }
  void OnDestroy() override;

private:
  float autoCloseDelay = DEFAULT_AUTO_CLOSE_DELAY;
  float wait = DEFAULT_AUTO_CLOSE_DELAY;
  platform::rx::DisposablePtr timer;
};

} // namespace Marivel::GUI
