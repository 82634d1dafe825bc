#pragma once

#include "battle/manager/BattleDialogs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundation/common/Event.h"
#include "foundation/dialogs/BaseDialogData.h"
#include "menus/rewards/CardRewardView.h"

#include <vector>

namespace Marivel {

// The level's rewards as a row of face-down cards that slide in and turn over one after another;
// the Next button fades in when the last card starts turning (OnAnimationsFinishedEvent then), and
// its press closes the popup. Opened by DialogManager::OpenPostMatchRewardsPopup(cards).
class PostMatchRewardsPopup : public BaseDialogData<std::vector<CardRewardData>> {
public:
  static void BuildTemplate(engine::GameObject& root);
  // Registers the template under "Dialogs/PostMatchRewardsPopup". Idempotent.
  static void RegisterTemplate();

  Common::Event<> OnAnimationsFinishedEvent;

  float moveCardAnimationDuration = 0.7f;
  float openCardAnimationDuration = 1.0f;
  float cardAnimationDelay = 0.3f;
  float canvasFadeDuration = 0.3f;

  // When the Next button starts fading in, after initialisation, for n cards.
  float NextButtonFadeDelay(int cards) const {
    return moveCardAnimationDuration + cardAnimationDelay * static_cast<float>(cards - 1);
  }
  engine::Button* NextButton() const { return nextButton.Get(); }
  const std::vector<engine::Ref<CardRewardView>>& Cards() const { return cards; }

protected:
  void OnInitialize() override;
  void OnDestroy() override;

private:
  engine::Routine SlideIn();

  engine::Ref<engine::Button> nextButton;
  engine::Ref<engine::CanvasGroup> contentGroup;
  engine::Ref<engine::CanvasGroup> nextButtonGroup;
  engine::Ref<engine::RectTransform> row;
  std::vector<engine::Ref<CardRewardView>> cards;
  engine::RoutineHandle slideRoutine;
};

} // namespace Marivel
