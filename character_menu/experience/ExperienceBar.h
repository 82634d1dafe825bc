#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/ui/BaseTargetViewer.h"
#include "menus/topbar/IExperienceBarView.h"
#include "progression/experience/BaseExperienceModel.h"

#include <memory>
#include <string>

namespace Marivel::GUI {

// A level and the progress towards the next one, for any experience model. It reads the model's
// experience once a frame and redraws only when it changed (no subscription to the model). Every
// part is optional: a part left empty is skipped.
class ExperienceBar : public Common::GUI::BaseTargetViewer<std::shared_ptr<BaseExperienceModel>>,
                      public IExperienceBarView {
public:
  void SetExperienceSlider(engine::Slider* value) { experienceSlider = value; }
  void SetFillImage(engine::Image* value) { fillImage = value; }
  void SetExperienceValueText(engine::Text* value) { experienceValueText = value; }
  void SetCurrentLevelText(engine::Text* value) { currentLevelText = value; }
  void SetNextLevelText(engine::Text* value) { nextLevelText = value; }

  void Show(const std::shared_ptr<BaseExperienceModel>& model) override;
  void Hide() override;
  // Ends the watch of the model's experience.
  void Dispose();
  void Refresh(int value);

  void ShowExperience(std::shared_ptr<BaseExperienceModel> model) override { Show(model); }
  void DisposeExperience() override { Dispose(); }

  // The fill drawn for the last refresh (0..1).
  float Fill() const { return fill; }

protected:
  virtual std::string GetLevelStringTemplate() const { return "Lv {0}"; }
  virtual std::string GetExperienceStringTemplate() const { return "{0}/{1}"; }
  virtual void SetExperienceText();
  virtual void SetLevelsTexts();

  void Update() override;
  void OnDestroy() override;

  // Whether the shown model has a leveling row with this id.
  bool HasRow(int id) const;
  static std::string Fill(const std::string& pattern, int first, int second = 0);

  engine::Ref<engine::Slider> experienceSlider;
  engine::Ref<engine::Image> fillImage;
  engine::Ref<engine::Text> experienceValueText;
  engine::Ref<engine::Text> currentLevelText;
  engine::Ref<engine::Text> nextLevelText;

private:
  bool watching = false;
  int lastExperience = 0;
  float fill = 0.0f;
};

} // namespace Marivel::GUI
