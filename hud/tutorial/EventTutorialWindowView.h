#pragma once

#include "battle/manager/BattleDialogs.h"
#include "battle/qte/EventModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/dialogs/BaseDialogData.h"
#include "foundation/tables/QTEType.h"
#include "platform/rx/IDisposable.h"
#include "platform/tween/Sequence.h"

#include <functional>

namespace Marivel::GUI {

namespace QTEMarkers {
class BaseEventView;
}

// The event tutorial's window: the marker kind's message beside a live demonstration, in which a
// marker of that kind is tapped, held, double-tapped or swiped by simulated input in an endless
// loop while the HUD's fingers act the gesture out. The demonstration is drawn inside the window:
// while it is open, the HUD's demonstration camera draws its layer (the marker views, the tutorial
// slot row and the fingers) into a render texture of the HUD's screen size, which the window's
// raw image shows; the texture is released when the window closes. OK appears once the first
// cycle has pressed and released; it runs the data's OkAction and closes. Without a battle HUD there is nothing to
// demonstrate: the error is logged and OK shows at once, so the window can still be closed.
class EventTutorialWindowView final : public BaseDialogData<EventTutorialDialogData>, public IEventTutorialDialog {
public:
  static constexpr float DEFAULT_FADE_DURATION = 0.3f;
  static constexpr float DEFAULT_SCALE_DURATION = 0.5f;

  struct Parts {
    engine::RawImage* demonstrationImage = nullptr;
    engine::Text* titleText = nullptr;
    engine::Text* message = nullptr;
    engine::Button* okButton = nullptr;
    engine::Button* overlay = nullptr;
    engine::RectTransform* window = nullptr;
    engine::RectTransform* body = nullptr;
    engine::CanvasGroup* canvasGroup = nullptr;
  };

  static void RegisterTemplate();
  static void BuildTemplate(engine::GameObject& root);
  void SetParts(const Parts& parts);

  // One demonstration cycle of the model, and the next one after its release.
  void DemonstrateEvent(const EventModelPtr& model);
  // Presses at the moment the marker family expects it, releases after the kind's hold, and drags
  // every frame in between; one handle holds all three.
  platform::rx::DisposablePtr SimulatePlayerInput(const EventModel& model, std::function<void()> onPointerDown,
                                                  std::function<void()> onPointerUp, std::function<void(float)> onDrag);
  static EventModelPtr CreateModel(EventTypes type);
  // A texture of the HUD's screen size, shown by the picture and drawn into by the data's camera.
  void CreateRenderTexture();
  // The press time after the marker is shown and the hold, for the kind on the family's level.
  static float PressTime(const EventModel& model, QTEType family);
  static float HoldTime(const EventModel& model);

  void OnOkButtonClicked();
  void OnOverlayClicked() {}

  bool IsOkButtonShown() const;
  engine::Button* OkButton() const { return okButton.Get(); }
  bool IsDemonstrating() const { return timer != nullptr; }
  const engine::RenderTexturePtr& Texture() const { return texture; }
  engine::RawImage* DemonstrationImage() const { return demonstrationImage.Get(); }

protected:
  void OnInitialize() override;
  void OnClose() override;
  void OnDestroy() override;

private:
  QTEMarkers::BaseEventView* DemonstratedView() const;
  QTEType Family() const;
  void ShowDemonstrationLayer();
  void HideDemonstrationLayer();
  void ReleaseRenderTexture();
  void ShowOkButton();
  void StopTweens();

  float fadeDuration = DEFAULT_FADE_DURATION;
  float scaleDuration = DEFAULT_SCALE_DURATION;
  engine::Ref<engine::RawImage> demonstrationImage;
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> message;
  engine::Ref<engine::Button> okButton;
  engine::Ref<engine::Button> overlay;
  engine::Ref<engine::RectTransform> window;
  engine::Ref<engine::RectTransform> body;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  platform::rx::DisposablePtr timer;
  platform::tween::SequencePtr opening;
  platform::tween::TweenPtr closing;

  engine::RenderTexturePtr texture;
  // The HUD's demonstration layer while the window shows it.
  engine::Ref<engine::GameObject> demonstrationLayer;
  engine::Vector3 dragPoint{};
  engine::Vector3 dragDirection{};
  float dragLength = 0.0f;
};

} // namespace Marivel::GUI
