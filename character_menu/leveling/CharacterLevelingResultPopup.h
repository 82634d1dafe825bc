/*
 * A modal result dialog that replays an experience gain after the real values have already
 * changed. Its tuning values are public fields with defaults, while the progress of the animation
 * lives in private counters, timers and flags that the read-only getters expose. The fill has a
 * routine and a stored handle, and the pulse and the arrows have time fields of their own.
 * TryRefreshTargetLevel takes the experience as an argument, so one step of the level logic can be
 * driven without any time passing.
 */
#pragma once

#include "character_menu/attributes/ComparedDanceAttributesView.h"
#include "character_menu/leveling/CharacterLevelingResultDialogData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/dialogs/BaseDialogData.h"

#include <string>
#include <vector>

namespace Marivel {

// After a training of a dancer's level: the slider fills from the old experience to the new one at
// `sliderFillSpeed` per second, stepping through every level passed; each level reached pulses
// and shows the new level and the power it brings.
class CharacterLevelingResultPopup : public BaseDialogData<CharacterLevelingResultDialogData> {
public:
  static void BuildTemplate(engine::GameObject& root);

  engine::Vector2 arrowAnimationOffset{0.0f, 18.0f};
  // Seconds, like the other duration below; the offset above is in layout units.
  float arrowLoopAnimationDuration = 0.7f;
  engine::Vector2 levelRaisedScale{1.0f, 1.4f};
  float levelRaisedScaleAnimationDuration = 0.7f;
  // At this rate a gain of 2500 experience takes 2.5 seconds to show.
  float sliderFillSpeed = 1000.0f;

  int CurrentTargetLevel() const { return currentTargetLevel; }
  int PulseCount() const { return pulseCount; }
  bool IsFilling() const { return filling; }
  bool ArrowsAnimating() const { return arrowsOn; }
  // The getters from here on read through engine references and hand out plain pointers without
  // ownership, so test the result for null before use.
  engine::Text* NewLevelText() const { return newLevelText.Get(); }
  engine::Text* ExperienceToNextLevelText() const { return experienceToNextLevelText.Get(); }
  engine::Slider* ExperienceSlider() const { return experienceSlider.Get(); }
  engine::Button* CloseButton() const { return closeButton.Get(); }
  ComparedDanceAttributesView* ComparedAttributes() const { return comparedDanceAttributesView.Get(); }

  // One step of the fill at experience x; true when a pulse is to play.
  bool TryRefreshTargetLevel(int experience);

protected:
  void OnInitialize() override;
  void Update() override;
  void OnDestroy() override;

private:
  engine::Routine PlayExperienceSliderFillAnimation();
  void FillStep(int experience);
  void OnCharacterPortraitLoaded(const std::string& sprite);
  void PlayLevelRaisedAnimations();
  void EnableArrowsAnimations(bool on);
  void OnCloseButtonClicked() { Close(); }

  engine::Ref<engine::Image> avatarImage;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> oldLevelText;
  engine::Ref<engine::Text> gainedText;
  engine::Ref<engine::GameObject> transitionArrow;
  engine::Ref<engine::Text> newLevelText;
  engine::Ref<ComparedDanceAttributesView> comparedDanceAttributesView;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Button> overlayButton;
  engine::Ref<engine::Slider> experienceSlider;
  engine::Ref<engine::Text> experienceToNextLevelText;
  std::vector<engine::Ref<engine::RectTransform>> arrows;
  std::vector<engine::Vector2> arrowHomes;
  std::vector<engine::Ref<engine::RectTransform>> levelRaisedScaleObjects;

  // Handle of the running fill, kept so that the routine can still be reached after it has
  // started.
  engine::RoutineHandle fillRoutine;
  int currentTargetLevel = 0;
  int pulseCount = 0;
  int startExperience = 0;
  int endExperience = 0;
  float fillDuration = 0.0f;
  float fillTime = 0.0f;
  // Starts below zero, a value that no elapsed time can have, which keeps it distinct from a pulse
  // at its very first moment.
  float pulseTime = -1.0f;
  float arrowTime = 0.0f;
  bool filling = false;
  bool arrowsOn = false;
};

} // namespace Marivel
