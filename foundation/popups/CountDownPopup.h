#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "foundation/dialogs/BaseDialog.h"

#include <functional>

namespace Marivel {

// Counts down one real second per step (also while the game is paused), pulsing the number, and
// runs its action and closes when 0 is shown.
class CountDownPopup : public BaseDialog {
public:
  using Action = std::function<void()>;
  static void BuildTemplate(engine::GameObject& root);

  // Restarts the count when called again on an open popup.
  void Initialize(int seconds, Action action);

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  engine::Routine CountDown(int seconds);
  void Pulse();

  float textMaxScale = 1.3f;
  engine::Ref<engine::Text> countDownText;
  float originalScale = 1.0f;
  Action action;
  engine::RoutineHandle countDownRoutine;
};

} // namespace Marivel
