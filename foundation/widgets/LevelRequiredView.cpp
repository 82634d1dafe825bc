/*
 * Scales a hint in, holds it and scales it out, using one tween and one routine. Show sets the
 * text and starts the scale-in, whose completion starts AutoClose, and that calls Hide after the
 * wait. With the default times an undisturbed hint lasts 0.5 + 1 + 0.5 = 2 seconds.
 */
#include "foundation/widgets/LevelRequiredView.h"

#include "foundation/localization/LocalizationManager.h"
#include "platform/tween/TransformTweens.h"

namespace Marivel {

namespace tw = platform::tween;
using Localization::LocalizationManager;

void LevelRequiredView::Awake() {
  BaseTargetViewer<int>::Awake();
  // Starts at zero scale so that the first Show grows from nothing.
  transform()->SetLocalScale(engine::Vector3{});
}

void LevelRequiredView::KillScaleTween() {
  if (scaleTween != nullptr) {
    scaleTween->Kill();
    scaleTween.reset();
  }
}

void LevelRequiredView::Show(const int& level) {
  BaseTargetViewer<int>::Show(level);
  if (levelRequiredText) {
    levelRequiredText->SetText(
        level < 0 ? LocalizationManager::GetLocalizedString("MAINMENU_MULTIPLAYERLOCKEDBUTTON_NOINTERNET_DESCRIPTION")
                  : LocalizationManager::GetFormatLocalizedString("LEVEL_REQUIRED_VIEW_TEXT", {level}));
  }
  delay = autoCloseDelay;
  // A repeated Show may find a tween or a wait still pending; both go first, so an old wait cannot
  // close the new hint early.
  KillScaleTween();
  StopRoutine(autoCloseRoutine);
  scaleTween = tw::TransformTweens::Scale(transform(), engine::Vector3{1.0f, 1.0f, 1.0f}, scaleDuration);
  scaleTween->OnComplete([this] {
    if (IsActiveAndEnabled()) {
      autoCloseRoutine = StartRoutine(AutoClose(delay));
    }
  });
}

engine::Routine LevelRequiredView::AutoClose(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  Hide();
}

void LevelRequiredView::Hide() {
  KillScaleTween();
  scaleTween = tw::TransformTweens::Scale(transform(), engine::Vector3{}, scaleDuration);
  // The base Hide is held back until the scale-out completes.
  scaleTween->OnComplete([this] { BaseTargetViewer<int>::Hide(); });
  StopRoutine(autoCloseRoutine);
}

void LevelRequiredView::OnDestroy() {
  KillScaleTween();
  StopRoutine(autoCloseRoutine);
}

} // namespace Marivel
