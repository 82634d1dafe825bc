/*
 * Runs the battle screen: Init wires cameras, buttons and application events onto the parts
 * SetSceneParts stored, and the battle then reaches markers, slot rows, scores and effects through
 * this object. Calls back to the battle go through BattlePorts, looked up again at the time of
 * use, so the HUD copes with a battle that is absent. SetSceneParts has to come before Init, and
 * InitQTESlots before the battle's slot row is shown, coloured or measured. The ways out of a
 * battle share one order: unpause, tear the battle down, then load the next scene.
 */
#include "hud/battle/BattleUIManager.h"

#include "battle/abilities/Ability.h"
#include "battle/services/BattlePorts.h"
#include "engine/core/Debug.h"
#include "engine/core/Invoke.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/application/services/ScenesLoader.h"
#include "foundation/common/EnumNames.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "foundation/application/ISceneLoadingView.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/popups/ClickPreventerPopup.h"
#include "foundation/popups/CountDownPopup.h"
#include "platform/rx/ApplicationEvents.h"
#include "progression/account/PlayerAccount.h"
#include "battle/tutorial/TutorialLevelsDatabase.h"
#include "foundation/events/EventHolder.h"
#include "foundation/pool/PoolHelper.h"
#include "foundation/sound/SoundsPlayerEvents.h"
#include "foundation/tables/EventMarkersTable.h"
#include "foundation/tables/QTETypeRecord.h"
#include "foundation/tables/TDB.h"
#include "hud/battle/HudMarkerCanvas.h"
#include "hud/tutorial/TutorialManager.h"
#include "hud/widgets/WidgetTweens.h"
#include "platform/tween/Tweens.h"
#include "progression/chapters/LevelsDatabase.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Marivel::GUI {
namespace {

namespace tw = platform::tween;
using Common::Container::ContainerManager;
using Data::TableDatabase::Records::QTETypeRecord;
using QTEMarkers::BaseEventView;

// The types CreatePools makes pools for. A type added here also needs a case in TemplateOf, which
// otherwise answers an empty name, and the pool is then skipped without a message.
constexpr EventTypes POOLED_TYPES[] = {EventTypes::Tap, EventTypes::Hold, EventTypes::Double, EventTypes::Swipe};

// Null when no application manager is registered, so callers test it before they read settings,
// mode or level.
std::shared_ptr<Application::ApplicationManager> App() {
  return ContainerManager::Find<Application::ApplicationManager>();
}

// The running battle as the game composition linked it; null without a battle.
std::shared_ptr<IRunningBattle> RunningBattle() { return BattlePorts::Get().RunningBattle; }

// Does nothing without a running battle. The battle is looked up at the moment of the call, so a
// callback kept for later reaches the one running then.
void UnpauseBattle() {
  if (const auto battle = RunningBattle()) {
    engine::SafeInvoke("BattleUIManager unpause", [&battle] { battle->Unpause(); });
  }
}

// Searches the table row by row and answers the first record of the family. Null means either that
// the table is absent or that no row matches; callers treat both alike.
std::shared_ptr<const QTETypeRecord> RecordOf(QTEType qteType) {
  auto table = Quorin::TableDatabase::Core::TDB::RuntimeInstance().GetTable<QTETypeRecord>();
  if (table == nullptr) {
    return nullptr;
  }
  for (const auto& record : table->Records()) {
    if (record != nullptr && record->QTEType() == qteType) {
      return record;
    }
  }
  return nullptr;
}

// The template of one of the four pooled types; empty for any other type.
std::string TemplateOf(const QTETypeRecord& record, EventTypes eventType) {
  switch (eventType) {
  case EventTypes::Tap: return record.TapEventViewTemplate();
  case EventTypes::Hold: return record.HoldEventViewTemplate();
  case EventTypes::Double: return record.DoubleEventViewTemplate();
  case EventTypes::Swipe: return record.SwipeEventViewTemplate();
  default: return {};
  }
}

// Replaces the list instead of adding to it, so setting the parts twice does not double the
// entries. Null items are kept, and the readers of these lists test each entry.
template <typename T, typename S>
void Assign(std::vector<engine::Ref<T>>& target, const std::vector<S*>& source) {
  target.clear();
  for (S* item : source) {
    target.emplace_back(item);
  }
}

void StopSound(const char* name) {
  Common::EventsSystem::EventHolder<SoundsPlayerEvents>::Dispatcher().Broadcast(SoundsPlayerEvents::SoundEffectStop,
                                                                                std::string(name));
}

} // namespace

// Only stores the parts; nothing is wired until Init reads them. Buttons and canvases may be null,
// since Init skips those.
void BattleUIManager::SetSceneParts(const SceneParts& parts) {
  eventViewsPoolContainer = parts.eventViewsPoolContainer;
  eventAbilityVisualEffectsPoolContainer = parts.eventAbilityVisualEffectsPoolContainer;
  eventTutorialEventViewsContainer = parts.eventTutorialEventViewsContainer;
  eventTutorialUICamera = parts.eventTutorialUICamera;
  pauseButton = parts.pauseButton;
  Assign(mainMenuButtons, parts.mainMenuButtons);
  Assign(backButtons, parts.backButtons);
  Assign(restartButtons, parts.restartButtons);
  regularUICanvas = parts.regularUICanvas;
  endSongObject = parts.endSongObject;
  regularCanvas = parts.regularCanvas;
  gameEndCanvas = parts.gameEndCanvas;
  qteCanvas = parts.qteCanvas;
  Assign(defaultUICameraCanvases, parts.defaultUICameraCanvases);
  singlePlayerComboPlacement = parts.singlePlayerComboPlacement;
  multiplayerComboPlacement = parts.multiplayerComboPlacement;
  eventComboRect = parts.eventComboRect;
  reactionTextTransform = parts.reactionTextTransform;
  successReactionEffect = parts.successReactionEffect;
  failReactionEffect = parts.failReactionEffect;
  scoreViewsSpawner = parts.scoreViewsSpawner;
  viewersController = parts.viewersController;
  gameInfoView = parts.gameInfoView;
  danceHPView = parts.danceHPView;
  breakAnnouncementView = parts.breakAnnouncementView;
  abilityPopup = parts.abilityPopup;
  singlePlayerScoreView.Set(parts.singlePlayerScoreView);
  scoreProgressView.Set(parts.scoreProgressView);
  postMatchAnimationHandler = parts.postMatchAnimationHandler;
  lineQTESlotsView.Set(parts.lineQTESlotsView);
  tutorialLineQTESlotsView.Set(parts.tutorialLineQTESlotsView);
  reflectQTESlotsView.Set(parts.reflectQTESlotsView);
  tutorialReflectQTESlotsView.Set(parts.tutorialReflectQTESlotsView);
  scoreScreenView.Set(parts.scoreScreenView);
  qteTaskView.Set(parts.qteTaskView);
  tutorialInstructionView.Set(parts.tutorialInstructionView);
  tutorialMixMessageView.Set(parts.tutorialMixMessageView);
  qteTutorialPointer.Set(parts.qteTutorialPointer);
  endSongCharactersPair.Set(parts.endSongCharactersPair);
}

void BattleUIManager::Register() {
  // The HUD lives on its scene object; the registry only borrows it (see OnDestroy).
  std::shared_ptr<IBattleUIManager> borrowed(static_cast<IBattleUIManager*>(this), [](IBattleUIManager*) {});
  ContainerManager::AddOrReplace<IBattleUIManager>(borrowed);
}

// Destroys the whole HUD object, not just this component. The registry entry, subscriptions and
// pools are released in OnDestroy.
void BattleUIManager::Dispose() { engine::Object::Destroy(gameObject()); }

void BattleUIManager::OnDestroy() {
  // Register replaces whatever entry was there, so a newer HUD may already own it. Comparing the
  // pointers keeps this one from unregistering its successor.
  if (ContainerManager::Find<IBattleUIManager>().get() == static_cast<IBattleUIManager*>(this)) {
    ContainerManager::Remove<IBattleUIManager>();
  }
  for (auto& subscription : applicationSubscriptions) {
    subscription->Dispose();
  }
  applicationSubscriptions.clear();
  nextLevelClicked.Disconnect();
  // The same rule for the marker canvas: it is removed only when it was made for this HUD, so a
  // canvas registered by another HUD stays.
  if (const auto canvas =
          std::dynamic_pointer_cast<HudMarkerCanvas>(ContainerManager::Find<QTEMarkers::IMarkerCanvas>());
      canvas != nullptr && canvas->Serves(*this)) {
    ContainerManager::Remove<QTEMarkers::IMarkerCanvas>();
  }
  pools.clear();
  abilityFXpools.clear();
  // Destroyed without the tear-down: the battle must not outlive its screen.
  if (const auto battle = RunningBattle()) {
    engine::SafeInvoke("BattleUIManager battle disposal", [&battle] { battle->DisposeBattleManager(); });
  }
}

// Call it once per HUD, after SetSceneParts: click listeners are added, not replaced. Without an
// application manager the wiring still happens, with no UI camera, mode None and no live settings,
// and UpdateQTESlots then returns early.
void BattleUIManager::Init() {
  const auto app = App();
  if (app == nullptr) {
    engine::Debug::LogError("BattleUIManager: no application state; the HUD starts with default settings", this);
  }
  engine::Camera* uiCamera = app != nullptr ? app->UICamera() : nullptr;
  for (const auto& canvas : defaultUICameraCanvases) {
    if (engine::Canvas* target = canvas.Get()) {
      target->SetWorldCamera(uiCamera);
    }
  }
  // World height of the screen's lower edge, taken from the pixel at (0, 0); 0 stands in when
  // there is no UI camera.
  screenBottomEdgeY = uiCamera != nullptr ? uiCamera->ScreenToWorldPoint({0.0f, 0.0f, 0.0f}).y : 0.0f;

  // Each button reaches the HUD only while it lives.
  engine::Ref<BattleUIManager> self(this);
  // Takes the handler as a member pointer, so one lambda serves the pause, menu, back and restart
  // buttons alike. Null buttons are skipped.
  auto wire = [self](engine::Button* button, void (BattleUIManager::*handler)()) {
    if (button != nullptr) {
      button->OnClick().AddListener([self, handler] {
        if (BattleUIManager* hud = self.Get()) {
          (hud->*handler)();
        }
      });
    }
  };
  wire(pauseButton.Get(), &BattleUIManager::OnPauseButtonClicked);
  for (const auto& entry : mainMenuButtons) {
    wire(entry.Get(), &BattleUIManager::OnMainMenuButtonClicked);
  }
  for (const auto& entry : backButtons) {
    wire(entry.Get(), &BattleUIManager::OnBackButtonClicked);
  }
  for (const auto& entry : restartButtons) {
    wire(entry.Get(), &BattleUIManager::OnRestartButtonClicked);
  }

  // The mode has to be known before PlaceComboCounter runs further down, because isMultiplayer
  // chooses which placement the combo counter copies.
  gameMode = app != nullptr ? app->CurrentGameMode : GameMode::None;
  isMultiplayer = gameMode == GameMode::Multiplayer;
  if (engine::Button* button = pauseButton.Get()) {
    // A multiplayer battle gets no pause button; OnApplicationPausedOrUnfocused leaves that mode
    // alone as well.
    button->gameObject()->SetActive(!isMultiplayer);
  }
  if (AbilityPopup* popup = abilityPopup.Get()) {
    popup->Hide();
  }
  // Points into the application manager's settings instead of copying them, so later changes there
  // are seen here, and the pointer is good only as long as those settings exist.
  liveSettings = app != nullptr ? &app->GetApplicationSettings().LiveSettings : nullptr;
  // The markers and their rating words read the QTE canvas and the reaction anchor of this HUD.
  ContainerManager::AddOrReplace<QTEMarkers::IMarkerCanvas>(std::make_shared<HudMarkerCanvas>(*this));
  PlaceComboCounter();
  if (engine::Camera* camera = eventTutorialUICamera.Get()) {
    camera->gameObject()->SetActive(false);
  }

  gameMode = app != nullptr ? app->CurrentGameMode : GameMode::None;
  if (app != nullptr) {
    // Tutorial levels come with the event tutorial; their family is found by the composition's lookup.
    const auto level = app->IsTutorialMode ? nullptr : LevelsDatabase::GetLevelById(app->StageId);
    // The level's own family comes first. The application's value is used in tutorial mode and for
    // a stage id the database does not know. LevelQTEType falls back on this result when no battle
    // can answer.
    qteTypeMode = level != nullptr ? level->QTEType : app->GetQTEType();
  }
  // The combo counter and the dance progress are reached through the displayer of this HUD.
  if (Common::GUI::ViewersController* controller = viewersController.Get()) {
    controller->Init();
  }
  SubscribeNextLevelButton();
  SubscribeApplicationEvents();
}

void BattleUIManager::SubscribeNextLevelButton() {
  IScoreScreenView* screen = scoreScreenView.Get();
  // An existing connection is kept, so calling this again cannot make one click start the next
  // level twice.
  if (screen == nullptr || nextLevelClicked.Connected()) {
    return;
  }
  engine::Ref<BattleUIManager> self(this);
  nextLevelClicked = screen->OnNextLevelButtonClickedEvent.Connect([self](std::shared_ptr<const GameLevel> next) {
    if (BattleUIManager* hud = self.Get()) {
      hud->OnNextLevelButtonClicked(std::move(next));
    }
  });
}

// Drops the earlier subscriptions before making new ones, so a repeated call does not leave two
// handlers for one event.
void BattleUIManager::SubscribeApplicationEvents() {
  for (auto& subscription : applicationSubscriptions) {
    subscription->Dispose();
  }
  applicationSubscriptions.clear();
  engine::Ref<BattleUIManager> self(this);
  // Leaving the game can raise both the focus and the pause event. The second one does no harm:
  // OnPauseButtonClicked returns when it finds the pause menu already open.
  applicationSubscriptions.push_back(platform::rx::ApplicationEvents::OnApplicationFocus([self](bool focused) {
    BattleUIManager* hud = self.Get();
    if (hud != nullptr && !focused) {
      hud->OnApplicationPausedOrUnfocused();
    }
  }));
  applicationSubscriptions.push_back(platform::rx::ApplicationEvents::OnApplicationPause([self](bool paused) {
    BattleUIManager* hud = self.Get();
    if (hud != nullptr && paused) {
      hud->OnApplicationPausedOrUnfocused();
    }
  }));
}

// Makes the combo counter take the exact place of a layout rectangle prepared in the scene, one
// for single player and one for multiplayer. Without either rectangle the counter stays where it
// is.
void BattleUIManager::PlaceComboCounter() {
  engine::RectTransform* placement = (isMultiplayer ? multiplayerComboPlacement : singlePlayerComboPlacement).Get();
  engine::RectTransform* combo = eventComboRect.Get();
  if (placement == nullptr || combo == nullptr) {
    return;
  }
  // The parent comes first because anchors, anchored position and size are all relative to it; the
  // values copied below would mean something else under the old parent.
  combo->gameObject()->SetParent(placement->gameObject()->Parent(), engine::WorldPositionStays::No);
  combo->SetAnchors(placement->AnchorMin(), placement->AnchorMax());
  combo->SetPivot(placement->Pivot());
  combo->SetAnchoredPosition(placement->AnchoredPosition());
  combo->SetSizeDelta(placement->SizeDelta());
  combo->SetLocalScale(placement->LocalScale());
}

// ---- Marker pools -------------------------------------------------------------------------

void BattleUIManager::CreatePools(QTEType qteType) {
  const auto record = RecordOf(qteType);
  if (record == nullptr) {
    engine::Debug::LogError("BattleUIManager: no marker templates for the family " + Common::EnumName(qteType), this);
    return;
  }
  // The old pools go only after the family's record was found, so a call with an unknown family
  // leaves the earlier pools usable.
  pools.clear();
  for (EventTypes type : POOLED_TYPES) {
    const std::string name = TemplateOf(*record, type);
    // A family may lack a template for a type. That type then has no pool, and GetEventView
    // answers null for it.
    if (name.empty()) {
      continue;
    }
    pools[type] = Common::Pool::PoolHelper::CreatePool<BaseEventView>(name, eventViewsPoolContainer.Get(),
                                                                      EVENT_VIEWS_PRE_CREATED);
  }
}

// Null when CreatePools made no pool for the type, so the caller has to be ready for a marker that
// does not come.
IEventView* BattleUIManager::GetEventView(EventTypes eventType) {
  const auto found = pools.find(eventType);
  return found != pools.end() ? found->second->GetItem() : nullptr;
}

// The pool is chosen by eventType alone, so a view has to come back under the type it was taken
// with. Types without a pool are ignored.
void BattleUIManager::PutItemBack(EventTypes eventType, IEventView* view) {
  const auto found = pools.find(eventType);
  if (found == pools.end()) {
    return;
  }
  auto* marker = dynamic_cast<BaseEventView*>(view);
  if (marker == nullptr) {
    engine::Debug::LogWarning("BattleUIManager: a marker view that is not from a pool was not put back", this);
    return;
  }
  found->second->PutBack(marker);
}

IEventView* BattleUIManager::SpawnEventView(EventTypes eventType, QTEType qteType, engine::Transform* parent) {
  return SpawnEventViewStatic(eventType, qteType, parent);
}

// Builds one marker straight from the family's template without touching the pools, so it also
// works before CreatePools. Null comes back when the family, the type's template name, the
// template itself or its marker view is missing.
BaseEventView* BattleUIManager::SpawnEventViewStatic(EventTypes eventType, QTEType qteType, engine::Transform* parent) {
  const auto record = RecordOf(qteType);
  if (record == nullptr) {
    return nullptr;
  }
  const std::string name = TemplateOf(*record, eventType);
  if (name.empty()) {
    return nullptr;
  }
  engine::GameObject* copy =
      engine::TemplateRegistry::Instantiate(name, parent != nullptr ? parent->gameObject() : nullptr);
  if (copy == nullptr) {
    return nullptr;
  }
  auto* view = copy->GetComponent<BaseEventView>();
  if (view == nullptr) {
    engine::Debug::LogError("BattleUIManager: template " + name + " has no marker view");
    // The copy already hangs under the parent at this point, so it is destroyed rather than left
    // in the scene without a marker view.
    engine::Object::Destroy(copy);
    return nullptr;
  }
  // The view is initialised before the caller gets it, so the caller need not call Init itself.
  engine::SafeInvoke("marker view Init", [view] { view->Init(); });
  return view;
}

// The cast crosses from the marker interface to the engine component behind it. A null view, or
// one that is no component, gives null.
engine::GameObject* BattleUIManager::EventViewObject(IEventView* view) {
  auto* component = dynamic_cast<engine::Component*>(view);
  return component != nullptr ? component->gameObject() : nullptr;
}

// ---- Ability effects -----------------------------------------------------------------------

void BattleUIManager::CreateAbilityEffectsPool(const Ability& ability) {
  // Pools are kept by ability name. The first ability with a name decides the effect, and a later
  // call with the same name changes nothing.
  const std::string name = ability.Name();
  if (abilityFXpools.contains(name)) {
    return;
  }
  // No pool is stored for an ability without an effect, so GetAbilityFX answers null for it later
  // and PutAbilityFXBack ignores it.
  if (ability.GetEffect().empty()) {
    engine::Debug::LogWarning("BattleUIManager: the ability " + name + " has no effect to pool", this);
    return;
  }
  abilityFXpools[name] = Common::Pool::PoolHelper::CreatePool<AbilityFX>(
      ability.GetEffect(), eventAbilityVisualEffectsPoolContainer.Get(), ABILITY_EFFECTS_PRE_CREATED);
}

engine::GameObject* BattleUIManager::GetAbilityFX(const std::string& abilityName) {
  const auto found = abilityFXpools.find(abilityName);
  if (found == abilityFXpools.end()) {
    return nullptr;
  }
  AbilityFX* effect = found->second->GetItem();
  // Callers get the plain object; PutAbilityFXBack finds the AbilityFX on it again. The same
  // ability name has to be used for taking and returning, since it picks the pool.
  return effect != nullptr ? effect->gameObject() : nullptr;
}

void BattleUIManager::PutAbilityFXBack(const std::string& abilityName, engine::GameObject* item) {
  const auto found = abilityFXpools.find(abilityName);
  if (found == abilityFXpools.end() || item == nullptr) {
    return;
  }
  // An object without an AbilityFX is left as it is: neither pooled nor destroyed.
  if (auto* effect = item->GetComponent<AbilityFX>()) {
    found->second->PutBack(effect);
  }
}

void BattleUIManager::ShowAbilityPopup(const Ability& ability) {
  if (AbilityPopup* popup = abilityPopup.Get()) {
    popup->Show(&ability);
  }
}

// ---- HUD views -----------------------------------------------------------------------------

void BattleUIManager::Show(float time) {
  engine::CanvasGroup* group = regularUICanvas.Get();
  if (group == nullptr) {
    return;
  }
  // Hide ends by switching this object off, so it has to be active again before a fade can be
  // seen.
  group->gameObject()->SetActive(true);
  // Stops a Hide that is still fading. Left running, it would reach its end after this call and
  // switch the object off again.
  tw::Tweens::Kill(group);
  if (time > 0.0f) {
    WidgetTweens::Fade(group, 1.0f, time);
  } else {
    group->SetAlpha(1.0f);
  }
}

// With a time above 0 the object stays active until the fade has ended; with 0 or less it
// disappears at once. Alpha ends at 0 either way, and Show brings it back to 1.
void BattleUIManager::Hide(float time) {
  engine::CanvasGroup* group = regularUICanvas.Get();
  if (group == nullptr) {
    return;
  }
  tw::Tweens::Kill(group);
  if (time > 0.0f) {
    // The canvas group may be destroyed before the fade ends, so the completion holds a reference
    // it can test rather than the bare pointer.
    engine::Ref<engine::CanvasGroup> ref(group);
    WidgetTweens::Fade(group, 0.0f, time)->OnComplete([ref] {
      if (engine::CanvasGroup* faded = ref.Get()) {
        faded->gameObject()->SetActive(false);
      }
    });
  } else {
    group->SetAlpha(0.0f);
    group->gameObject()->SetActive(false);
  }
}

void BattleUIManager::ShowScoreViews(const std::vector<BattleStatsInfo*>& stats) {
  Common::GUI::ViewSpawner* spawner = scoreViewsSpawner.Get();
  if (spawner == nullptr) {
    return;
  }
  // Score rows belong to multiplayer. In other modes the spawner is switched off, and
  // ShowScoreView writes to the single-player view instead.
  spawner->gameObject()->SetActive(isMultiplayer);
  if (!isMultiplayer) {
    return;
  }
  scoreViews.clear();
  const auto rows = spawner->Spawn<BattleStatsInfo*, IScoreRowView>(stats);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    scoreViews.emplace_back(rows[i]);
    // The index is the row's place counted from 0. Until ShowScoreView sorts by score, the places
    // follow the order of the given stats.
    rows[i]->SetupVisuals(static_cast<int>(i));
  }
}

void BattleUIManager::ShowScoreView(BattleStatsInfo& stat) {
  if (!isMultiplayer) {
    if (ISinglePlayerScoreView* view = singlePlayerScoreView.Get()) {
      // The fraction is cut off, not rounded: a score of 1249.9 is shown as 1249.
      view->SetScore(static_cast<int>(std::trunc(stat.TotalScore())));
    }
    return;
  }
  const std::string playerId = stat.PlayerAccount != nullptr ? stat.PlayerAccount->PlayerId() : std::string();
  // Rows whose view is gone are dropped first, because the search below reads the player id of
  // each entry without testing it.
  std::erase_if(scoreViews, [](const SceneRef<IScoreRowView>& row) { return !row; });
  const auto row =
      std::find_if(scoreViews.begin(), scoreViews.end(),
                   [&playerId](const SceneRef<IScoreRowView>& entry) { return entry.Get()->PlayerId() == playerId; });
  if (row == scoreViews.end()) {
    // Showing it on another player's row would put a wrong score against that player.
    engine::Debug::LogWarning("BattleUIManager: no score row for player " + playerId + "; the result is not shown",
                              this);
    return;
  }
  row->Get()->Show(&stat);
  // The comparison below reads Stat() without a test, so rows that have none must leave the list
  // here. They do not come back until ShowScoreViews fills the list again.
  std::erase_if(scoreViews, [](const SceneRef<IScoreRowView>& entry) { return entry.Get()->Stat() == nullptr; });
  // Highest score first, and stable, so tied players keep their order and do not swap places on a
  // later update. Rows A 300, B 500 and C 500 become B, C, A.
  std::stable_sort(scoreViews.begin(), scoreViews.end(),
                   [](const SceneRef<IScoreRowView>& a, const SceneRef<IScoreRowView>& b) {
                     return a.Get()->Stat()->TotalScore() > b.Get()->Stat()->TotalScore();
                   });
  for (std::size_t i = 0; i < scoreViews.size(); ++i) {
    scoreViews[i].Get()->SetupVisuals(static_cast<int>(i));
    // The sibling index has to follow the sorted index, or the layout would go on showing the rows
    // in their old order.
    scoreViews[i].Owner()->gameObject()->SetSiblingIndex(static_cast<int>(i));
  }
}

// Leaves out rows whose view is gone, so an index into this result can differ from the index in
// scoreViews.
std::vector<IScoreRowView*> BattleUIManager::ScoreViews() const {
  std::vector<IScoreRowView*> rows;
  for (const auto& row : scoreViews) {
    if (IScoreRowView* view = row.Get()) {
      rows.push_back(view);
    }
  }
  return rows;
}

void BattleUIManager::ShowScoreProgress(const std::shared_ptr<BattleStats>& stats) {
  if (IScoreProgressView* view = scoreProgressView.Get()) {
    view->Show(stats);
  }
}

void BattleUIManager::HideScoreProgress() {
  if (IScoreProgressView* view = scoreProgressView.Get()) {
    view->Hide();
  }
}

void BattleUIManager::ShowDanceHPView(BattleStatsInfo& stat) {
  DanceHPView* view = danceHPView.Get();
  if (view == nullptr) {
    engine::Debug::LogError("Dance HP View is null!", this);
    return;
  }
  view->Show(&stat);
}

void BattleUIManager::HideDanceHPView() {
  DanceHPView* view = danceHPView.Get();
  if (view == nullptr) {
    engine::Debug::LogError("Dance HP View is null!", this);
    return;
  }
  view->Hide();
}

void BattleUIManager::ShowBreakAnnouncement(int count) {
  if (BreakAnnouncementView* view = breakAnnouncementView.Get()) {
    view->Show(count);
  }
}

void BattleUIManager::PlayPostMatchAnimations(RatingLetters letter) {
  if (PostMatchAnimationHandler* handler = postMatchAnimationHandler.Get()) {
    handler->Play(letter);
  }
}

// The place counts from 0 among the rows that still exist, in their current order. After
// ShowScoreView has sorted them, 0 is the highest score; with three rows, 3 is already out of
// range and only logs.
void BattleUIManager::PlayPostMatchAnimations(int place0) {
  if (Common::GUI::ViewSpawner* spawner = scoreViewsSpawner.Get()) {
    // The row must be able to leave its slot in the layout.
    if (auto* layout = spawner->gameObject()->GetComponent<engine::VerticalLayoutGroup>()) {
      layout->SetEnabled(false);
    }
  }
  const std::vector<IScoreRowView*> rows = ScoreViews();
  if (place0 < 0 || place0 >= static_cast<int>(rows.size())) {
    engine::Debug::LogWarning("BattleUIManager: no score row for place " + std::to_string(place0), this);
    return;
  }
  if (PostMatchAnimationHandler* handler = postMatchAnimationHandler.Get()) {
    auto* row = dynamic_cast<engine::Component*>(rows[static_cast<std::size_t>(place0)]);
    handler->Play(row != nullptr ? row->gameObject()->GetComponent<engine::RectTransform>() : nullptr);
  }
}

// Init switches this object off. Null when the scene gave no tutorial camera.
engine::GameObject* BattleUIManager::EventTutorialUICamera() {
  engine::Camera* camera = eventTutorialUICamera.Get();
  return camera != nullptr ? camera->gameObject() : nullptr;
}

// ---- Slot rows -----------------------------------------------------------------------------

QTEType BattleUIManager::LevelQTEType() const {
  // The running battle's level is asked first, so a tutorial level's own family counts. The family
  // worked out in Init is used when there is no battle or it has no level.
  if (const auto battle = RunningBattle()) {
    if (const auto level = battle->StageInfo()) {
      return level->QTEType;
    }
  }
  return qteTypeMode;
}

// Reflect and Waterfall have two copies of their row, one for the battle and one for the event
// tutorial. Other families have no slots and give null, which the position and size getters turn
// into zero.
ISlotRowView* BattleUIManager::SlotsOf(QTEType type, SlotCopy copy) const {
  switch (type) {
  case QTEType::Reflect: return (copy == SlotCopy::Battle ? reflectQTESlotsView : tutorialReflectQTESlotsView).Get();
  case QTEType::Waterfall: return (copy == SlotCopy::Battle ? lineQTESlotsView : tutorialLineQTESlotsView).Get();
  default: return nullptr;
  }
}

IQTESlotsView* BattleUIManager::GetTutorialQTESlots() {
  ISlotRowView* row = SlotsOf(LevelQTEType(), SlotCopy::Tutorial);
  if (row != nullptr) {
    // Relies on a slot row being an engine component. The row is switched on here as part of the
    // request, so the caller gets one that is already active.
    dynamic_cast<engine::Component*>(row)->gameObject()->SetActive(true);
  }
  return row;
}

void BattleUIManager::InitQTESlots() {
  const QTEType type = LevelQTEType();
  if (type == QTEType::Reflect) {
    // The row chosen here becomes the one that the show, hide and colour calls work on, and the
    // marker positions too outside a demonstration. The other family's row is hidden so that the
    // two do not lie over each other.
    qteSlotsView.Set(reflectQTESlotsView.Get());
    if (ISlotRowView* other = lineQTESlotsView.Get()) {
      other->Hide();
    }
  } else if (type == QTEType::Waterfall) {
    qteSlotsView.Set(lineQTESlotsView.Get());
    if (ISlotRowView* other = reflectQTESlotsView.Get()) {
      other->Hide();
    }
  } else {
    // A family without slots leaves qteSlotsView untouched, and the slot calls do nothing while it
    // is empty.
    return;
  }
  ShowQTESlots();
  // Combo level 0 gives the slots and live markers their starting look before the first hit.
  UpdateQTESlots(0);
}

void BattleUIManager::ShowQTESlots() {
  if (ISlotRowView* row = qteSlotsView.Get()) {
    row->Show();
  }
}

void BattleUIManager::HideQTESlots() {
  if (ISlotRowView* row = qteSlotsView.Get()) {
    row->Hide();
  }
}

// Recolours the slots and refreshes the live markers for a combo level. Without live settings, or
// without marker sprites for the family, it returns before either step.
void BattleUIManager::UpdateQTESlots(int comboLevel) {
  if (liveSettings == nullptr) {
    return;
  }
  std::shared_ptr<const Data::TableDatabase::Tables::EventMarkersTable> table;
  if (qteTypeMode == QTEType::Waterfall && liveSettings->WaterfallMarkerSprites() != nullptr) {
    table = liveSettings->WaterfallMarkerSprites()->Table();
  } else if (qteTypeMode == QTEType::Reflect && liveSettings->ReflectMarkerSprites() != nullptr) {
    table = liveSettings->ReflectMarkerSprites()->Table();
  } else {
    return;
  }
  const Data::TableDatabase::Records::EventMarkerRecord* design = nullptr;
  if (table != nullptr) {
    for (const auto& record : table->Records()) {
      // The last matching row in table order wins, so the table has to be sorted by rising combo
      // level. With rows for 0, 10 and 25 and a combo of 12, the rows 0 and 10 match and 10 is
      // kept. A level below the first row finds no design, and the colour stays.
      if (record != nullptr && record->ComboLevel() <= comboLevel) {
        design = record.get();
      }
    }
  }
  if (ISlotRowView* row = qteSlotsView.Get(); row != nullptr && design != nullptr) {
    row->SetColor(design->SlotsColor());
  }
  // Markers already on screen get the new level too; otherwise they would keep the old look beside
  // recoloured slots.
  if (const auto battle = RunningBattle()) {
    for (IEventView* view : battle->LiveEventViews()) {
      if (view != nullptr) {
        view->UpdateGraphics(comboLevel);
      }
    }
  }
}

// Answers the zero vector when there is no row, which a caller cannot tell from a real position at
// the origin.
engine::Vector3 BattleUIManager::GetStartingSlotPosition(int index) const {
  ISlotRowView* row = MarkerRow();
  return row != nullptr ? row->GetStartingSlotPosition(index) : engine::Vector3::Zero();
}

engine::Vector3 BattleUIManager::GetTargetSlotPosition(int index) const {
  ISlotRowView* row = MarkerRow();
  return row != nullptr ? row->GetTargetSlotPosition(index) : engine::Vector3::Zero();
}

float BattleUIManager::GetSlotWidth() const {
  ISlotRowView* row = MarkerRow();
  if (row == nullptr) {
    return 0.0f;
  }
  // The width answered is the row's slot height.
  const float height = row->GetSlotHeight();
  // Written as a negated comparison so that NaN is caught along with zero and negative sizes; the
  // second test catches infinity.
  if (!(height > 0.0f) || !std::isfinite(height)) {
    // A row not laid out yet: markers would divide distances by this size.
    engine::Debug::LogWarning("BattleUIManager: the slot row has no slot size yet; answering 0", this);
    return 0.0f;
  }
  return height;
}

// While a demonstration runs, markers are placed and sized by the tutorial's copy of the row, so
// the same marker code works on both. The family is looked up again on each call.
ISlotRowView* BattleUIManager::MarkerRow() const {
  return demonstrating ? SlotsOf(LevelQTEType(), SlotCopy::Tutorial) : qteSlotsView.Get();
}

// Reads the Reflect row whatever the level's family is, since this measure is taken from that row
// alone. Without the row the edge is 0.
float BattleUIManager::GetMarkerFieldEdge(int direction) const {
  ISlotRowView* row = demonstrating ? tutorialReflectQTESlotsView.Get() : reflectQTESlotsView.Get();
  return row != nullptr ? row->GetEdgePosition(direction) : 0.0f;
}

// ---- Geometry ------------------------------------------------------------------------------

engine::Vector2 BattleUIManager::ScreenSize() const {
  engine::RectTransform* canvas = qteCanvas.Get();
  return canvas != nullptr ? canvas->SizeDelta() : engine::Vector2{};
}

// Without a canvas the scale is 1, which leaves a size multiplied by it unchanged.
engine::Vector2 BattleUIManager::CanvasScale() const {
  engine::RectTransform* canvas = qteCanvas.Get();
  if (canvas == nullptr) {
    return {1.0f, 1.0f};
  }
  const engine::Vector3 scale = canvas->LocalScale();
  return {scale.x, scale.y};
}

// Canvas size times canvas scale, per axis: 1920 by 1080 at a scale of 0.5 gives 960 by 540.
engine::Vector2 BattleUIManager::ScaledScreenSize() const {
  const engine::Vector2 size = ScreenSize();
  const engine::Vector2 scale = CanvasScale();
  return {size.x * scale.x, size.y * scale.y};
}

// ---- Leaving the battle --------------------------------------------------------------------

namespace {

std::shared_ptr<DialogManager> Dialogs() { return ContainerManager::Find<DialogManager>(); }

// Scenes are looked up by the text EnumName gives for the enumerator, so a scene has to be
// registered under exactly that name to count as part of the game.
bool SceneExists(Application::ApplicationScenes scene) {
  return engine::SceneManager::HasScene(Common::EnumName(scene));
}

void LoadScene(Application::ApplicationScenes scene) {
  Application::Services::ScenesLoader::LoadScene(scene, 0, true, false);
}

// The menu a flow returns to, or the main menu when that one is not part of the game yet; none
// when neither is.
std::optional<Application::ApplicationScenes> ReachableMenu(Application::ApplicationScenes scene) {
  using Application::ApplicationScenes;
  if (SceneExists(scene)) {
    return scene;
  }
  engine::Debug::LogWarning("BattleUIManager: there is no scene " + Common::EnumName(scene) + "; going to " +
                            Common::EnumName(ApplicationScenes::MainMenu) + " instead");
  if (SceneExists(ApplicationScenes::MainMenu)) {
    return ApplicationScenes::MainMenu;
  }
  engine::Debug::LogWarning("BattleUIManager: there is no scene " + Common::EnumName(ApplicationScenes::MainMenu) +
                            " either");
  return std::nullopt;
}

// The scene the battle returns to for a game mode: the mode's menu, the main menu for any other.
Application::ApplicationScenes MenuOfMode(GameMode mode) {
  using Application::ApplicationScenes;
  switch (mode) {
  case GameMode::DanceValley: return ApplicationScenes::DanceValley;
  case GameMode::Multiplayer: return ApplicationScenes::MultiplayerLobby;
  case GameMode::Story: return ApplicationScenes::ChaptersMenu;
  default: return ApplicationScenes::MainMenu;
  }
}

} // namespace

// Opens the pause menu first and pauses the battle only once the menu exists. Both the button and
// the loss of focus end up here, so it has to bear being called while a menu or a countdown is
// open.
void BattleUIManager::OnPauseButtonClicked() {
  if (PauseMenuPopup* open = pauseMenuPopup.Get(); open != nullptr && !open->IsClosed()) {
    return;
  }
  // A pause while the resume countdown runs cancels the countdown: it must not unpause later.
  if (CountDownPopup* countdown = resumeCountdown.Get(); countdown != nullptr && !countdown->IsClosed()) {
    // The null callback takes the place of the unpause that OnUnpauseButtonClicked handed over,
    // and it has to do so before the popup is closed.
    countdown->Initialize(RESUME_COUNTDOWN_SECONDS, nullptr);
    countdown->Close();
  }
  resumeCountdown = nullptr;
  const auto dialogs = Dialogs();
  if (dialogs == nullptr) {
    engine::Debug::LogError("BattleUIManager: no dialog manager; the battle is not paused", this);
    return;
  }
  engine::Ref<BattleUIManager> self(this);
  // Turns one of the menu's flows into a callback that does nothing once the HUD is gone, as the
  // popup may outlive it.
  auto call = [self](void (BattleUIManager::*flow)()) {
    return [self, flow] {
      if (BattleUIManager* hud = self.Get()) {
        (hud->*flow)();
      }
    };
  };
  PauseMenuPopup* popup = dialogs->OpenPauseMenuPopup(call(&BattleUIManager::OnUnpauseButtonClicked),
                                                      call(&BattleUIManager::OnRestartButtonClicked),
                                                      call(&BattleUIManager::OnQuitButtonClicked));
  if (popup == nullptr) {
    // Without a menu nobody could resume: the battle runs on.
    engine::Debug::LogError("BattleUIManager: the pause menu could not be opened; the battle goes on", this);
    return;
  }
  // Remembered so that the test at the top can tell that a menu is already open.
  pauseMenuPopup = popup;
  if (const auto battle = RunningBattle()) {
    engine::SafeInvoke("BattleUIManager pause", [&battle] { battle->Pause(); });
  }
}

// Opens the pause menu as if the button had been pressed, except when the game is finished, in
// multiplayer, while the loading view covers the scene, or while the HP restoration sequence runs.
void BattleUIManager::OnApplicationPausedOrUnfocused() {
  if (isGameFinished || gameMode == GameMode::Multiplayer) {
    return;
  }
  if (const auto loading = ContainerManager::Find<Application::ISceneLoadingView>();
      loading != nullptr && loading->IsShown()) {
    return;
  }
  if (const auto battle = RunningBattle(); battle != nullptr && battle->IsHpRestorationSequenceActive()) {
    return;
  }
  OnPauseButtonClicked();
}

void BattleUIManager::OnUnpauseButtonClicked() {
  pauseMenuPopup = nullptr;
  // Captures nothing of the HUD, so the countdown may run it even after the HUD is destroyed.
  auto unpause = [] { UnpauseBattle(); };
  const auto dialogs = Dialogs();
  // The battle stays paused while the countdown runs and resumes through its callback. When no
  // countdown opens, that callback would not come, so the battle is resumed directly.
  CountDownPopup* countdown =
      dialogs != nullptr ? dialogs->OpenCountDownPopup(RESUME_COUNTDOWN_SECONDS, unpause) : nullptr;
  if (countdown == nullptr) {
    engine::Debug::LogWarning("BattleUIManager: no countdown could be opened; the battle goes on at once", this);
    unpause();
    return;
  }
  // Kept so that a pause pressed during the countdown can cancel it.
  resumeCountdown = countdown;
}

// Serves the pause menu's restart entry and the restart buttons of the scene, so there may be no
// pause menu to forget.
void BattleUIManager::OnRestartButtonClicked() {
  pauseMenuPopup = nullptr;
  // Raised before the tear-down, while the battle's services are still registered for the
  // listeners.
  OnRestartButtonClickedEvent.Invoke();
  if (const auto tutorials = ContainerManager::Find<Marivel::Tutorial::TutorialManager>()) {
    tutorials->CompleteTutorial(22, false);
  }
  // Unpausing goes through the running battle, so it has to come before the tear-down. Otherwise
  // the next scene could start with the battle's pause still in force.
  UnpauseBattle();
  DeinstallBattle();
  LoadScene(Application::ApplicationScenes::GameInstaller);
}

void BattleUIManager::LoadMainMenu() { LoadScene(Application::ApplicationScenes::MainMenu); }

void BattleUIManager::OnNextLevelButtonClicked(std::shared_ptr<const GameLevel> nextStage) {
  if (nextStage == nullptr) {
    engine::Debug::LogWarning("BattleUIManager: the next-level button came without a level", this);
    return;
  }
  const auto app = App();
  const auto account = app != nullptr ? app->PlayerAccountAs<PlayerAccount>() : nullptr;
  // Energies are kept apart from the currencies.
  const EnergyModel* energy = account != nullptr ? account->GetEnergy(ResourceType::BE) : nullptr;
  const auto dialogs = Dialogs();
  // No account or no energy entry counts as 0 held, so a level that costs energy is refused and
  // one that costs 0 still passes.
  const int held = energy != nullptr ? energy->Value : 0;
  // Spares a request that is bound to fail: with 4 held and a cost of 5, the warning opens at
  // once. Passing this test does not start the level, since the backend decides again.
  if (held < nextStage->Energy) {
    if (dialogs != nullptr) {
      dialogs->OpenNotEnoughEnergyWarningPopup(ResourceType::BE, nextStage->Energy);
    }
    return;
  }
  const auto battle = RunningBattle();
  if (battle == nullptr) {
    engine::Debug::LogError("BattleUIManager: no level start is linked; the next level cannot start", this);
    return;
  }
  // The callback below captures a bare this, and the answer may come after the HUD is destroyed.
  // The watcher tells it whether this may still be used.
  const auto watch = life.Watcher();
  // The blocker opens right after the request and closes with the answer, whatever it says.
  struct Waiting {
    bool answered = false;
    engine::Ref<ClickPreventerPopup> blocker;
  };
  // Shared between this call and the callback, because the answer can arrive long after this
  // method has returned, or even before StartStoryLevel itself returns.
  auto waiting = std::make_shared<Waiting>();
  battle->StartStoryLevel(
      nextStage->Id, [this, watch, nextStage, waiting, dialogs](bool canStart, bool notEnoughEnergy) {
        waiting->answered = true;
        // Closed before the test for a living HUD: the blocker is a popup of its own and would go
        // on swallowing clicks if a destroyed HUD ended the callback first.
        if (ClickPreventerPopup* open = waiting->blocker.Get()) {
          open->Close();
        }
        waiting->blocker = nullptr;
        if (!watch.Alive()) {
          return;
        }
        if (canStart) {
          LoadNextLevel(*nextStage);
        } else if (notEnoughEnergy && dialogs != nullptr) {
          // The backend can still refuse for lack of energy when its count differs from the local
          // one tested before the request.
          dialogs->OpenNotEnoughEnergyWarningPopup(ResourceType::BE, nextStage->Energy);
        } else {
          engine::Debug::LogWarning("BattleUIManager: the backend did not start level " + std::to_string(nextStage->Id),
                                    this);
        }
      });
  // When the answer came during the request, the callback has already run and could not close a
  // blocker opened now, so none is opened.
  if (!waiting->answered && dialogs != nullptr) {
    waiting->blocker = dialogs->OpenClickPreventerPopup();
  }
}

// Ends the current battle, decides between the chosen level and a tutorial level of its family,
// writes the choice into the application state and loads the battle scene from there.
void BattleUIManager::LoadNextLevel(const GameLevel& nextStage) {
  UnpauseBattle();
  CompleteLevelTutorials();
  DeinstallBattle();
  Common::EventsSystem::EventHolder<SoundsPlayerEvents>::Dispatcher().Broadcast(SoundsPlayerEvents::SoundEffectPlay,
                                                                                std::string("Enter_Sound"));
  const auto app = App();
  if (app == nullptr) {
    return;
  }
  // Cleared first so that a tutorial just played does not mark the next level as one; it is set
  // again below only when a tutorial level is found.
  app->IsTutorialMode = false;
  // A family not yet danced in tutorial mode starts with its first tutorial level.
  std::shared_ptr<const GameLevel> toLoad;
  const auto account = app->PlayerAccountAs<PlayerAccount>();
  // The family's numeric value is the index into TutorialModeFinished. The bounds test below makes
  // a family without a flag skip the tutorial: with two flags, the value 2 is already outside. A
  // negative value would turn into a huge index and fail the same test.
  const auto family = static_cast<std::size_t>(nextStage.QTEType);
  if (app->GetApplicationSettings().EventTutorialEnabled && account != nullptr &&
      family < account->TutorialModeFinished.size() && !account->TutorialModeFinished[family]) {
    for (const auto& tutorialLevel : TutorialLevelsDatabase::Levels()) {
      if (tutorialLevel != nullptr && tutorialLevel->QTEType == nextStage.QTEType) {
        // The first tutorial level of the family in list order is taken, so that order decides
        // where a player begins.
        toLoad = tutorialLevel;
        app->IsTutorialMode = true;
        break;
      }
    }
  }
  if (toLoad == nullptr) {
    // Reached when no tutorial is due, or when the family has no tutorial level. If the database
    // does not know the id, nextStage itself supplies the values below.
    toLoad = LevelsDatabase::GetLevelById(nextStage.Id);
  }
  app->SelectedStageId = nextStage.Id;
  // SelectedStageId keeps what the player chose, while StageId is what gets loaded. Choosing level
  // 12 with tutorial level 901 due gives 12 and 901; without a tutorial both are 12.
  app->StageId = toLoad != nullptr ? toLoad->Id : nextStage.Id;
  app->DanceScene = toLoad != nullptr ? toLoad->Scene : nextStage.Scene;
  LoadScene(Application::ApplicationScenes::GameInstaller);
}

void BattleUIManager::OnQuitButtonClicked() {
  pauseMenuPopup = nullptr;
  OnQuitButtonClickedEvent.Invoke();
  EndBattle();
  // The mode is read here, before LoadPreviousScene resets it to None. On the restart path it is
  // not reset, so the level starts again in the same mode.
  if (!ReachableMenu(MenuOfMode(App() != nullptr ? App()->CurrentGameMode : GameMode::None))) {
    // Nowhere to go back to: the level starts again rather than leaving an empty screen.
    engine::Debug::LogWarning("BattleUIManager: no menu to go back to; the level starts again", this);
    LoadScene(Application::ApplicationScenes::GameInstaller);
  } else {
    LoadPreviousScene();
  }
  if (const auto tutorials = ContainerManager::Find<Marivel::Tutorial::TutorialManager>()) {
    // Quitting drops pending tutorials, where the main menu, back and next-level exits complete
    // and commit theirs.
    tutorials->DiscardPending();
  }
}

void BattleUIManager::OnMainMenuButtonClicked() {
  // Tested before anything is ended: after the tear-down there would be no battle behind the
  // result screen to stay with.
  if (!ReachableMenu(Application::ApplicationScenes::MainMenu)) {
    // The result screen stays, with its other buttons.
    return;
  }
  CompleteLevelTutorials();
  EndBattle();
  LoadScene(Application::ApplicationScenes::MainMenu);
}

void BattleUIManager::OnBackButtonClicked() {
  // Looks for a menu before ending the battle, for the same reason as the main menu button.
  // LoadPreviousScene repeats the lookup, and until then the mode has to stay unchanged.
  if (!ReachableMenu(MenuOfMode(App() != nullptr ? App()->CurrentGameMode : GameMode::None))) {
    return;
  }
  CompleteLevelTutorials();
  EndBattle();
  LoadPreviousScene();
}

// The common end for exits to a menu. The applause sounds are stopped by name, as they could
// otherwise play on into the next scene.
void BattleUIManager::EndBattle() {
  UnpauseBattle();
  DeinstallBattle();
  StopSound("Win_applause");
  StopSound("Lose_applause");
}

void BattleUIManager::DeinstallBattle() {
  // This local shared pointer keeps the battle port alive while its own tear-down runs, even if
  // that clears the entry in BattlePorts.
  const auto battle = RunningBattle();
  if (battle == nullptr) {
    engine::Debug::LogError("BattleUIManager: no battle tear-down is linked; the battle services stay registered");
    return;
  }
  engine::SafeInvoke("BattleUIManager tear-down", [&battle] { battle->DeinstallBattle(); });
}

void BattleUIManager::LoadPreviousScene() {
  const auto app = App();
  if (app == nullptr) {
    return;
  }
  // Saved before the reset on the next statement. Looking up the menu from the reset mode would
  // send each battle to the main menu.
  const GameMode mode = app->CurrentGameMode;
  app->CurrentGameMode = GameMode::None;
  // Any other mode goes to the main menu: the battle is gone by now, and loading nothing would
  // leave the player on an empty screen.
  if (const auto scene = ReachableMenu(MenuOfMode(mode))) {
    LoadScene(*scene);
  }
}

void BattleUIManager::CompleteLevelTutorials() {
  const auto tutorials = ContainerManager::Find<Marivel::Tutorial::TutorialManager>();
  if (tutorials == nullptr) {
    return;
  }
  // The three are marked first and then committed together in one call after the loop.
  for (int id : {23, 60, 137}) {
    tutorials->CompleteTutorial(id, false);
  }
  tutorials->CommitTutorials();
}

} // namespace Marivel::GUI
