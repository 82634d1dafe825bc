#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/tables/PointerType.h"
#include "foundation/tables/TutorialRecord.h"
#include "hud/tutorial/Pointer.h"
#include "hud/tutorial/TutorialEffectHelper.h"

#include <memory>
#include <string>
#include <vector>

namespace Marivel::GUI::Tutorial {

// The overlay that shows one tutorial step over any screen: a docked panel with the typed text,
// an optional portrait and OK button, and for blocking steps a dark blocker with the pointed
// object lifted above it and a pointer on it. Only the tutorial manager shows and hides it.
//
// A blocking step whose object cannot be found is looked for again every frame; one that also has
// no OK button would leave the player behind a blocker with nothing to press, so after
// UNREACHABLE_STEP_SECONDS it is logged and completed.
class TutorialView : public engine::Component {
public:
  using TutorialRecord = Marivel::Data::TableDatabase::Records::TutorialRecord;

  static constexpr int DEFAULT_TARGET_SORTING_ORDER = 98;
  static constexpr float UNREACHABLE_STEP_SECONDS = 2.0f;
  static constexpr const char* OK_TEXT_KEY = "TUTORIAL_OK";

  struct Parts {
    engine::RectTransform* panel = nullptr;
    engine::Image* panelBackground = nullptr;
    engine::Image* portrait = nullptr;
    engine::GameObject* portraitBlock = nullptr;
    engine::Button* okButton = nullptr;
    engine::Text* okCaption = nullptr;
    engine::Button* panelButton = nullptr;
    engine::GameObject* screenBlocker = nullptr;
    engine::Transform* targetObjectHolder = nullptr;
  };

  engine::Canvas* GetCanvas() const { return canvas.Get(); }
  void SetCanvas(engine::Canvas* value) { canvas = value; }
  void SetMessageText(engine::Text* value) { messageText = value; }
  // The object shown while a step is on screen.
  void SetObjectToHide(engine::GameObject* value) { objectToHide = value; }
  void SetParts(const Parts& parts);
  // The pointer of a type; the first one added for a type is used. Added pointers start hidden.
  void AddPointer(PointerType type, Pointer* pointer);
  void SetTiming(float fadeIn, float letterType, float buttonsDelay);

  void Show(const TutorialRecord& record);
  void Hide();
  bool IsShown() const;

  void SwitchToCameraMode(engine::Camera* camera);
  void SwitchToOverlayMode();
  void ShowScreenBlocker();
  void HideScreenBlocker();
  Pointer* GetPointerOfType(PointerType type) const;

  // The panel: while the text is typing, the first tap shows it whole; afterwards it acts as OK.
  void OnPanelClicked();
  void OnOkButtonClicked();

  bool IsTyping() const { return visibleCharacters < characterCount; }
  int TargetId() const { return target != nullptr ? target->Id() : -1; }
  engine::GameObject* TargetObject() const { return targetObject.Get(); }
  Pointer* ActivePointer() const { return activePointer.Get(); }

protected:
  void Awake() override;
  void Update() override;

private:
  struct PointerEntry {
    PointerType type = PointerType::None;
    engine::Ref<Pointer> pointer;
  };

  void Dock(const TutorialRecord& record);
  bool LiftPointedObject();
  void ApplyAnimation();
  void ApplyTyping();
  void CompleteShownStep();

  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::Text> messageText;
  engine::Ref<engine::GameObject> objectToHide;
  engine::Ref<engine::RectTransform> panel;
  engine::Ref<engine::Image> panelBackground;
  engine::Ref<engine::Image> portrait;
  engine::Ref<engine::GameObject> portraitBlock;
  engine::Ref<engine::Button> okButton;
  engine::Ref<engine::Text> okCaption;
  engine::Ref<engine::Button> panelButton;
  engine::Ref<engine::GameObject> screenBlocker;
  engine::Ref<engine::Transform> targetObjectHolder;
  std::vector<PointerEntry> pointers;
  int targetSortingOrder = DEFAULT_TARGET_SORTING_ORDER;
  float fadeInTime = 0.3f;
  float letterTypeTime = 0.05f;
  float buttonsShowDelay = 0.1f;

  std::shared_ptr<const TutorialRecord> target;
  engine::Ref<Pointer> activePointer;
  engine::Ref<engine::GameObject> targetObject;
  int previousSortingOrder = 0;
  bool hasCanvas = false;
  // The lift is in effect (undone once by HideScreenBlocker).
  bool lifted = false;
  bool previousOverride = false;
  engine::Ref<TutorialEffectHelper> tutorialHelper;
  int okListener = -1;
  int panelListener = -1;

  // The step's text and how much of it shows.
  std::string fullText;
  int characterCount = 0;
  int visibleCharacters = 0;
  float elapsed = 0.0f;
  bool animating = false;
  // A blocking step whose object is not there yet.
  bool searching = false;
  float searchElapsed = 0.0f;
};

} // namespace Marivel::GUI::Tutorial
