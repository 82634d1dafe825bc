#pragma once

#include "battle/abilities/AbilityFX.h"
#include "battle/services/IBattleUIManager.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Connection.h"
#include "engine/core/LifeToken.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundation/application/LiveSettings.h"
#include "foundation/pool/IPool.h"
#include "foundation/tables/GameMode.h"
#include "foundation/ui/ViewSpawner.h"
#include "foundation/ui/ViewersController.h"
#include "hud/battle/IScoreProgressView.h"
#include "hud/battle/IScoreRowView.h"
#include "hud/battle/ISinglePlayerScoreView.h"
#include "hud/battle/ISlotRowView.h"
#include "hud/battle/SceneRef.h"
#include "hud/markers/BaseEventView.h"
#include "hud/result/PostMatchAnimationHandler.h"
#include "hud/widgets/AbilityPopup.h"
#include "hud/widgets/BreakAnnouncementView.h"
#include "hud/widgets/DanceHPView.h"
#include "hud/widgets/GameInfoView.h"
#include "foundation/popups/CountDownPopup.h"
#include "hud/pause/PauseMenuPopup.h"
#include "platform/rx/IDisposable.h"
#include "progression/levels/GameLevel.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Marivel::GUI {

// The root of the battle HUD and the one place through which the battle reaches the battle
// screen: the marker and ability-effect pools, the slot row of the level's family, the HUD views
// with thin show and hide operations, and the geometry markers are placed in. It lives on the
// HUD's scene object; the registry only borrows it (Register), and it leaves the registry when
// its object is destroyed.
//
// Parts that later work fills in (slot rows, score widgets, result screen, post-match animations,
// the event tutorial's views, the pause menu) are interfaces set by the scene; while one is
// missing its getter answers null and its operations do nothing, so a battle still ends.
class BattleUIManager : public engine::Component, public IBattleUIManager {
public:
  static constexpr int EVENT_VIEWS_PRE_CREATED = 10;
  static constexpr int ABILITY_EFFECTS_PRE_CREATED = 5;

  using EventViewPool = Common::Pool::IPool<QTEMarkers::BaseEventView>;
  using AbilityFXPool = Common::Pool::IPool<AbilityFX>;

  // Registers this component under IBattleUIManager, replacing an earlier HUD.
  void Register();

  // IContainerItem: destroys the HUD's object.
  void Dispose() override;

  void Init() override;

  void CreatePools(QTEType qteType) override;
  IEventView* GetEventView(EventTypes eventType) override;
  void PutItemBack(EventTypes eventType, IEventView* view) override;
  IEventView* SpawnEventView(EventTypes eventType, QTEType qteType, engine::Transform* parent) override;
  // The unpooled form the event tutorial uses.
  static QTEMarkers::BaseEventView* SpawnEventViewStatic(EventTypes eventType, QTEType qteType,
                                                         engine::Transform* parent);
  engine::GameObject* EventViewObject(IEventView* view) override;

  void CreateAbilityEffectsPool(const Ability& ability) override;
  engine::GameObject* GetAbilityFX(const std::string& abilityName) override;
  void PutAbilityFXBack(const std::string& abilityName, engine::GameObject* item) override;
  void ShowAbilityPopup(const Ability& ability) override;

  void Show(float time) override;
  void Hide(float time);
  void ShowScoreView(BattleStatsInfo& stat) override;
  void ShowScoreViews(const std::vector<BattleStatsInfo*>& stats) override;
  void ShowScoreProgress(const std::shared_ptr<BattleStats>& stats) override;
  void HideScoreProgress() override;
  void ShowDanceHPView(BattleStatsInfo& stat) override;
  void HideDanceHPView() override;
  void ShowBreakAnnouncement(int count) override;

  void InitQTESlots() override;
  void ShowQTESlots() override;
  void HideQTESlots() override;
  IQTESlotsView* GetQTESlots() override { return SlotsOf(LevelQTEType(), SlotCopy::Battle); }
  IQTESlotsView* GetTutorialQTESlots() override;
  // While the event tutorial demonstrates a marker, markers travel to the tutorial copy of the row.
  void SetDemonstrating(bool value) { demonstrating = value; }
  void UpdateQTESlots(int comboLevel) override;
  engine::Vector3 GetStartingSlotPosition(int index) const;
  engine::Vector3 GetTargetSlotPosition(int index) const;
  // The current row's slot height (the markers' slot size); 0 without a row or a row not laid
  // out yet, so callers that divide by it must treat 0 as "no slot".
  float GetSlotWidth() const;
  float GetMarkerFieldEdge(int direction) const;

  void PlayPostMatchAnimations(RatingLetters letter) override;
  void PlayPostMatchAnimations(int place0);

  // Geometry of the QTE canvas.
  engine::Vector2 ScreenSize() const;
  engine::Vector2 CanvasScale() const;
  engine::Vector2 ScaledScreenSize() const;
  float GetScreenBottomEdgeY() const { return screenBottomEdgeY; }

  // Parts of the HUD.
  IGameInfoView* GameInfoView() override { return gameInfoView.Get(); }
  IScoreScreenView* ScoreScreenView() override { return scoreScreenView.Get(); }
  IQTETaskView* QTETaskView() override { return qteTaskView.Get(); }
  ITutorialInstructionView* TutorialInstructionView() override { return tutorialInstructionView.Get(); }
  ITutorialMixMessageView* TutorialMixMessageView() override { return tutorialMixMessageView.Get(); }
  IQTETutorialPointer* QTETutorialPointer() override { return qteTutorialPointer.Get(); }
  engine::Transform* EventTutorialEventViewsContainer() override { return eventTutorialEventViewsContainer.Get(); }
  engine::GameObject* EventTutorialUICamera() override;
  ICharactersPairView* EndSongCharactersPair() override { return endSongCharactersPair.Get(); }
  engine::GameObject* EndSongObject() override { return endSongObject.Get(); }
  engine::GameObject* SuccessEffect() override { return successReactionEffect.Get(); }
  engine::GameObject* FailEffect() override { return failReactionEffect.Get(); }
  engine::GameObject* QteCanvas() override { return qteCanvas ? qteCanvas->gameObject() : nullptr; }
  engine::GameObject* RegularCanvas() override { return regularCanvas.Get(); }
  engine::GameObject* GameEndCanvas() override { return gameEndCanvas.Get(); }
  engine::RectTransform* ReactionTextTransform() const { return reactionTextTransform.Get(); }
  QTEType QTETypeMode() const { return qteTypeMode; }
  GameMode CurrentGameMode() const { return gameMode; }
  // The player's marker appearance choices read at set-up; null before Init.
  const Marivel::LiveSettings* LiveSettings() const { return liveSettings; }

  bool IsGameFinished() const override { return isGameFinished; }
  void SetIsGameFinished(bool finished) override { isGameFinished = finished; }

  // Leaving the battle: quit (the pause menu's exit and giving up), main menu and back.
  void OnQuitButtonClicked() override;
  void OnMainMenuButtonClicked();
  void OnBackButtonClicked();
  // Pausing: the pause menu over a frozen battle; ignored while a menu is open.
  void OnPauseButtonClicked();
  // Resume: a 3 s countdown on real time, then the battle runs again.
  void OnUnpauseButtonClicked();
  // Restart: the same level is installed again.
  void OnRestartButtonClicked();
  // The result screen's next story level: energy check, the backend's start, then the level.
  void OnNextLevelButtonClicked(std::shared_ptr<const GameLevel> nextStage);
  // No code calls it; a control of a scene may.
  static void LoadMainMenu();
  // The open pause menu; null when none is open.
  PauseMenuPopup* PauseMenu() const { return pauseMenuPopup.Get(); }
  static constexpr int RESUME_COUNTDOWN_SECONDS = 3;

  // Scene references, set by the HUD's builder (or a test) before Init.
  struct SceneParts {
    engine::GameObject* eventViewsPoolContainer = nullptr;
    engine::GameObject* eventAbilityVisualEffectsPoolContainer = nullptr;
    engine::Transform* eventTutorialEventViewsContainer = nullptr;
    engine::Camera* eventTutorialUICamera = nullptr;
    engine::Button* pauseButton = nullptr;
    std::vector<engine::Button*> mainMenuButtons;
    std::vector<engine::Button*> backButtons;
    // Buttons that dance the same level again (the result screen's retry).
    std::vector<engine::Button*> restartButtons;
    engine::CanvasGroup* regularUICanvas = nullptr;
    engine::GameObject* endSongObject = nullptr;
    engine::GameObject* regularCanvas = nullptr;
    engine::GameObject* gameEndCanvas = nullptr;
    engine::RectTransform* qteCanvas = nullptr;
    std::vector<engine::Canvas*> defaultUICameraCanvases;
    engine::RectTransform* singlePlayerComboPlacement = nullptr;
    engine::RectTransform* multiplayerComboPlacement = nullptr;
    engine::RectTransform* eventComboRect = nullptr;
    engine::RectTransform* reactionTextTransform = nullptr;
    engine::GameObject* successReactionEffect = nullptr;
    engine::GameObject* failReactionEffect = nullptr;
    Common::GUI::ViewSpawner* scoreViewsSpawner = nullptr;
    Common::GUI::ViewersController* viewersController = nullptr;
    Marivel::GUI::GameInfoView* gameInfoView = nullptr;
    Marivel::GUI::DanceHPView* danceHPView = nullptr;
    Marivel::GUI::BreakAnnouncementView* breakAnnouncementView = nullptr;
    Marivel::GUI::AbilityPopup* abilityPopup = nullptr;
    ISinglePlayerScoreView* singlePlayerScoreView = nullptr;
    IScoreProgressView* scoreProgressView = nullptr;
    PostMatchAnimationHandler* postMatchAnimationHandler = nullptr;
    ISlotRowView* lineQTESlotsView = nullptr;
    ISlotRowView* tutorialLineQTESlotsView = nullptr;
    ISlotRowView* reflectQTESlotsView = nullptr;
    ISlotRowView* tutorialReflectQTESlotsView = nullptr;
    IScoreScreenView* scoreScreenView = nullptr;
    IQTETaskView* qteTaskView = nullptr;
    ITutorialInstructionView* tutorialInstructionView = nullptr;
    ITutorialMixMessageView* tutorialMixMessageView = nullptr;
    IQTETutorialPointer* qteTutorialPointer = nullptr;
    ICharactersPairView* endSongCharactersPair = nullptr;
  };
  void SetSceneParts(const SceneParts& parts);

  // The multiplayer rows in display order.
  std::vector<IScoreRowView*> ScoreViews() const;

protected:
  void OnDestroy() override;

private:
  enum class SlotCopy { Battle, Tutorial };

  QTEType LevelQTEType() const;
  ISlotRowView* SlotsOf(QTEType type, SlotCopy copy) const;
  ISlotRowView* MarkerRow() const;
  void PlaceComboCounter();
  void EndBattle();
  static void DeinstallBattle();
  static void LoadPreviousScene();
  static void CompleteLevelTutorials();
  // The application lost focus or went to the background.
  void OnApplicationPausedOrUnfocused();
  void LoadNextLevel(const GameLevel& nextStage);
  void SubscribeApplicationEvents();
  void SubscribeNextLevelButton();

  std::map<EventTypes, std::unique_ptr<EventViewPool>> pools;
  std::map<std::string, std::unique_ptr<AbilityFXPool>> abilityFXpools;
  std::vector<SceneRef<IScoreRowView>> scoreViews;
  SceneRef<ISlotRowView> qteSlotsView;
  QTEType qteTypeMode = QTEType::Bubble;
  GameMode gameMode = GameMode::None;
  bool isMultiplayer = false;
  const Marivel::LiveSettings* liveSettings = nullptr;
  float screenBottomEdgeY = 0.0f;
  bool isGameFinished = false;
  engine::Ref<PauseMenuPopup> pauseMenuPopup;
  engine::Ref<CountDownPopup> resumeCountdown;
  std::vector<platform::rx::DisposablePtr> applicationSubscriptions;
  engine::Connection nextLevelClicked;
  // Backend answers hold this weakly: one that arrives after the HUD is gone does nothing.
  engine::LifeToken life;

  engine::Ref<engine::GameObject> eventViewsPoolContainer;
  engine::Ref<engine::GameObject> eventAbilityVisualEffectsPoolContainer;
  engine::Ref<engine::Transform> eventTutorialEventViewsContainer;
  engine::Ref<engine::Camera> eventTutorialUICamera;
  engine::Ref<engine::Button> pauseButton;
  std::vector<engine::Ref<engine::Button>> mainMenuButtons;
  std::vector<engine::Ref<engine::Button>> backButtons;
  std::vector<engine::Ref<engine::Button>> restartButtons;
  engine::Ref<engine::CanvasGroup> regularUICanvas;
  engine::Ref<engine::GameObject> endSongObject;
  engine::Ref<engine::GameObject> regularCanvas;
  engine::Ref<engine::GameObject> gameEndCanvas;
  engine::Ref<engine::RectTransform> qteCanvas;
  std::vector<engine::Ref<engine::Canvas>> defaultUICameraCanvases;
  engine::Ref<engine::RectTransform> singlePlayerComboPlacement;
  engine::Ref<engine::RectTransform> multiplayerComboPlacement;
  engine::Ref<engine::RectTransform> eventComboRect;
  engine::Ref<engine::RectTransform> reactionTextTransform;
  engine::Ref<engine::GameObject> successReactionEffect;
  engine::Ref<engine::GameObject> failReactionEffect;
  engine::Ref<Common::GUI::ViewSpawner> scoreViewsSpawner;
  engine::Ref<Common::GUI::ViewersController> viewersController;
  engine::Ref<Marivel::GUI::GameInfoView> gameInfoView;
  engine::Ref<Marivel::GUI::DanceHPView> danceHPView;
  engine::Ref<Marivel::GUI::BreakAnnouncementView> breakAnnouncementView;
  engine::Ref<Marivel::GUI::AbilityPopup> abilityPopup;
  SceneRef<ISinglePlayerScoreView> singlePlayerScoreView;
  SceneRef<IScoreProgressView> scoreProgressView;
  engine::Ref<PostMatchAnimationHandler> postMatchAnimationHandler;
  SceneRef<ISlotRowView> lineQTESlotsView;
  SceneRef<ISlotRowView> tutorialLineQTESlotsView;
  SceneRef<ISlotRowView> reflectQTESlotsView;
  bool demonstrating = false;
  SceneRef<ISlotRowView> tutorialReflectQTESlotsView;
  SceneRef<IScoreScreenView> scoreScreenView;
  SceneRef<IQTETaskView> qteTaskView;
  SceneRef<ITutorialInstructionView> tutorialInstructionView;
  SceneRef<ITutorialMixMessageView> tutorialMixMessageView;
  SceneRef<IQTETutorialPointer> qteTutorialPointer;
  SceneRef<ICharactersPairView> endSongCharactersPair;
};

} // namespace Marivel::GUI
