/*
 * Holds the chosen level and the wiring around it. The widgets are optional and must be set before
 * Show, which attaches listeners only to those present at that moment. OnSelectedLevelChangedEvent
 * carries no value, so a subscriber reads SelectedLevel.
 */
#pragma once

#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/common/Event.h"
#include "foundation/ui/BaseTargetViewer.h"
#include "progression/experience/BaseExperienceModel.h"

#include <memory>

namespace Marivel::GUI {

// A level picker over an experience model: a whole-number slider with plus and minus buttons
// from the level that comes next up to the model's maximum level.
class CharacterExperienceSlider : public Common::GUI::BaseTargetViewer<std::shared_ptr<BaseExperienceModel>> {
public:
  Common::Event<> OnSelectedLevelChangedEvent;
  int SelectedLevel = 0;

  void SetPlusButton(engine::Button* value) { plusButton = value; }
  void SetMinusButton(engine::Button* value) { minusButton = value; }
  void SetSlider(engine::Slider* value) { slider = value; }
  void SetCurrentLevelText(engine::Text* value) { currentLevelText = value; }
  void SetMaxLevelText(engine::Text* value) { maxLevelText = value; }
  void SetSelectedLevelText(engine::Text* value) { selectedLevelText = value; }

  void Show(const std::shared_ptr<BaseExperienceModel>& model) override;
  void Hide() override;
  // Changes the number and its label only: it does not clamp, move the slider or raise the event.
  void SetSelectedLevel(int level);
  void RefreshSliderSettings();

protected:
  void OnDestroy() override;

private:
  void RemoveHandlers();
  void OnPlus();
  void OnMinus();
  void OnSliderMoved(float value);
  void OnLevelChanged();

  engine::Ref<engine::Button> plusButton;
  engine::Ref<engine::Button> minusButton;
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Text> currentLevelText;
  engine::Ref<engine::Text> maxLevelText;
  engine::Ref<engine::Text> selectedLevelText;
  // A copy taken by RefreshSliderSettings; OnPlus checks against it and not against the model.
  int maxPossibleLevel = 0;
  // True only while RefreshSliderSettings changes the range, so that OnSliderMoved ignores values
  // reported meanwhile.
  bool refreshing = false;
  // For the three listener ids, -1 means not attached.
  int plusListener = -1;
  int minusListener = -1;
  int sliderListener = -1;
  engine::Connection levelConnection;
};

} // namespace Marivel::GUI
