/*
 * Lets the player pick a song, a marker family and a difficulty, then stores the matching level on
 * the application object and loads the dance. Awake wires the controls and selects the first song;
 * later choices go through SelectLevel or a picker handler. Both routes set the selected chapter,
 * family and difficulty, then call RefreshLevelToPlay to turn them into one level and
 * RefreshConfirmButton to decide whether it can start. Confirming opens the character window,
 * whose start event stores the team and changes scene. Buying a locked song goes through a popup,
 * and its unlock event selects the same song again.
 */
#include "menus/dironudezez/DanceValleyMenu.h"

#include "engine/core/Debug.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/application/ISceneLoadingView.h"
#include "foundation/application/services/ScenesLoader.h"
#include "foundation/common/EnumNames.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "menus/chapters/MenuAccount.h"
#include "menus/chapters/MenuPictures.h"
#include "menus/profile/IChatPanel.h"
#include "foundation/localization/LocalizationManager.h"
#include "menus/chapters/MenuSounds.h"
#include "menus/dironudezez/UnlockDanceValleyChapterPopup.h"
#include "progression/account/PlayerAccount.h"
#include "progression/chapters/LevelsDatabase.h"
#include "progression/chapters/LevelsUtils.h"

#include <algorithm>

namespace Marivel::MainMenu {

using Application::ApplicationScenes;
using Application::Services::ScenesLoader;
using Common::Container::ContainerManager;
using Localization::LocalizationManager;

namespace {

bool Contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

} // namespace

// Must run before Awake, which wires whatever it finds in parts and skips the null entries. The
// references beside the raw pointers are what the tear-down reads, since a raw pointer cannot tell
// that its object is gone.
void DanceValleyMenu::SetParts(const Parts& value) {
  parts = value;
  qteRef = value.qteSelection;
  difficultyRef = value.difficultySelection;
  confirmRef = value.confirmButton;
  purchaseRef = value.purchaseButton;
  backRef = value.backButton;
  // The window is known only by its interface, so the cast to Component is what gives a reference
  // that can report its destruction. The cast yields null when no window was given.
  windowRef = dynamic_cast<engine::Component*>(value.characterSelectionWindow);
}

// Walks the chapter's ids in order and returns the first match, so with two levels of the same
// family and difficulty the earlier id wins. The clip is not compared here, unlike in
// AvailableDifficulties. Ids that the database does not know are skipped.
std::shared_ptr<GameLevel> DanceValleyMenu::FindLevel(const Chapter& chapter, QTEType qteType,
                                                      StageDifficulty difficulty) {
  for (int id : chapter.LevelsIds) {
    const auto level = LevelsDatabase::GetLevelById(id);
    if (level != nullptr && level->QTEType == qteType && level->StageMusicInfo.Difficulty == difficulty) {
      return level;
    }
  }
  return nullptr;
}

// The result may be empty, and a difficulty appears twice if two levels share it. Callers fall
// back to the front entry, so the order of the chapter's ids decides which difficulty is the
// default.
std::vector<StageDifficulty> DanceValleyMenu::AvailableDifficulties(const Chapter& chapter, QTEType qteType,
                                                                    const std::string& clip) {
  std::vector<StageDifficulty> found;
  for (int id : chapter.LevelsIds) {
    const auto level = LevelsDatabase::GetLevelById(id);
    if (level != nullptr && level->QTEType == qteType && level->StageMusicInfo.Clip == clip) {
      found.push_back(level->StageMusicInfo.Difficulty);
    }
  }
  return found;
}

// The order matters: pickers and buttons are wired before the first SelectLevel call, because that
// call drives the pickers and their events must already reach this menu.
void DanceValleyMenu::Awake() {
  if (const auto chat = Common::Container::ContainerManager::Find<MainMenu::IChatPanel>()) {
    chat->Hide();
  }
  if (const auto app = MenuAccount::App()) {
    app->CurrentGameMode = GameMode::DanceValley;
    if (parts.canvas != nullptr) {
      parts.canvas->SetWorldCamera(app->UICamera());
    }
  }
  if (parts.topBarView != nullptr) {
    parts.topBarView->SetSceneName(LocalizationManager::GetLocalizedString("DANCE_VALLEY_TITLE"));
  }
  for (GUI::TopBarView* bar : {parts.topBarView, parts.windowTopBarView}) {
    if (bar != nullptr) {
      bar->ShowCurrencies(topBarResources);
    }
  }
  if (parts.qteSelection != nullptr) {
    // The returned token is kept because OnDestroy needs it to remove this one handler and leave
    // other listeners of the picker in place.
    qteSubscription = parts.qteSelection->OnQTEModeSelectedEvent.Add([this](QTEType type) { OnQTEModeSelected(type); });
  }
  if (parts.difficultySelection != nullptr) {
    difficultySubscription = parts.difficultySelection->OnDifficultyLevelSelectedEvent.Add(
        [this](StageDifficulty difficulty) { OnDifficultyLevelSelected(difficulty); });
  }
  if (parts.confirmButton != nullptr) {
    // Old listeners are cleared first so that one press runs OnConfirm once. The purchase and back
    // buttons follow the same pattern.
    parts.confirmButton->OnClick().RemoveAllListeners();
    parts.confirmButton->OnClick().AddListener([this] { OnConfirm(); });
  }
  if (parts.purchaseButton != nullptr) {
    parts.purchaseButton->OnClick().RemoveAllListeners();
    parts.purchaseButton->OnClick().AddListener([this] { OnPurchase(); });
  }
  if (parts.backButton != nullptr) {
    parts.backButton->OnClick().RemoveAllListeners();
    parts.backButton->OnClick().AddListener([this] { OnBack(); });
  }
  // One level stands for each offered chapter: its first, and only if that one is Easy. For ids 7,
  // 8, 9 only level 7 is looked up; if it is Easy it goes into the list, otherwise the chapter is
  // logged and left out. An empty id list or an unknown first id ends the same way.
  std::vector<GameLevelPtr> kept;
  for (const Chapter& chapter : LevelsDatabase::DanceValleyChapters()) {
    const auto first = chapter.LevelsIds.empty() ? nullptr : LevelsDatabase::GetLevelById(chapter.LevelsIds.front());
    if (first != nullptr && first->StageMusicInfo.Difficulty == StageDifficulty::Easy) {
      kept.push_back(first);
    } else {
      engine::Debug::LogWarning("DanceValleyMenu: chapter " + std::to_string(chapter.Id) +
                                " does not begin with an Easy level; it is not offered");
    }
  }
  if (parts.spawner != nullptr) {
    levelsViews = parts.spawner->Spawn<GameLevelPtr, LevelView>(kept);
  }
  for (std::size_t i = 0; i < levelsViews.size(); ++i) {
    LevelView* view = levelsViews[i];
    view->gameObject()->SetName("LevelView" + std::to_string(i));
    view->OnLevelButtonClickedEvent.Clear();
    // The token is stored together with a reference to its tile, so OnDestroy can skip tiles that
    // have already gone.
    tileSubscriptions.emplace_back(
        view, view->OnLevelButtonClickedEvent.Add([this](const GameLevelPtr& level) { SelectLevel(level); }));
    // Object names count from 0 and the visible numbers from 1: the first tile is LevelView0 and
    // shows 1.
    view->SetLevelNumberText(static_cast<int>(i) + 1);
  }
  if (!kept.empty()) {
    SelectLevel(kept.front());
  }
  // SelectLevel already refreshes the button, but it does not run when no chapter was kept. This
  // call then leaves the button disabled, as there is no level to play.
  RefreshConfirmButton();
  if (parts.characterSelectionWindow != nullptr) {
    parts.characterSelectionWindow->Hide();
  }
  // The loading view goes last, so the screen is filled before it is uncovered.
  if (const auto loading = ContainerManager::Find<Application::ISceneLoadingView>()) {
    loading->Hide();
  }
}

LevelView* DanceValleyMenu::TileOf(const GameLevelPtr& level) const {
  if (level == nullptr) {
    return nullptr;
  }
  // Tiles stand for chapters: the tile of the chapter that holds the level.
  const auto& chapters = LevelsDatabase::DanceValleyChapters();
  for (std::size_t i = 0; i < chapters.size() && i < levelsViews.size(); ++i) {
    if (Contains(chapters[i].LevelsIds, level->Id)) {
      return levelsViews[i];
    }
  }
  return nullptr;
}

// With nothing selected the answer is false, so callers treat that state like a locked song.
bool DanceValleyMenu::IsSelectedUnlocked() const {
  return selectedLevel != nullptr && LevelsUtils::IsDanceValleyLevelUnlocked(*selectedLevel);
}

// Rebuilds everything that depends on the song. It is also called again for the song already
// selected, after an unlock, so each step has to give the right result on a repeat. A null level
// changes nothing.
void DanceValleyMenu::SelectLevel(const GameLevelPtr& level) {
  if (level == nullptr) {
    return;
  }
  // The old highlight must go before selectedLevel is overwritten, because the old tile is found
  // through it. On the first call selectedLevel is null and there is nothing to turn off.
  if (LevelView* previous = TileOf(selectedLevel)) {
    previous->SetHighlightEnabled(false);
  }
  selectedLevel = level;
  if (LevelView* tile = TileOf(level)) {
    tile->SetHighlightEnabled(true);
  }
  // Reset first, so a level that belongs to no chapter does not keep the chapter of the previous
  // song.
  selectedChapter.reset();
  for (const Chapter& chapter : LevelsDatabase::DanceValleyChapters()) {
    if (Contains(chapter.LevelsIds, level->Id)) {
      selectedChapter = chapter;
      break;
    }
  }
  MenuSounds::StopMusic();
  MenuSounds::PlayMusic(level->StageMusicInfo.Clip);
  if (selectedChapter && parts.chapterPicture != nullptr) {
    MenuPictures::Show(selectedChapter->IconAddressable, parts.chapterPicture);
  }
  if (parts.songName != nullptr) {
    parts.songName->SetText(level->StageMusicInfo.Name);
  }
  // Read only after selectedLevel has been replaced, since the check looks at that field and not
  // at the parameter.
  const bool unlocked = IsSelectedUnlocked();
  std::string priceText;
  if (selectedChapter) {
    // The separator is added only once some text exists, so two prices come out as "A B" with no
    // leading space.
    for (const auto& price : selectedChapter->Prices) {
      priceText += (priceText.empty() ? "" : " ") + price.GetAmountAndIconString();
    }
  }
  // A default chapter stands in when none holds the level, so the lookups below need no separate
  // branch for that case.
  const Chapter chapter = selectedChapter.value_or(Chapter{});
  // Waterfall first, as the song's opening family; a song without a Waterfall level opens on the
  // tile's own family, so the level to play always exists.
  selectedQTEType = QTEType::Waterfall;
  if (FindLevel(chapter, QTEType::Waterfall, level->StageMusicInfo.Difficulty) == nullptr &&
      AvailableDifficulties(chapter, QTEType::Waterfall, level->StageMusicInfo.Clip).empty()) {
    selectedQTEType = level->QTEType;
  }
  // The tile's own difficulty is kept if the chosen family has it, otherwise the first one on
  // offer is taken. The empty case is tested before front() is reached, because front() on an
  // empty vector is undefined.
  const auto difficulties = AvailableDifficulties(chapter, selectedQTEType, level->StageMusicInfo.Clip);
  selectedDifficulty =
      std::find(difficulties.begin(), difficulties.end(), level->StageMusicInfo.Difficulty) != difficulties.end() ||
              difficulties.empty()
          ? level->StageMusicInfo.Difficulty
          : difficulties.front();
  if (parts.qteSelection != nullptr) {
    // Set before the pickers so their events (which refresh the level) see the new song.
    parts.qteSelection->SetInteractable(unlocked, true);
    // Modes are selected only for an unlocked song. SelectMode can raise the picker's event and so
    // run OnQTEModeSelected in the middle of this method; the song, chapter, family and difficulty
    // are already set by then.
    if (unlocked) {
      parts.qteSelection->SelectMode(selectedQTEType);
    }
  }
  if (parts.difficultySelection != nullptr) {
    parts.difficultySelection->SetAvailableLevels(difficulties);
    parts.difficultySelection->SetInteractable(unlocked);
    if (unlocked) {
      parts.difficultySelection->SelectMode(selectedDifficulty);
    }
  }
  // Needed even after the pickers: for a locked song neither SelectMode call runs, so no picker
  // event would have updated levelToPlay.
  RefreshLevelToPlay();
  if (parts.purchaseText != nullptr) {
    parts.purchaseText->SetText(LocalizationManager::GetFormatLocalizedString("DANCE_VALLEY_BUY_SONG", {priceText}));
  }
  RefreshConfirmButton();
  if (parts.chapterLocked != nullptr) {
    parts.chapterLocked->SetActive(!unlocked);
  }
  if (parts.purchaseButton != nullptr) {
    parts.purchaseButton->gameObject()->SetActive(!unlocked);
  }
}

// Runs for the player's choice and also for SelectMode calls made by this class. The clip of the
// selected song limits the difficulties to that song.
void DanceValleyMenu::OnQTEModeSelected(QTEType qteType) {
  selectedQTEType = qteType;
  // The family decides which difficulties the song has; one that it lacks gives way to its first.
  if (selectedChapter && selectedLevel != nullptr) {
    const auto difficulties = AvailableDifficulties(*selectedChapter, qteType, selectedLevel->StageMusicInfo.Clip);
    if (parts.difficultySelection != nullptr) {
      parts.difficultySelection->SetAvailableLevels(difficulties);
    }
    if (!difficulties.empty() &&
        std::find(difficulties.begin(), difficulties.end(), selectedDifficulty) == difficulties.end()) {
      // The field is set before the picker, so a handler run by SelectMode already sees the new
      // value. If the family offers only Easy and another difficulty was selected, both end up on
      // Easy.
      selectedDifficulty = difficulties.front();
      if (parts.difficultySelection != nullptr) {
        parts.difficultySelection->SelectMode(selectedDifficulty);
      }
    }
  }
  RefreshLevelToPlay();
  RefreshConfirmButton();
}

void DanceValleyMenu::OnDifficultyLevelSelected(StageDifficulty difficulty) {
  selectedDifficulty = difficulty;
  RefreshLevelToPlay();
  RefreshConfirmButton();
}

// Turns the selected chapter, family and difficulty into one level. Call it after changing any of
// the three, and before RefreshConfirmButton, which reads the result.
void DanceValleyMenu::RefreshLevelToPlay() {
  levelToPlay = selectedChapter ? FindLevel(*selectedChapter, selectedQTEType, selectedDifficulty) : nullptr;
  if (levelToPlay == nullptr) {
    engine::Debug::LogWarning("DanceValleyMenu: the song has no " + std::string(Common::EnumName(selectedQTEType)) +
                              " " + std::string(Common::EnumName(selectedDifficulty)) + " level");
    // Application state keeps its former stage here. OnConfirm refuses a null levelToPlay, so that
    // stage cannot be started from this menu while the combination has no level.
    return;
  }
  // LoadScene is given no level later on, so this is where the menu hands over its choice.
  if (const auto app = MenuAccount::App()) {
    app->StageId = levelToPlay->Id;
    app->SelectedStageId = levelToPlay->Id;
    app->DanceScene = levelToPlay->Scene;
  }
}

// A song can be selected and have a level yet still be locked, so all three conditions are needed.
// The look object follows the same flag to keep it in step with the button.
void DanceValleyMenu::RefreshConfirmButton() {
  const bool ready = selectedLevel != nullptr && levelToPlay != nullptr && IsSelectedUnlocked();
  if (parts.confirmButton != nullptr) {
    parts.confirmButton->SetInteractable(ready);
  }
  if (parts.confirmEnabledLook != nullptr) {
    parts.confirmEnabledLook->SetActive(ready);
  }
}

void DanceValleyMenu::OnConfirm() {
  ICharacterSelectionWindow* window = parts.characterSelectionWindow;
  if (window == nullptr || levelToPlay == nullptr) {
    return;
  }
  window->Show();
  // Drops handlers left from an earlier opening, so that confirming twice does not start the dance
  // twice or lose the first pair of tokens.
  RemoveSelectionHandlers();
  selectionStartSubscription = window->OnStartButtonClickedEvent().Add(
      [this](const std::vector<std::string>& ids, const ICharacterSelectionWindow::Buffs& buffs, const std::string&,
             const std::shared_ptr<Character>&) { OnCharactersSelected(ids, buffs); });
  selectionBackSubscription = window->OnBackButtonClickedEvent().Add([this] { RemoveSelectionHandlers(); });
}

// The window is touched only while windowRef reports it alive, which matters when this runs from
// OnDestroy. The tokens go back to 0, their starting value, in either case.
void DanceValleyMenu::RemoveSelectionHandlers() {
  if (ICharacterSelectionWindow* window = windowRef.Get() != nullptr ? parts.characterSelectionWindow : nullptr) {
    window->OnStartButtonClickedEvent().Remove(selectionStartSubscription);
    window->OnBackButtonClickedEvent().Remove(selectionBackSubscription);
  }
  selectionStartSubscription = 0;
  selectionBackSubscription = 0;
}

void DanceValleyMenu::OnCharactersSelected(const std::vector<std::string>& ids,
                                           const ICharacterSelectionWindow::Buffs& buffs) {
  RemoveSelectionHandlers();
  const auto app = MenuAccount::App();
  const auto account = app != nullptr ? app->PlayerAccountAs<PlayerAccount>() : nullptr;
  if (account == nullptr) {
    return;
  }
  account->SetCurrentCharacters(ids);
  // ConsumeCurrentBuffs takes no argument and works on the account's current buffs, so they have
  // to be set before it is called.
  account->SetCurrentBuffs(buffs);
  account->ConsumeCurrentBuffs();
  app->CurrentGameMode = GameMode::DanceValley;
  ScenesLoader::LoadScene(ApplicationScenes::GameInstaller, 0, true, false);
}

void DanceValleyMenu::OnBack() {
  MenuSounds::PlayEffect("Click03_exit");
  ScenesLoader::LoadScene(ApplicationScenes::MainMenu, 0, true, false);
}

void DanceValleyMenu::OnPurchase() {
  const auto dialogs = ContainerManager::Find<DialogManager>();
  if (dialogs == nullptr || !selectedChapter) {
    return;
  }
  UnlockDanceValleyChapterPopup* popup = dialogs->OpenUnlockDanceValleyChapterPopup(*selectedChapter);
  unlockPopup = popup;
  if (popup != nullptr) {
    // The popup may raise its event after this menu is gone, so the handler holds a reference and
    // checks it instead of capturing this.
    engine::Ref<DanceValleyMenu> self(this);
    unlockSubscription = popup->OnChapterUnlockedEvent.Add([self] {
      if (DanceValleyMenu* menu = self.Get()) {
        menu->OnChapterUnlocked();
      }
    });
  }
}

// The popup closes itself before raising its event, so the reference may already be empty here.
void DanceValleyMenu::OnChapterUnlocked() {
  if (UnlockDanceValleyChapterPopup* popup = unlockPopup.Get()) {
    popup->OnChapterUnlockedEvent.Remove(unlockSubscription);
  }
  unlockSubscription = 0;
  unlockPopup = nullptr;
  const GameLevelPtr level = selectedLevel;
  // Selecting the same song again repeats the unlock check, which turns the pickers on and hides
  // the lock and the purchase button. The song's music is also started anew.
  SelectLevel(level);
  if (LevelView* tile = TileOf(level)) {
    tile->RefreshTextColors();
  }
}

// Reads the references and not parts, because a part may have been destroyed before this menu.
// Each handler that captures this is removed from whatever is still alive, since it would
// otherwise call into a destroyed menu.
void DanceValleyMenu::OnDestroy() {
  if (QTESelectionView* picker = qteRef.Get()) {
    picker->OnQTEModeSelectedEvent.Remove(qteSubscription);
  }
  if (DifficultyLevelSelectionView* picker = difficultyRef.Get()) {
    picker->OnDifficultyLevelSelectedEvent.Remove(difficultySubscription);
  }
  for (engine::Button* button : {confirmRef.Get(), purchaseRef.Get(), backRef.Get()}) {
    if (button != nullptr) {
      button->OnClick().RemoveAllListeners();
    }
  }
  for (auto& [tile, token] : tileSubscriptions) {
    if (LevelView* view = tile.Get()) {
      view->OnLevelButtonClickedEvent.Remove(token);
    }
  }
  tileSubscriptions.clear();
  RemoveSelectionHandlers();
  if (UnlockDanceValleyChapterPopup* popup = unlockPopup.Get()) {
    popup->OnChapterUnlockedEvent.Remove(unlockSubscription);
  }
}

} // namespace Marivel::MainMenu
