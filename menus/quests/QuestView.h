/*
 * Declares a view that ties a quest to its widgets, its live progress record and its reward claim.
 * SetWidgets supplies the widgets and should come before Show, which draws into them and hooks up
 * the claim button. The private state tells apart three situations: a record being polled, a wait
 * for the first record, and a claim awaiting its reply.
 */
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/ui/BaseTargetViewer.h"
#include "hud/rewards/StageInfoRewardView.h"
#include "progression/quests/QuestModel.h"
#include "progression/quests/QuestProgressData.h"

#include <memory>

namespace Marivel {
class ClickPreventerPopup;
}

namespace Marivel::GUI {

// One quest in the quests window: name, description, rewards, progress, and the claim button
// that is live once the quest is done.
class QuestView : public Common::GUI::BaseTargetViewer<std::shared_ptr<QuestModel>> {
public:
  // Plain pointers used only to hand the widgets over; SetWidgets copies them into Refs. Fields
  // may stay null, and the view then leaves out that part.
  struct Widgets {
    engine::Image* questOffIconImage = nullptr;
    engine::Image* questIconImage = nullptr;
    engine::GameObject* getButtonActiveObject = nullptr;
    engine::GameObject* getButtonNonActiveObject = nullptr;
    engine::GameObject* questCompletedBackground = nullptr;
    engine::Text* nameText = nullptr;
    engine::Text* descriptionText = nullptr;
    engine::Button* getRewardButton = nullptr;
    StageInfoRewardView* stageInfoRewardView = nullptr;
    engine::Slider* questProgressSlider = nullptr;
    engine::Text* questProgressText = nullptr;
  };
  void SetWidgets(const Widgets& value);

  // Raised with the quest after the backend accepted its claim.
  engine::Signal<const std::shared_ptr<QuestModel>&> OnGetRewardClickedEvent;

  void Show(const std::shared_ptr<QuestModel>& quest) override;
  void Hide() override;
  // False as long as there is no progress record.
  bool IsDone() const;
  void OnGetRewardClicked();
  engine::Button* GetRewardButton() const { return getRewardButton.Get(); }
  engine::Text* ProgressText() const { return questProgressText.Get(); }
  engine::Slider* ProgressSlider() const { return questProgressSlider.Get(); }

protected:
  void Update() override;
  void OnDestroy() override;

private:
  void RefreshProgressData();
  void RefreshView();
  void StopWaitingForProgress();
  void CloseBlocker();

  engine::Ref<engine::Image> questOffIconImage;
  engine::Ref<engine::Image> questIconImage;
  engine::Ref<engine::GameObject> getButtonActiveObject;
  engine::Ref<engine::GameObject> getButtonNonActiveObject;
  engine::Ref<engine::GameObject> questCompletedBackground;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> descriptionText;
  engine::Ref<engine::Button> getRewardButton;
  engine::Ref<StageInfoRewardView> stageInfoRewardView;
  engine::Ref<engine::Slider> questProgressSlider;
  engine::Ref<engine::Text> questProgressText;

  engine::Ref<ClickPreventerPopup> clickPreventerPopup;
  // Null until a record for the quest is found; drawing then falls back to 0 reports and the
  // quest's own goal.
  std::shared_ptr<QuestProgressData> questProgress;
  // The report count last taken over from the record; Show sets it back to -1.
  int watchedReports = -1;
  // Listener id for new progress records, with 0 meaning that the view is not waiting.
  int newProgressListener = 0;
  // True from sending a claim until its reply, which blocks a second claim.
  bool claiming = false;
};

} // namespace Marivel::GUI
