/*
 * Runs the main menu scene: sets up its buttons, locks and texts, checks the daily reward, drives
 * the tutorial steps tied to the menu and sends the player on to other scenes. Setup hands over
 * the scene's objects, and Awake uses them to build the whole menu before it lowers the loading
 * curtain. Clicks then go to small handlers that complete tutorial steps, send analytics and load
 * a scene if it exists. Answers that arrive later, from the backend, reachability checks or
 * dialogs, first ask a life watcher whether this menu still exists. OnDestroy invalidates that
 * watcher and drops the connections.
 */
#include "menus/mainmenu/MainMenuManager.h"

#include "menus/dailyrewards/DailyRewardsPopup.h"
#include "menus/mainmenu/DailyRewardsAutoOpen.h"

#include "backend/cloudscript/PlayFabCloudScriptManager.h"
#include "backend/user/PlayFabUserManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "foundation/analytics/ClientAnalyticsEvent.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/application/services/ScenesLoader.h"
#include "foundation/common/EnumNames.h"
#include "foundation/connectivity/InternetReachabilityService.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/events/BroadcastedGUI.h"
#include "foundation/events/EventHolder.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/sound/SoundsPlayerEvents.h"
#include "foundation/tables/ModeUnlockTable.h"
#include "foundation/tables/TDB.h"
#include "hud/tutorial/TutorialManager.h"
#include "menus/loading/SceneLoadingView.h"
#include "menus/quests/QuestsWindowPopup.h"
#include "progression/account/PlayerAccount.h"

#include <algorithm>
#include <limits>

namespace Marivel::MainMenu {

using Common::Container::ContainerManager;
using Common::EventsSystem::EventHolder;
using Localization::LocalizationManager;

namespace {

constexpr int NameCharacterLimit = 12;

// One slot for the whole program, not one per menu, so the online game set once is still there
// when the menu scene is entered again. It is empty until SetMultiplayer is called, which is why
// callers test the pointer.
std::shared_ptr<IMenuMultiplayer>& MultiplayerSlot() {
  static std::shared_ptr<IMenuMultiplayer> slot;
  return slot;
}

void PlaySound(const char* name) {
  EventHolder<SoundsPlayerEvents>::Dispatcher().Broadcast(SoundsPlayerEvents::SoundEffectPlay, std::string(name));
}

void Send(Analytics::ClientEvents event) { Analytics::ClientAnalyticsEvent(event).Send(); }

// Returns true only when a load was requested. A missing scene gives a warning and false, and the
// handlers use that to skip the entry sound while the player stays in the menu.
bool LoadMenuScene(Application::ApplicationScenes scene) {
  const std::string name = Common::EnumName(scene);
  if (!engine::SceneManager::HasScene(name)) {
    engine::Debug::LogWarning("MainMenu: the scene " + name + " is not built yet; the button stays where it is");
    return false;
  }
  Application::Services::ScenesLoader::LoadScene(scene, 0, true, false);
  return true;
}

} // namespace

// Holds a check result only while CheckDailyReward is opening the popup by itself. When the button
// opens the popup, that path puts nothing here.
std::optional<DailyRewardCheckData>& MainMenuManager::CurrentDailyRewardCheckData() {
  static std::optional<DailyRewardCheckData> data;
  return data;
}

void MainMenuManager::SetMultiplayer(std::shared_ptr<IMenuMultiplayer> value) { MultiplayerSlot() = std::move(value); }
IMenuMultiplayer* MainMenuManager::Multiplayer() { return MultiplayerSlot().get(); }

// Takes a plain scene name and goes straight to the engine's scene manager, whereas LoadMenuScene
// takes the enum and goes through ScenesLoader.
bool MainMenuManager::LoadSceneIfBuilt(const std::string& sceneName) {
  if (!engine::SceneManager::HasScene(sceneName)) {
    engine::Debug::LogWarning("MainMenu: the scene " + sceneName + " is not built yet; the button stays where it is");
    return false;
  }
  engine::SceneManager::LoadSceneAsync(sceneName);
  return true;
}

int MainMenuManager::GetLevelToUnlockMode(GameMode mode) {
  using Data::TableDatabase::Tables::ModeUnlockTable;
  const auto table = Quorin::TableDatabase::Core::TDB::RuntimeInstance().GetTableDirectly<ModeUnlockTable>();
  const auto row = table != nullptr ? table->GetRecord(mode) : nullptr;
  if (row == nullptr) {
    engine::Debug::LogError("MainMenu: no unlock level for the mode " + Common::EnumName(mode) + "; it stays locked");
    // The largest int works as "out of reach": the level comparison in IsModeUnlocked fails for
    // any ordinary level, so a mode without a table row stays closed by level.
    return std::numeric_limits<int>::max();
  }
  return row->RequiredLevel();
}

// A mode listed in the settings is open whatever the level, and the table is not consulted for it.
// Otherwise the account's level must reach the required one: with 5 required, level 5 opens the
// mode and level 4 does not. A missing account counts as level 0; a missing application manager
// means locked.
bool MainMenuManager::IsModeUnlocked(GameMode mode) {
  const auto app = ContainerManager::Find<Application::ApplicationManager>();
  if (app == nullptr) {
    return false;
  }
  const auto& unlocked = app->GetApplicationSettings().UnlockedModes;
  if (std::find(unlocked.begin(), unlocked.end(), mode) != unlocked.end()) {
    return true;
  }
  const auto account = app->PlayerAccountAs<PlayerAccount>();
  const int level = account != nullptr && account->ExperienceModel != nullptr ? account->ExperienceModel->Level : 0;
  return level >= GetLevelToUnlockMode(mode);
}

// Stores the pointers and does nothing else. Awake reads them to wire and label the buttons, so
// they have to be set before it runs. The objects belong to the scene, and a button left null is
// skipped.
void MainMenuManager::Setup(engine::Canvas* value, GUI::TopBarView* topBar, GUI::BarView* bar,
                            const Buttons& menuButtons, engine::GameObject* buildings) {
  canvas = value;
  topBarView = topBar;
  barView = bar;
  buttons = menuButtons;
  buildingsParent = buildings;
}

// True implies that a tutorial manager exists, so handlers may use the pointer directly after a
// true result.
bool MainMenuManager::Complete(int id) { return tutorialManager != nullptr && tutorialManager->CompleteTutorial(id); }

void MainMenuManager::Awake() {
  // The container only borrows the menu: the empty deleter leaves its lifetime to the scene
  // object, and OnDestroy takes the entry out again.
  ContainerManager::AddOrReplace<MainMenuManager>(std::shared_ptr<MainMenuManager>(this, [](MainMenuManager*) {}));
  applicationManager = ContainerManager::Find<Application::ApplicationManager>();
  if (IMenuMultiplayer* online = Multiplayer()) {
    online->RefreshChatTextTarget();
  }
  // The catalog's texts are keyed by item id when the catalog is read; its custom data is left alone.
  if (canvas && applicationManager != nullptr && applicationManager->UICamera() != nullptr) {
    canvas->SetWorldCamera(applicationManager->UICamera());
  }
  player = applicationManager != nullptr ? applicationManager->PlayerAccountAs<PlayerAccount>() : nullptr;
  if (applicationManager != nullptr) {
    const auto& settings = applicationManager->GetApplicationSettings();
    // Volume is applied here as one number, so switching sounds off means a volume of 0 while the
    // stored setting keeps its value.
    engine::AudioListener::SetVolume(settings.IsSoundsOn ? settings.Volume : 0.0f);
    // Clears what the last game left behind: no mode, no stage (-1) and no tutorial run. Otherwise
    // the next scene could start from an old choice.
    applicationManager->CurrentGameMode = GameMode::None;
    applicationManager->SelectedStageId = -1;
    applicationManager->IsTutorialMode = false;
  }
  if (player != nullptr) {
    player->ClearCurrentBuffs();
  }
  // Has to come before the shop check, the daily reward check and the tutorial calls below, which
  // read this pointer and treat null as having no tutorials.
  tutorialManager = ContainerManager::Find<Tutorial::TutorialManager>();
  WireButtons();

  using GameModeText = std::pair<GUI::LockableButton*, GameMode>;
  // Writes the required level on the three mode buttons. Whether they can be pressed is decided
  // separately further down, from IsModeUnlocked.
  for (const auto& [button, mode] :
       {GameModeText{buttons.story, GameMode::Story}, GameModeText{buttons.danceValley, GameMode::DanceValley},
        GameModeText{buttons.multiplayer, GameMode::Multiplayer}}) {
    if (button != nullptr) {
      const int level = GetLevelToUnlockMode(mode);
      button->SetLockedNameTagText(
          LocalizationManager::GetFormatLocalizedString("MAINMENU_LOCKED_BUTTON_LEVEL_TEXT", {level}));
      button->Show(level);
    }
  }
  for (GUI::LockableButton* button : {buttons.market, buttons.characters}) {
    if (button != nullptr) {
      button->SetLockedNameTagText(LocalizationManager::GetLocalizedString("MAINMENU_LOCKED_BUTTON_TEXT"));
      button->Show(MARKET_AND_CHARACTERS_LEVEL);
    }
  }
  if (buttons.story != nullptr) {
    buttons.story->SetInteractable(IsModeUnlocked(GameMode::Story));
  }
  if (buttons.danceValley != nullptr) {
    buttons.danceValley->SetInteractable(IsModeUnlocked(GameMode::DanceValley));
  }
  // Runs after the loop above because it may replace the multiplayer button's level text with the
  // no-internet text; in the other order the loop would overwrite it.
  RefreshMultiplayerButton();
  // With tutorials switched off the shops are open at once. With them on, step 137 must be
  // completed, and a missing tutorial manager keeps the shops closed.
  const bool shopsOpen = !Tutorial::TutorialManager::TutorialEnabled() ||
                         (tutorialManager != nullptr && tutorialManager->IsCompleted(137));
  for (GUI::LockableButton* button : {buttons.characters, buttons.market}) {
    if (button != nullptr) {
      button->SetInteractable(shopsOpen);
    }
  }
  if (buttons.danceLibrary != nullptr) {
    buttons.danceLibrary->Show(0);
    buttons.danceLibrary->SetInteractable(true);
  }
  EventHolder<SoundsPlayerEvents>::Dispatcher().Broadcast(SoundsPlayerEvents::MusicPlay, std::string(MENU_MUSIC),
                                                          false);
  // A newly created account is not checked, so the daily rewards do not open by themselves on its
  // first visit.
  if (player != nullptr && !player->IsNewlyCreatedAccount) {
    CheckDailyReward();
  }
  if (applicationManager != nullptr && applicationManager->GetApplicationSettings().IsGlobalChatOn) {
    if (IMenuMultiplayer* online = Multiplayer()) {
      online->ShowChat();
    }
  }
  if (topBarView) {
    topBarView->ShowCurrencies({ResourceType::BE, ResourceType::PE, ResourceType::SC, ResourceType::HC});
  }
  if (barView && player != nullptr) {
    barView->Show(player);
  }
  // Repairs go first because they can revert step 37, which the chain then offers again in the
  // same visit.
  RunTutorialRepairs();
  RunTutorialChain();
  // The reachability event is static and can outlive this menu; the watcher turns a late call into
  // a no-op.
  const auto watch = life.Watcher();
  reachabilityListener = InternetReachabilityService::OnReachabilityChangeEvent().Connect([this, watch] {
    if (watch.Alive()) {
      RefreshMultiplayerButton();
    }
  });
  // The curtain does not hide itself. Lowering it last keeps the player from seeing buttons
  // without their texts and locks.
  if (const auto loading = ContainerManager::Find<SceneLoadingView>()) {
    loading->Hide();
  }
}

void MainMenuManager::Start() {
  // Entering the menu ends an online session still connected from an earlier scene.
  if (IMenuMultiplayer* online = Multiplayer(); online != nullptr && online->IsConnectedAndReady()) {
    online->LeaveAndDisconnect();
  }
  InternetReachabilityService::Initialize();
}

// Adds listeners without removing earlier ones, so it must run once per set of buttons; a second
// call would make every click act twice.
void MainMenuManager::WireButtons() {
  const auto wire = [](GUI::LockableButton* button, void (MainMenuManager::*handler)(), MainMenuManager* self) {
    if (button != nullptr) {
      button->OnClick().AddListener([self, handler] { (self->*handler)(); });
    }
  };
  wire(buttons.story, &MainMenuManager::OnStoryClicked, this);
  wire(buttons.danceValley, &MainMenuManager::OnDanceValleyClicked, this);
  wire(buttons.multiplayer, &MainMenuManager::OnMultiplayerClicked, this);
  wire(buttons.characters, &MainMenuManager::OnCharactersClicked, this);
  wire(buttons.market, &MainMenuManager::OnMarketClicked, this);
  wire(buttons.danceLibrary, &MainMenuManager::OnDanceLibraryClicked, this);
  if (buttons.dailyRewards != nullptr) {
    // Opening the rewards and the friends list needs nothing from this object, so these two
    // listeners do not capture it.
    buttons.dailyRewards->OnClick().AddListener([] { OpenDailyRewards(); });
  }
  if (buttons.friendsList != nullptr) {
    buttons.friendsList->OnClick().AddListener([] {
      if (IMenuMultiplayer* online = Multiplayer()) {
        online->OpenFriendsList();
      } else {
        engine::Debug::LogWarning("MainMenu: no online game to open the friends list");
      }
    });
  }
  if (buttons.changeName != nullptr) {
    buttons.changeName->OnClick().AddListener([this] { OnChangeNameClicked(); });
  }
  if (buttons.quests != nullptr) {
    buttons.quests->OnButtonClickedEvent.Add([this] { OnQuestsOpened(); });
  }
}

// Decides between three states and can be called again whenever reachability changes. Having no
// connection outranks the level lock, so a locked mode shows the no-internet text while offline
// and gets its level text back once online. When online and unlocked, the label is left alone and
// the button simply becomes pressable.
void MainMenuManager::RefreshMultiplayerButton() {
  GUI::LockableButton* button = buttons.multiplayer;
  if (button == nullptr) {
    return;
  }
  const bool online = InternetReachabilityService::IsInternetReachable();
  const bool unlocked = IsModeUnlocked(GameMode::Multiplayer);
  if (!online) {
    button->SetLockedNameTagText(
        LocalizationManager::GetLocalizedString("MAINMENU_MULTIPLAYERLOCKEDBUTTON_NOINTERNET_TEXT"));
    button->Show(-1);
  } else if (!unlocked) {
    const int level = GetLevelToUnlockMode(GameMode::Multiplayer);
    button->SetLockedNameTagText(
        LocalizationManager::GetFormatLocalizedString("MAINMENU_LOCKED_BUTTON_LEVEL_TEXT", {level}));
    button->Show(level);
  }
  button->SetInteractable(online && unlocked);
}

// Brings saved progress into a consistent state where a later step is missing although the one
// before it was done. Each condition also tests that the missing step is absent, so progress
// already repaired is left as it is on the next visit.
void MainMenuManager::RunTutorialRepairs() {
  if (tutorialManager == nullptr) {
    return;
  }
  auto& steps = *tutorialManager;
  if (steps.IsCompleted(35) && !steps.IsCompleted(36)) {
    steps.CompleteTutorial(36, true);
  }
  if (steps.IsCompleted(116) && !steps.IsCompleted(118)) {
    steps.CompleteTutorial(118, true);
  }
  // Applies only when both 44 and 45 are missing. It completes them, takes back 37 to 39 so that
  // they can be shown again, and then commits the changes together.
  if (steps.IsCompleted(43) && !steps.IsCompleted(44) && !steps.IsCompleted(45)) {
    steps.CompleteTutorial(44, true);
    steps.CompleteTutorial(45, true);
    for (int id : {37, 38, 39}) {
      steps.RevertTutorial(id);
    }
    steps.CommitTutorials();
  }
}

// Offers the menu's tutorial steps in a fixed order. The results inside the loop are not looked
// at, so a step that was shown does not stop the later ones from being offered; the tutorial
// manager decides about each.
void MainMenuManager::RunTutorialChain() {
  if (tutorialManager == nullptr) {
    return;
  }
  if (tutorialManager->ShowTutorial(8)) {
    const auto watch = life.Watcher();
    // Connected only if step 8 was really shown, since the follow-up exists for that opening
    // sequence.
    tutorialListener = tutorialManager->TutorialCompleted.Connect([this, watch](int id) {
      if (watch.Alive()) {
        OnTutorialCompleted(id);
      }
    });
  }
  for (int id : {33, 53, 133, 127, 132, 37, 24, 120}) {
    tutorialManager->ShowTutorial(id);
  }
  // Steps 61 and 91 point to modes that may still be locked, so they wait until the mode is open.
  if (IsModeUnlocked(GameMode::DanceValley)) {
    tutorialManager->ShowTutorial(61);
  }
  if (IsModeUnlocked(GameMode::Multiplayer)) {
    tutorialManager->ShowTutorial(91);
  }
}

void MainMenuManager::OnTutorialCompleted(int id) {
  // Listening ends with the first completion, whatever its id. Dropping the connection before the
  // next step is shown also means that this step's own completion does not come back here.
  RemoveTutorialListener();
  if (tutorialManager == nullptr) {
    return;
  }
  if (id == 9) {
    tutorialManager->ShowTutorial(10);
  } else if (id == 8) {
    tutorialManager->ShowTutorial(33);
  }
}

void MainMenuManager::RemoveTutorialListener() { tutorialListener = {}; }

void MainMenuManager::OpenDailyRewards() {
  const auto dialogs = ContainerManager::Find<DialogManager>();
  // A missing dialog manager and a popup that fails to open are handled alike: one warning, and
  // the menu carries on.
  if (dialogs == nullptr || dialogs->OpenDailyRewardsPopup() == nullptr) {
    engine::Debug::LogWarning("MainMenu: the daily rewards dialog could not be opened");
  }
}

// Asks the backend only after step 59 is completed, so the rewards do not break into the early
// tutorial. The answer comes later, and the watcher drops it if the menu has gone.
void MainMenuManager::CheckDailyReward() {
  if (tutorialManager == nullptr || !tutorialManager->IsCompleted(59)) {
    return;
  }
  const auto watch = life.Watcher();
  PlayFabCloudScriptManager::CheckIfCanHaveDailyReward([watch](const DailyRewardCheckData& result) {
    if (!watch.Alive()) {
      return;
    }
    if (result.CanHaveReward) {
      // Remembers the grant as it answers, so it must be asked once per result: a second call with
      // the same result would return false.
      if (!DailyRewardsAutoOpen::ShouldOpen(result)) {
        // Already offered for this grant: the player closed them; the button still opens them.
        return;
      }
      // Filled just before opening and emptied right after, so the result is there for the popup
      // opened by this check and does not linger for a later opening by the button.
      CurrentDailyRewardCheckData() = result;
      OpenDailyRewards();
      CurrentDailyRewardCheckData().reset();
    } else if (result.Status == 0) {
      PlayFabCloudScriptManager::SetZeroTracker(nullptr);
    }
  });
}

// Completes the steps that may be pointing at this button. The sound and the analytics event
// follow only if the scene load was requested, so a missing scene is not counted as a visit.
void MainMenuManager::OnStoryClicked() {
  for (int id : {11, 53, 127, 120}) {
    Complete(id);
  }
  RemoveTutorialListener();
  if (LoadMenuScene(Application::ApplicationScenes::ChaptersMenu)) {
    PlaySound("Enter_Sound");
    Send(Analytics::ClientEvents::Story);
  }
}

void MainMenuManager::OnDanceValleyClicked() {
  RemoveTutorialListener();
  if (Complete(61)) {
    tutorialManager->CommitTutorial(61);
  }
  // Sent before the load is tried, so unlike the story event it counts the press even when the
  // scene is missing.
  Send(Analytics::ClientEvents::DanceValley);
  if (LoadMenuScene(Application::ApplicationScenes::DanceValley)) {
    PlaySound("Enter_Sound");
  }
}

void MainMenuManager::OnCharactersClicked() {
  RemoveTutorialListener();
  Complete(37);
  Send(Analytics::ClientEvents::CharactersMenu);
  if (LoadMenuScene(Application::ApplicationScenes::CharacterMenu)) {
    PlaySound("click2");
  }
}

void MainMenuManager::OnMarketClicked() {
  RemoveTutorialListener();
  Complete(132);
  Send(Analytics::ClientEvents::Market);
  LoadMenuScene(Application::ApplicationScenes::MarketMenu);
}

void MainMenuManager::OnDanceLibraryClicked() {
  RemoveTutorialListener();
  LoadMenuScene(Application::ApplicationScenes::DanceLibrary);
}

void MainMenuManager::OnMultiplayerClicked() {
  const auto watch = life.Watcher();
  // Checks the connection afresh, because the button's state may date from the last change event.
  // Nothing happens until the answer arrives; by then the menu may be gone or the network down,
  // and both cases end the click without any effect.
  InternetReachabilityService::ForceCheckReachability([this, watch] {
    if (!watch.Alive() || !InternetReachabilityService::IsInternetReachable()) {
      return;
    }
    RemoveTutorialListener();
    if (Complete(91)) {
      tutorialManager->CommitTutorial(91);
    }
    Send(Analytics::ClientEvents::SocialHub);
    if (LoadMenuScene(Application::ApplicationScenes::MultiplayerRoomSelection)) {
      PlaySound("Enter_Sound");
    }
  });
}

// Completes step 24 even if no dialog can be opened. The present name is passed in as the starting
// text, with a limit of 12 characters.
void MainMenuManager::OnChangeNameClicked() {
  Complete(24);
  const auto dialogs = ContainerManager::Find<DialogManager>();
  if (dialogs == nullptr || player == nullptr) {
    return;
  }
  const auto watch = life.Watcher();
  // Shared by the confirming path and the dialog's other callback, so step 120 is offered
  // whichever of the two runs. It commits only if the step was shown.
  const auto afterDialog = [this, watch] {
    if (watch.Alive() && tutorialManager != nullptr && tutorialManager->ShowTutorial(120)) {
      tutorialManager->CommitTutorials();
    }
  };
  dialogs->OpenInputFieldPopup(
      LocalizationManager::GetLocalizedString("CHANGE_NAME_POPUP_TITLE"),
      LocalizationManager::GetLocalizedString("CHANGE_NAME_POPUP_MESSAGE"), player->PlayerName(),
      [this, watch, afterDialog](const std::string& name) {
        if (!watch.Alive() || player == nullptr) {
          return;
        }
        // The old name has to be read before it is overwritten: the failure callback needs it to
        // undo the change. The new name applies locally at once, without waiting for the backend.
        const std::string previous = player->PlayerName();
        player->SetPlayerName(name);
        // Only the display name changes: the sex and the team on the backend stay as they are.
        const std::weak_ptr<PlayerAccount> account = player;
        PlayFabUserManager::UpdateDisplayName(
            [] { EventHolder<BroadcastedGUI>::Dispatcher().Broadcast(BroadcastedGUI::NicknameChanged); },
            [account, previous, name](const PlayFabUserManager::Error& error) {
              // The backend kept the old name: so does the game.
              const auto owner = account.lock();
              // Restores the old name only while the refused one is still in use. If the player
              // went from A to B and then to C, a late refusal of B leaves C alone.
              if (owner != nullptr && owner->PlayerName() == name) {
                owner->SetPlayerName(previous);
              }
              engine::Debug::LogWarning("MainMenu: the new name was refused: " + error.ErrorMessage);
              if (const auto popups = ContainerManager::Find<DialogManager>()) {
                popups->OpenWarningPopupView(LocalizationManager::GetLocalizedString("CHANGE_NAME_FAILED_TITLE"),
                                             error.ErrorMessage.empty()
                                                 ? LocalizationManager::GetLocalizedString("CHANGE_NAME_FAILED_MESSAGE")
                                                 : error.ErrorMessage,
                                             true, true);
              }
              // Sent after the rollback, so views that listen read the restored name.
              EventHolder<BroadcastedGUI>::Dispatcher().Broadcast(BroadcastedGUI::NicknameChanged);
            });
        // Does not wait for the backend: the tutorial goes on as soon as the name is confirmed in
        // the dialog.
        afterDialog();
      },
      afterDialog, NameCharacterLimit, std::string(), std::string());
}

void MainMenuManager::OnQuestsOpened() {
  const auto dialogs = ContainerManager::Find<DialogManager>();
  auto* window = dialogs != nullptr ? dialogs->GetDialog<GUI::QuestsWindowPopup>() : nullptr;
  // Without a window there would be no closing event to bring the buildings back, so they are
  // hidden only after this check.
  if (window == nullptr) {
    return;
  }
  if (buildingsParent) {
    buildingsParent->SetActive(false);
  }
  const auto watch = life.Watcher();
  // Kept in a member so that closing the window or destroying the menu can drop it. Opening the
  // quests again replaces the earlier connection.
  questsClosedListener = window->OnDialogClosedEvent().Connect([this, watch] {
    if (watch.Alive()) {
      OnQuestsWindowClosed();
    }
  });
}

// Undoes what opening did, then moves the tutorial on. The buildings come back before the tutorial
// check, so they return even without a tutorial manager.
void MainMenuManager::OnQuestsWindowClosed() {
  questsClosedListener = {};
  if (buildingsParent) {
    buildingsParent->SetActive(true);
  }
  if (tutorialManager == nullptr) {
    return;
  }
  if (tutorialManager->CompleteTutorial(36)) {
    tutorialManager->CommitTutorials();
  }
  if (tutorialManager->IsPending(134)) {
    tutorialManager->CommitTutorials();
  }
  // Step 127 is the fallback: it is offered only when 53 was not shown, so at most one of them
  // starts here.
  if (!tutorialManager->ShowTutorial(53)) {
    tutorialManager->ShowTutorial(127);
  }
}

// Assigning empty connections drops the three subscriptions. Doing it twice is harmless, as when
// the container's owner calls it before OnDestroy does.
void MainMenuManager::Dispose() {
  reachabilityListener = {};
  tutorialListener = {};
  questsClosedListener = {};
}

void MainMenuManager::OnDestroy() {
  // Goes first so that callbacks still on their way, such as a reachability check or the daily
  // reward answer, find the watcher dead.
  life.Invalidate();
  Dispose();
  // Awake replaces any existing entry, so a newer menu may already be registered when this one is
  // destroyed; only its own entry is removed.
  if (const auto registered = ContainerManager::Find<MainMenuManager>();
      registered != nullptr && registered.get() == this) {
    ContainerManager::Remove<MainMenuManager>();
  }
}

} // namespace Marivel::MainMenu
