/*
 * Runs the story screen from the chapter carousel to the start of a battle. A chapter press opens
 * the level list, a level press opens its details, and their start button opens the team
 * selection. The chosen team is held here while the server is asked whether the level may start; a
 * yes writes the level, team and buffs to the application and account and loads the battle scene.
 * The panels do not call each other: this class subscribes to their events, keeps the subscription
 * ids, and replaces or removes them as the player moves.
 */
#include "menus/chapters/ChaptersMenu.h"

#include "backend/cloudscript/PlayFabCloudScriptManager.h"
#include "battle/tutorial/TutorialLevelsDatabase.h"
#include "engine/core/Debug.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/application/ISceneLoadingView.h"
#include "foundation/application/services/ScenesLoader.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "menus/chapters/MenuAccount.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/popups/ClickPreventerPopup.h"
#include "hud/tutorial/TutorialManager.h"
#include "menus/chapters/MenuSounds.h"
#include "menus/chapters/MenuTutorials.h"
#include "menus/chapters/PanelSlide.h"
#include "menus/profile/IChatPanel.h"
#include "platform/rx/MainThreadScheduler.h"
#include "progression/account/PlayerAccount.h"
#include "progression/chapters/LevelsDatabase.h"
#include "progression/rewards/Resource.h"

#include <cmath>
#include <cstdlib>

namespace Marivel::MainMenu {

using Application::ApplicationScenes;
using Application::Services::ScenesLoader;
using Common::Container::ContainerManager;
using Localization::LocalizationManager;

// Has to run before Awake, which already hides, fills and subscribes to these parts.
void ChaptersMenu::SetParts(const Parts& value) {
  parts = value;
  // The window is known by a plain interface pointer, which cannot tell whether its object still
  // exists. This reference to the same object can, and RemoveSelectionHandlers asks it first.
  windowRef = dynamic_cast<engine::Component*>(value.characterSelectionWindow);
  canvas = value.canvas;
  contentRoot = value.contentRoot;
  pagingScroll = value.pagingScroll;
  chapterPopup = value.chapterPopup;
  levelDetailsPopup = value.levelDetailsPopup;
  backButton = value.backButton;
  carouselPanel = value.carouselPanel;
  carouselFade = value.carouselFade;
}

// Returns the level to play: the chosen one, or a tutorial level while the tutorial for its
// QTEType is unfinished. isTutorial is true just when a tutorial level is returned.
std::shared_ptr<GameLevel> ChaptersMenu::CheckLevelForTutorial(const std::shared_ptr<GameLevel>& level,
                                                               bool& isTutorial) {
  isTutorial = false;
  if (level == nullptr) {
    return level;
  }
  const auto app = MenuAccount::App();
  const auto account = MenuAccount::Account();
  if (app == nullptr || account == nullptr || !app->GetApplicationSettings().EventTutorialEnabled) {
    return level;
  }
  const auto family = static_cast<std::size_t>(level->QTEType);
  // QTEType is the index into TutorialModeFinished. With {true, true, false} a level of type 2
  // goes on to the tutorial search; type 3 lies past the end and is played as it is.
  if (family >= account->TutorialModeFinished.size() || account->TutorialModeFinished[family]) {
    return level;
  }
  const auto& tutorials = TutorialLevelsDatabase::Levels();
  // Without tutorial levels the chosen level is played as it is (and logged): nothing stands in.
  if (tutorials.empty()) {
    engine::Debug::LogWarning("ChaptersMenu: no tutorial levels are known; level " + std::to_string(level->Id) +
                              " is played without its tutorial");
    return level;
  }
  std::shared_ptr<GameLevel> substitute;
  // The first tutorial level of the same type wins; if none matches, the first in the list is
  // taken whatever its type.
  for (const auto& tutorial : tutorials) {
    if (tutorial != nullptr && tutorial->QTEType == level->QTEType) {
      substitute = tutorial;
      break;
    }
  }
  if (substitute == nullptr) {
    substitute = tutorials.front();
  }
  // The list may hold null entries, so the fallback is tested too.
  if (substitute == nullptr) {
    return level;
  }
  isTutorial = true;
  return substitute;
}

void ChaptersMenu::Awake() {
  if (const auto app = MenuAccount::App()) {
    // Set on entry, and the players of an earlier multiplayer game are dropped below, so the story
    // screen does not start with another mode's state.
    app->CurrentGameMode = GameMode::Story;
    if (engine::Canvas* own = canvas.Get()) {
      own->SetWorldCamera(app->UICamera());
    }
    app->MultiplayerPlayers.clear();
  }
  // A lend that a battle left behind (one that did not end through its own tear-down) ends here:
  // the friend's dancer danced one battle and is no dancer of the player's.
  if (const auto account = MenuAccount::Account(); account != nullptr && account->CurrentFriendsCharacter != nullptr) {
    account->RemoveFriendsCharacter();
  }
  // The panels are hidden before their events are subscribed to, leaving the carousel as the first
  // thing shown.
  if (LevelDetailsPopup* details = levelDetailsPopup.Get()) {
    details->Hide();
  }
  if (parts.characterSelectionWindow != nullptr) {
    parts.characterSelectionWindow->Hide();
  }
  if (engine::GameObject* root = contentRoot.Get()) {
    root->SetActive(true);
  }
  if (Scripts::ChaptersMenu::ChapterPopup* popup = chapterPopup.Get()) {
    popup->Hide();
  }
  if (PagingScroll* carousel = pagingScroll.Get()) {
    // Show comes first because the loop below goes over the cards it provides.
    carousel->Show(LevelsDatabase::StoryChapters());
    for (ChapterView* card : carousel->ChaptersViews()) {
      // A card that already carries a handler would report one press twice.
      card->OnClickEvent.Clear();
      cardSubscriptions.push_back(card->OnClickEvent.Add([this](const Chapter& chapter) { OnChapterClick(chapter); }));
    }
  }
  // Starts waiting now and goes on once isCharacterInitialized is set, half a second after Start.
  loadingRoutine = StartRoutine(WaitForCharacter());
  if (engine::Button* back = backButton.Get()) {
    back->OnClick().RemoveAllListeners();
    back->OnClick().AddListener([this] { OnBackButton(); });
  }
  MenuTutorials::Show({12, 54, 128, 121});
  if (PagingScroll* carousel = pagingScroll.Get()) {
    pageSubscription = carousel->OnPageScrolledEvent.Add([this](int page) { OnPageScrolled(page); });
  }
  if (Scripts::ChaptersMenu::ChapterPopup* popup = chapterPopup.Get()) {
    levelSelectedSubscription =
        popup->OnLevelSelectedEvent.Add([this](const GameLevelPtr& level) { OnLevelSelected(level); });
  }
  if (const auto chat = ContainerManager::Find<IChatPanel>()) {
    chat->Show();
  }
  // Entries of the list may be null, so each bar is tested.
  for (GUI::TopBarView* bar : parts.topBarViews) {
    if (bar != nullptr) {
      bar->ShowCurrencies(currencies);
    }
  }
  if (GUI::TopBarView* bar = parts.chapterTopBarView) {
    bar->SetSceneName(LocalizationManager::GetLocalizedString("CHAPTERS_MENU_TITLE"));
  }
  MenuSounds::PlayMusic(MenuSounds::MENU_MUSIC);
}

void ChaptersMenu::Start() {
  // The scene's avatar is built by the stage when the player has a main dancer; this screen shows
  // none, so the ready handling runs at once.
  OnCharacterReady();
}

// Sets the flag after half a second, which releases WaitForCharacter. The watcher is checked
// because the timer could fire when the screen is already gone.
void ChaptersMenu::OnCharacterReady() {
  const auto watch = life.Watcher();
  readyTimer = platform::rx::MainThreadScheduler::Schedule(0.5f, [this, watch] {
    if (watch.Alive()) {
      isCharacterInitialized = true;
    }
  });
}

// The loading view stays up until the flag is set; then it is hidden and the carousel slides in.
engine::Routine ChaptersMenu::WaitForCharacter() {
  co_await engine::WaitUntil{[this] { return isCharacterInitialized; }};
  if (const auto loading = ContainerManager::Find<Application::ISceneLoadingView>()) {
    loading->Hide();
  }
  PanelSlide::In(carouselPanel.Get(), carouselFade.Get(), PanelSlide::DISTANCE);
}

// Styles the cards by their distance d from the centre. With five cards and centre 2, d is 2, 1,
// 0, 1, 2: the scale falls by scaleStep for each step away, and the sibling indexes asked for are
// 2, 3, 4, 3, 2. Later siblings are drawn over earlier ones, so the centred card lies on top.
void ChaptersMenu::OnPageScrolled(int centre) {
  PagingScroll* carousel = pagingScroll.Get();
  if (carousel == nullptr) {
    return;
  }
  const auto& cards = carousel->ChaptersViews();
  const int count = static_cast<int>(cards.size());
  for (int i = 0; i < count; ++i) {
    const int d = std::abs(i - centre);
    cards[static_cast<std::size_t>(i)]->ShowHighlight(i == centre);
    const float scale = 1.0f - scaleStep * static_cast<float>(d);
    cards[static_cast<std::size_t>(i)]->SetBodyScale(scale, scale);
    cards[static_cast<std::size_t>(i)]->gameObject()->SetSiblingIndex(count - 1 - d);
  }
}

void ChaptersMenu::OnChapterClick(const Chapter& chapter) {
  Scripts::ChaptersMenu::ChapterPopup* popup = chapterPopup.Get();
  if (popup == nullptr) {
    return;
  }
  // Kept so that leaving the level details can show the same chapter's list again.
  currentChapter = chapter;
  MenuSounds::PlayEffect("Enter_Sound");
  MenuTutorials::Complete({12, 54, 128, 121});
  // Handlers of an earlier press may still be held, so they are removed before new ones are added.
  popup->OnShowAnimationFinishedEvent.Remove(listShownSubscription);
  popup->OnHideEvent.Remove(listHiddenSubscription);
  // Subscribed before Show, so that the end of its slide is not missed.
  listShownSubscription = popup->OnShowAnimationFinishedEvent.Add([this] { OnLevelListShown(); });
  // Stays subscribed while the player is in the level details, because the list raises OnHideEvent
  // on its back button and not when a level is chosen.
  listHiddenSubscription = popup->OnHideEvent.Add([this] { OnLevelListHidden(); });
  popup->Show({chapter});
  engine::Ref<ChaptersMenu> self(this);
  // Runs at the same time as the list's own slide: the list comes in from +DISTANCE while the
  // carousel leaves towards -DISTANCE. The carousel is put back in place and hidden once it is
  // out.
  PanelSlide::Out(carouselPanel.Get(), carouselFade.Get(), -PanelSlide::DISTANCE, [self] {
    if (ChaptersMenu* menu = self.Get()) {
      PanelSlide::Reset(menu->carouselPanel.Get(), menu->carouselFade.Get());
      if (PagingScroll* carousel = menu->pagingScroll.Get()) {
        carousel->Hide();
      }
    }
  });
}

// Runs once per chapter press and removes itself. The content is switched off at the end of the
// slide and not at its start, so it stays visible while the list moves in.
void ChaptersMenu::OnLevelListShown() {
  if (Scripts::ChaptersMenu::ChapterPopup* popup = chapterPopup.Get()) {
    popup->OnShowAnimationFinishedEvent.Remove(listShownSubscription);
  }
  listShownSubscription = 0;
  if (engine::GameObject* root = contentRoot.Get()) {
    root->SetActive(false);
  }
}

void ChaptersMenu::OnLevelListHidden() {
  if (Scripts::ChaptersMenu::ChapterPopup* popup = chapterPopup.Get()) {
    popup->OnHideEvent.Remove(listHiddenSubscription);
    // If the player goes back before the list has finished sliding in, the shown handler is still
    // waiting and would switch the content off again.
    popup->OnShowAnimationFinishedEvent.Remove(listShownSubscription);
  }
  listHiddenSubscription = 0;
  listShownSubscription = 0;
  // The content must be active again before the carousel is shown and slid in.
  if (engine::GameObject* root = contentRoot.Get()) {
    root->SetActive(true);
  }
  if (PagingScroll* carousel = pagingScroll.Get()) {
    carousel->Show();
  }
  PanelSlide::Reset(carouselPanel.Get(), carouselFade.Get());
  // Comes in from -DISTANCE, the side it left by.
  PanelSlide::In(carouselPanel.Get(), carouselFade.Get(), -PanelSlide::DISTANCE);
}

void ChaptersMenu::OnLevelSelected(const std::shared_ptr<GameLevel>& level) {
  if (level == nullptr) {
    return;
  }
  bool isTutorial = false;
  // From here two levels may be in play. If level 12 is replaced by tutorial level 900, the
  // details and SelectedStageId keep 12, while currentLevel is 900 and gives the energy price, the
  // id sent to the server and StageId.
  currentLevel = CheckLevelForTutorial(level, isTutorial);
  if (const auto app = MenuAccount::App()) {
    app->SelectedStageId = level->Id;
    app->IsTutorialMode = isTutorial;
  }
  LevelDetailsPopup* details = levelDetailsPopup.Get();
  if (details == nullptr) {
    return;
  }
  details->Show(level);
  // The details panel is reused for each chosen level, so the old handlers are replaced and a
  // press is handled once.
  details->OnBackButtonClickedEvent.Remove(detailsBackSubscription);
  detailsBackSubscription = details->OnBackButtonClickedEvent.Add([this] { OnLevelDetailsBack(); });
  details->OnStartButtonClickedEvent.Remove(detailsStartSubscription);
  detailsStartSubscription = details->OnStartButtonClickedEvent.Add([this] { OnLevelDetailsStart(); });
}

void ChaptersMenu::OnLevelDetailsBack() {
  if (LevelDetailsPopup* details = levelDetailsPopup.Get()) {
    details->OnBackButtonClickedEvent.Remove(detailsBackSubscription);
  }
  detailsBackSubscription = 0;
  if (Scripts::ChaptersMenu::ChapterPopup* popup = chapterPopup.Get()) {
    // Makes the list come in from -DISTANCE, the side it left by when the level was chosen. It has
    // to be called before Show, which uses the direction and resets it.
    popup->SwitchShowAnimationDirection();
    popup->Show({currentChapter});
  }
}

void ChaptersMenu::OnLevelDetailsStart() {
  ICharacterSelectionWindow* window = parts.characterSelectionWindow;
  if (window == nullptr) {
    engine::Debug::LogWarning("ChaptersMenu: there is no team selection window in this scene");
    return;
  }
  window->Show();
  // The window may be opened again while old handlers are in place; two start handlers would run
  // the selection twice.
  RemoveSelectionHandlers();
  selectionBackSubscription = window->OnBackButtonClickedEvent().Add([this] { OnSelectionBack(); });
  selectionStartSubscription = window->OnStartButtonClickedEvent().Add(
      [this](const std::vector<std::string>& ids, const ICharacterSelectionWindow::Buffs& buffs,
             const std::string& friendId, const std::shared_ptr<Character>& friendCharacter) {
        OnCharactersSelected(ids, buffs, friendId, friendCharacter);
      });
}

void ChaptersMenu::RemoveSelectionHandlers() {
  // The reference is asked first, since the window may be destroyed before this object and the
  // plain pointer would then dangle.
  if (ICharacterSelectionWindow* window = windowRef.Get() != nullptr ? parts.characterSelectionWindow : nullptr) {
    window->OnBackButtonClickedEvent().Remove(selectionBackSubscription);
    window->OnStartButtonClickedEvent().Remove(selectionStartSubscription);
  }
  selectionBackSubscription = 0;
  selectionStartSubscription = 0;
}

// The handlers on the details panel stay, so its start button can open the selection again.
void ChaptersMenu::OnSelectionBack() { RemoveSelectionHandlers(); }

void ChaptersMenu::OnCharactersSelected(const std::vector<std::string>& ids,
                                        const ICharacterSelectionWindow::Buffs& buffs, const std::string& friendId,
                                        const std::shared_ptr<Character>& friendCharacter) {
  // An open click preventer means a start call is still waiting for its answer, so a second press
  // is ignored.
  if (currentLevel == nullptr || clickPreventerPopup.Get() != nullptr) {
    return;
  }
  // Stored because StartLevel runs later, from the server's answer, and takes the team from these
  // fields.
  selectedCharacters = ids;
  selectedBuffs = buffs;
  friendPlayFabId = friendId;
  friendsCharacter = friendCharacter;
  const auto account = MenuAccount::Account();
  const auto dialogs = ContainerManager::Find<DialogManager>();
  const Resource price(ResourceType::BE, std::string(), currentLevel->Energy);
  // Checked here first, so a player short of energy is told without a server call. The server may
  // still refuse for the same reason, which OnStartLevelAnswer handles.
  if (account == nullptr || !account->HasEnoughOfResource(price)) {
    if (dialogs != nullptr) {
      dialogs->OpenNotEnoughEnergyWarningPopup(ResourceType::BE, currentLevel->Energy);
    }
    return;
  }
  // The answer may arrive after this screen is destroyed. Each callback tests the watcher before
  // it touches this object.
  const auto watch = life.Watcher();
  PlayFabCloudScriptManager::StartStoryLevel(
      currentLevel->Id, friendPlayFabId,
      [this, watch](const StartLevelResult& result) {
        if (watch.Alive()) {
          OnStartLevelAnswer(result);
        }
      },
      [this, watch](const platform::playfab::PlayFabError& error) {
        if (watch.Alive()) {
          OnStartLevelFailed(error.ErrorMessage);
        }
      });
  if (dialogs != nullptr) {
    clickPreventerPopup = dialogs->OpenClickPreventerPopup();
  }
}

void ChaptersMenu::OnStartLevelAnswer(const StartLevelResult& result) {
  MenuSounds::PlayEffect("Enter_Sound");
  if (result.CanStart) {
    // Removed once the start is granted, so another press cannot start the level again. After a
    // refusal the handlers stay, and the player can try again.
    RemoveSelectionHandlers();
    CloseClickPreventer();
    StartLevel();
    return;
  }
  CloseClickPreventer();
  const auto dialogs = ContainerManager::Find<DialogManager>();
  if (dialogs == nullptr || currentLevel == nullptr) {
    return;
  }
  if (result.ErrorCode == CanStartLevelError::NotEnoughEnergy) {
    dialogs->OpenNotEnoughEnergyWarningPopup(ResourceType::BE, currentLevel->Energy);
    return;
  }
  // Every other refusal (a locked level, a friend who cannot help) is told too: the player stays
  // on the team selection and may choose again.
  engine::Debug::LogWarning("ChaptersMenu: level " + std::to_string(currentLevel->Id) +
                            " was not started: " + result.ErrorMessage());
  dialogs->OpenWarningPopupView(LocalizationManager::GetLocalizedString("LEVEL_START_FAILED_POPUP_TITLE"),
                                LocalizationManager::GetLocalizedString("LEVEL_START_FAILED_POPUP_MESSAGE"), true, true,
                                nullptr, nullptr);
}

// Handles a call that failed as such; a refusal by the server arrives in OnStartLevelAnswer. The
// selection handlers stay in place here too.
void ChaptersMenu::OnStartLevelFailed(const std::string& reason) {
  CloseClickPreventer();
  engine::Debug::LogWarning("ChaptersMenu: the level start call failed: " + reason);
  if (const auto dialogs = ContainerManager::Find<DialogManager>()) {
    dialogs->OpenWarningPopupView(LocalizationManager::GetLocalizedString("LEVEL_START_FAILED_POPUP_TITLE"),
                                  LocalizationManager::GetLocalizedString("LEVEL_START_FAILED_POPUP_MESSAGE"), true,
                                  true, nullptr, nullptr);
  }
}

void ChaptersMenu::CloseClickPreventer() {
  if (ClickPreventerPopup* blocker = clickPreventerPopup.Get()) {
    blocker->Close();
  }
  // OnCharactersSelected takes a set reference as a call in progress, so it is cleared to let the
  // next press through.
  clickPreventerPopup = nullptr;
}

// Hands the choice over to the battle. Everything is written to the application and account before
// the scene is loaded, because this screen's own fields do not go with it.
void ChaptersMenu::StartLevel() {
  const auto app = MenuAccount::App();
  const auto account = MenuAccount::Account();
  if (app == nullptr || account == nullptr || currentLevel == nullptr) {
    return;
  }
  // A friend's character is lent only when both the character and its owner's id are there. Awake
  // takes back a lend that is still there on the next visit.
  if (friendsCharacter != nullptr && !friendPlayFabId.empty()) {
    account->AddFriendsCharacter(friendPlayFabId, friendsCharacter);
  }
  app->StageId = currentLevel->Id;
  app->DanceScene = currentLevel->Scene;
  account->SetCurrentCharacters(selectedCharacters);
  account->SetCurrentBuffs(selectedBuffs);
  // Works on the account's current buffs, so it has to follow SetCurrentBuffs.
  account->ConsumeCurrentBuffs();
  app->CurrentGameMode = GameMode::Story;
  if (const auto tutorials = MenuTutorials::Manager()) {
    tutorials->CompleteTutorial(19);
    if (tutorials->CompleteTutorial(59)) {
      tutorials->CommitTutorials();
    }
    tutorials->CompleteTutorial(131);
    tutorials->CompleteTutorial(125);
  }
  ScenesLoader::LoadScene(ApplicationScenes::GameInstaller, 0, true, false);
}

void ChaptersMenu::OnBackButton() {
  MenuSounds::PlayEffect("Click03_exit");
  WithdrawSteps();
  ScenesLoader::LoadScene(ApplicationScenes::MainMenu, 0, true, false);
}

void ChaptersMenu::WithdrawSteps() {
  // The carousel's and the level list's steps do not stay over the screen the player goes to.
  MenuTutorials::Withdraw({12, 54, 128, 121, 13, 55, 129, 122});
}

void ChaptersMenu::OnDestroy() {
  // Comes first, so that a late timer or server callback finds its watcher dead and does nothing.
  life.Invalidate();
  if (readyTimer) {
    readyTimer->Dispose();
    readyTimer.reset();
  }
  // The parts may be destroyed before this object, in whatever order, so each is reached through
  // its reference and tested.
  if (PagingScroll* carousel = pagingScroll.Get()) {
    carousel->OnPageScrolledEvent.Remove(pageSubscription);
  }
  if (Scripts::ChaptersMenu::ChapterPopup* popup = chapterPopup.Get()) {
    popup->OnLevelSelectedEvent.Remove(levelSelectedSubscription);
    popup->OnHideEvent.Remove(listHiddenSubscription);
    popup->OnShowAnimationFinishedEvent.Remove(listShownSubscription);
  }
  if (LevelDetailsPopup* details = levelDetailsPopup.Get()) {
    details->OnBackButtonClickedEvent.Remove(detailsBackSubscription);
    details->OnStartButtonClickedEvent.Remove(detailsStartSubscription);
  }
  RemoveSelectionHandlers();
  if (engine::Button* back = backButton.Get()) {
    back->OnClick().RemoveAllListeners();
  }
  // The routine's wait condition reads a field of this object, so it must not outlive it.
  StopRoutine(loadingRoutine);
  WithdrawSteps();
}

} // namespace Marivel::MainMenu
