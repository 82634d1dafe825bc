#pragma once

#include "battle/dispatch/IEventView.h"
#include "battle/dispatch/IEventViewPool.h"
#include "battle/rating/IBattleFeedback.h"
#include "battle/services/ICharactersPairView.h"
#include "battle/services/IGameInfoView.h"
#include "battle/services/IQTESlotsView.h"
#include "battle/services/IQTETaskView.h"
#include "battle/services/IQTETutorialPointer.h"
#include "battle/services/IScoreScreenView.h"
#include "battle/services/ITutorialInstructionView.h"
#include "battle/services/ITutorialMixMessageView.h"
#include "battle/stats/BattleStats.h"
#include "battle/stats/BattleStatsInfo.h"
#include "foundation/common/Event.h"
#include "foundation/container/IContainerItem.h"
#include "foundation/tables/EventTypes.h"
#include "foundation/tables/QTEType.h"
#include "foundation/tables/RatingLetters.h"

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Marivel {

class Ability;

// The battle HUD as the battle uses it. The HUD layer implements it and the game scene
// registers it under this type. It is also the rules' marker pool and their feedback port (a
// hit's feedback leaves the rules through IBattleFeedback only). Getters of the HUD's parts answer
// null when the scene has no such part; callers skip what is missing.
class IBattleUIManager : public Common::Container::IContainerItem, public IEventViewPool, public IBattleFeedback {
public:
  ~IBattleUIManager() override = default;
  std::type_index ItemType() const override { return typeid(IBattleUIManager); }

  // Set-up at battle start.
  virtual void Init() = 0;

  // Markers: one pool per event type Tap, Hold, Double, Swipe from the family's templates
  // (GetEventView and PutItemBack come with IEventViewPool).
  virtual void CreatePools(QTEType qteType) = 0;
  // An unpooled, initialised marker of Tap, Hold, Double or Swipe for the family (tutorial
  // demonstrations); null for other types or a family without templates.
  virtual IEventView* SpawnEventView(EventTypes eventType, QTEType qteType, engine::Transform* parent) = 0;
  // The scene object of a marker view, for layers and positions; null when unknown.
  virtual engine::GameObject* EventViewObject(IEventView* view) = 0;

  // Ability effects: a pool of 5 instances per ability name.
  virtual void CreateAbilityEffectsPool(const Ability& ability) = 0;
  virtual engine::GameObject* GetAbilityFX(const std::string& abilityName) = 0;
  virtual void PutAbilityFXBack(const std::string& abilityName, engine::GameObject* item) = 0;
  virtual void ShowAbilityPopup(const Ability& ability) = 0;

  // Canvases and counters.
  virtual void Show(float time) = 0;
  virtual void ShowScoreViews(const std::vector<BattleStatsInfo*>& stats) = 0;
  virtual void ShowScoreProgress(const std::shared_ptr<BattleStats>& stats) = 0;
  virtual void HideScoreProgress() = 0;
  virtual void HideDanceHPView() = 0;

  // Slot rows (Waterfall and Reflect).
  virtual void InitQTESlots() = 0;
  virtual void ShowQTESlots() = 0;
  virtual void HideQTESlots() = 0;
  virtual IQTESlotsView* GetQTESlots() = 0;
  virtual IQTESlotsView* GetTutorialQTESlots() = 0;

  virtual void PlayPostMatchAnimations(RatingLetters letter) = 0;

  // Parts of the HUD.
  virtual IGameInfoView* GameInfoView() = 0;
  virtual IScoreScreenView* ScoreScreenView() = 0;
  virtual IQTETaskView* QTETaskView() = 0;
  virtual ITutorialInstructionView* TutorialInstructionView() = 0;
  virtual ITutorialMixMessageView* TutorialMixMessageView() = 0;
  virtual IQTETutorialPointer* QTETutorialPointer() = 0;
  virtual engine::Transform* EventTutorialEventViewsContainer() = 0;
  virtual engine::GameObject* EventTutorialUICamera() = 0;
  virtual ICharactersPairView* EndSongCharactersPair() = 0;
  virtual engine::GameObject* EndSongObject() = 0;
  virtual engine::GameObject* SuccessEffect() = 0;
  virtual engine::GameObject* FailEffect() = 0;
  virtual engine::GameObject* QteCanvas() = 0;
  virtual engine::GameObject* RegularCanvas() = 0;
  virtual engine::GameObject* GameEndCanvas() = 0;

  virtual bool IsGameFinished() const = 0;
  virtual void SetIsGameFinished(bool finished) = 0;

  // Leaves the battle as the pause menu's quit does: unpause, tear-down, back to the menu scene.
  virtual void OnQuitButtonClicked() = 0;
  Common::Event<> OnRestartButtonClickedEvent;
  Common::Event<> OnQuitButtonClickedEvent;
};

} // namespace Marivel
