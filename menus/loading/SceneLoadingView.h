#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/application/ISceneLoadingView.h"
#include "platform/tween/Tween.h"

#include <functional>

namespace Marivel::MainMenu {

// The full-screen curtain over the login and every scene change. It fills its slider by one
// share per reported step and never hides itself: start-up, then each scene once it is ready,
// calls Hide. Kept across scene loads once initialised; registered under its own type and under
// ISceneLoadingView.
class SceneLoadingView : public engine::Component, public Application::ISceneLoadingView {
public:
  void SetCanvas(engine::Canvas* value) { canvas = value; }
  void SetCanvasGroup(engine::CanvasGroup* value) { canvasGroup = value; }
  void SetProgressSlider(engine::Slider* value) { progressSlider = value; }
  void SetFemaleCharacter(engine::GameObject* value) { femaleCharacter = value; }
  void SetTipMessage(engine::Text* value) { tipMessage = value; }
  void SetTipObjectParent(engine::RectTransform* value) { tipObjectParent = value; }
  // The object that is active exactly while the curtain is shown.
  void SetObjectToHide(engine::GameObject* value) { objectToHide = value; }
  float FadeTime() const { return fadeTime; }
  void SetFadeTime(float seconds) { fadeTime = seconds; }
  float ProgressBarSmoothness() const { return progressBarSmoothness; }
  void SetProgressBarSmoothness(float seconds) { progressBarSmoothness = seconds; }

  // The backend's login check and its refresh of inventory and currencies (which calls back
  // when it has returned; never on failure). Either left empty: no refresh is asked for.
  using IsClientLoggedInFn = std::function<bool()>;
  using RefreshInventoryFn = std::function<void(std::function<void()> onRefreshed)>;
  void SetInventoryRefresh(IsClientLoggedInFn isLoggedIn, RefreshInventoryFn refresh) {
    isClientLoggedIn = std::move(isLoggedIn);
    refreshInventoryAndCurrencies = std::move(refresh);
  }

  void Init() override;
  void Show(int steps) override;
  void ReportActionCompleted() override;
  void Hide() override;
  bool IsShown() const override { return isShown; }
  // The steps that fill the slider (the shown steps plus one).
  int Target() const { return target; }

  std::type_index ItemType() const override { return typeid(SceneLoadingView); }
  void Dispose() override {}

protected:
  void OnDestroy() override;

private:
  void PlaceTip();

  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::Slider> progressSlider;
  engine::Ref<engine::GameObject> femaleCharacter;
  engine::Ref<engine::Text> tipMessage;
  engine::Ref<engine::RectTransform> tipObjectParent;
  engine::Ref<engine::GameObject> objectToHide;
  float fadeTime = 0.1f;
  float progressBarSmoothness = 0.3f;

  platform::tween::TweenPtr fillingTween;
  platform::tween::TweenPtr fadeTween;
  engine::Ref<engine::GameObject> currentTipObject;
  int target = 0;
  bool isShown = false;
  IsClientLoggedInFn isClientLoggedIn;
  RefreshInventoryFn refreshInventoryAndCurrencies;
};

} // namespace Marivel::MainMenu
