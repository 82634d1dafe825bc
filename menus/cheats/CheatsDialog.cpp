/*
 * Builds and runs a developer panel with which a debug build changes local settings, completes
 * levels and unlocks content. BuildTemplate creates the objects by name, and OnInitialize finds
 * the buttons by those names to attach their actions, so the names in both must agree. Toggles and
 * game modes write to the ApplicationManager's settings, levels go through
 * CompleteLevelCheatsDialog, and dancers and staff are granted through cloud scripts. Callbacks
 * that may come after the dialog has gone ask a watcher of `life` first.
 */
#include "menus/cheats/CheatsDialog.h"

#include "backend/cloudscript/PlayFabCloudScriptManager.h"
#include "backend/user/PlayFabUserManager.h"
#include "engine/core/Debug.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/platform/Application.h"
#include "engine/ui/Image.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/application/ApplicationScenes.h"
#include "foundation/application/services/ScenesLoader.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/popups/ClickPreventerPopup.h"
#include "foundation/popups/PopupLayout.h"
#include "foundation/helpers/TransformExtension.h"
#include "foundation/serialization/SaverAndLoader.h"
#include "engine/core/SceneManager.h"
#include "menus/market/EconomyLayout.h"
#include "progression/account/PlayerAccount.h"
#include "progression/chapters/LevelsDatabase.h"

#include <algorithm>

namespace Marivel {

using Common::Container::ContainerManager;

namespace {
// The panel's own buttons: developer texts, not translated.
struct ButtonSpec {
  const char* name;
  const char* caption;
};
// The order here is the order on the panel. The three empty captions depend on a setting and are
// filled in by the UpdateToggle methods.
constexpr ButtonSpec MAIN_BUTTONS[] = {
    {"ResourcesButton", "Resources"},
    {"LevelsButton", "Complete levels"},
    {"UnlockMultiplayerButton", "Unlock multiplayer"},
    {"UnlockDanceValleyButton", "Unlock Diror Udezez"},
    {"ToggleTutorialButton", ""},
    {"ToggleEventTutorialButton", ""},
    {"ToggleMpDebugInfoButton", ""},
    {"UnlockAllCharactersButton", "Unlock all dancers"},
    {"UnlockAllLevelsButton", "Complete all levels"},
    {"UnlockAllTrainersButton", "Unlock all staff"},
    {"ClearButton", "Clear saved data"},
    {"CloseButton", "Close"},
};

std::shared_ptr<Application::ApplicationManager> AppManager() {
  return ContainerManager::Find<Application::ApplicationManager>();
}

engine::Button* TextButton(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                           const std::string& caption) {
  engine::Text* label = nullptr;
  engine::Button* button = PopupLayout::ButtonWithCaption(parent, name, position, {560.0f, 96.0f}, &label);
  if (label != nullptr) {
    label->SetText(caption);
    label->SetFontSize(32.0f);
  }
  return button;
}

// The word names what a tap will do, not the present state: an enabled option reads "Disable".
std::string Switch(bool on) { return on ? "Disable" : "Enable"; }
} // namespace

void CheatsDialog::BuildTemplate(engine::GameObject& root) {
  PopupLayout::Root(root);
  auto* dialog = root.AddComponent<CheatsDialog>();
  engine::Image* overlay = PopupLayout::Overlay(root, engine::Color{0.0f, 0.0f, 0.0f, 0.7f});
  overlay->gameObject()->SetName("OverlayButton");
  overlay->gameObject()->AddComponent<engine::Button>();
  engine::GameObject& panel = *PopupLayout::Panel(root, {1400.0f, 1000.0f})->gameObject();
  dialog->playerIdText = PopupLayout::Label(panel, "PlayerId", {0.0f, 440.0f}, {1300.0f, 56.0f}, 30.0f);
  dialog->versionText = PopupLayout::Label(panel, "GameVersion", {0.0f, 390.0f}, {1300.0f, 50.0f}, 28.0f);
  engine::GameObject& main = *PopupLayout::Rect(panel, "MainButtons", {0.0f, -40.0f}, {1300.0f, 800.0f})->gameObject();
  // Two columns filled row by row: entry 7 gets x = 300 and, as 7 / 2 is 3, y = 310 - 336 = -26.
  // Rows are 112 apart and buttons 96 high, which leaves a gap of 16.
  for (std::size_t i = 0; i < std::size(MAIN_BUTTONS); ++i) {
    const float x = i % 2 == 0 ? -300.0f : 300.0f;
    const float y = 310.0f - 112.0f * static_cast<float>(i / 2);
    TextButton(main, MAIN_BUTTONS[i].name, {x, y}, MAIN_BUTTONS[i].caption);
  }
  dialog->mainButtons = &main;
  engine::GameObject& levels =
      *PopupLayout::Rect(panel, "LevelButtons", {0.0f, -40.0f}, {1300.0f, 800.0f})->gameObject();
  TextButton(levels, "LevelsBackButton", {0.0f, -360.0f}, "Back");
  dialog->levelButtons = &levels;
  dialog->resourcesDialog = CheatsResourcesDialog::Build(root);
  dialog->completeLevelDialog = CompleteLevelCheatsDialog::Build(root);
}

void CheatsDialog::RegisterTemplate() {
  engine::TemplateRegistry::Register(std::string(DialogManager::PATH) + "/" +
                                         DialogManager::DialogClassName<CheatsDialog>(),
                                     [](engine::GameObject& root) { BuildTemplate(root); });
}

// The search starts at the dialog's root, so two objects with the same name would leave the choice
// to the search order. The result is null when the name is absent or its object has no Button.
engine::Button* CheatsDialog::FindButton(const std::string& name) const {
  engine::Transform* found = TransformExtension::FindChildByRecursive(*transform(), name);
  return found != nullptr ? found->gameObject()->GetComponent<engine::Button>() : nullptr;
}

// The name may be that of a text object or of a button: a text on the object itself wins, then one
// on a descendant called "Text"; otherwise the result is empty.
std::string CheatsDialog::Label(const std::string& name) const {
  engine::Transform* found = TransformExtension::FindChildByRecursive(*transform(), name);
  if (found == nullptr) return {};
  if (auto* text = found->gameObject()->GetComponent<engine::Text>()) return text->GetText();
  engine::Transform* caption = TransformExtension::FindChildByRecursive(*found, "Text");
  auto* text = caption != nullptr ? caption->gameObject()->GetComponent<engine::Text>() : nullptr;
  return text != nullptr ? text->GetText() : std::string();
}

void CheatsDialog::Wire(const std::string& name, std::function<void()> action) {
  if (engine::Button* button = FindButton(name)) {
    const auto watch = life.Watcher();
    // Old listeners go first, so wiring a button again replaces its action instead of running
    // both.
    button->OnClick().RemoveAllListeners();
    // The actions capture a bare `this`, so the watcher is asked before they run.
    button->OnClick().AddListener([watch, action] {
      if (watch.Alive()) action();
    });
  }
}

void CheatsDialog::OnInitialize() {
  if (!engine::Application::IsDebugBuild()) {
    // The panel exists for developers only; it closes as soon as it is listed (Start).
    engine::Debug::LogWarning("CheatsDialog: not available in a release build");
    if (engine::GameObject* main = mainButtons.Get()) main->SetActive(false);
    // Leaving before the first Wire gives the buttons no action until Start closes the dialog.
    return;
  }
  if (engine::GameObject* main = mainButtons.Get()) main->SetActive(true);
  if (engine::GameObject* levels = levelButtons.Get()) levels->SetActive(false);
  Wire("OverlayButton", [this] { Close(); });
  Wire("CloseButton", [this] { Close(); });
  Wire("ResourcesButton", [this] {
    if (CheatsResourcesDialog* resources = resourcesDialog.Get()) resources->Show();
  });
  Wire("LevelsButton", [this] { ShowLevelButtons(); });
  Wire("LevelsBackButton", [this] {
    if (engine::GameObject* main = mainButtons.Get()) main->SetActive(true);
    CloseLevelsButtons();
  });
  Wire("UnlockMultiplayerButton", [this] {
    UnlockGameMode(GameMode::Multiplayer);
    Close();
  });
  Wire("UnlockDanceValleyButton", [this] {
    UnlockGameMode(GameMode::DanceValley);
    Close();
  });
  // The flag is flipped in the settings first and the caption is then read back from them, so it
  // shows the stored value; the two toggles below work the same way.
  Wire("ToggleTutorialButton", [this] {
    if (const auto app = AppManager())
      app->GetApplicationSettings().TutorialEnabled = !app->GetApplicationSettings().TutorialEnabled;
    UpdateToggleTutorialButton();
  });
  Wire("ToggleEventTutorialButton", [this] {
    if (const auto app = AppManager()) {
      app->GetApplicationSettings().EventTutorialEnabled = !app->GetApplicationSettings().EventTutorialEnabled;
    }
    UpdateToggleEventTutorialButton();
  });
  Wire("ToggleMpDebugInfoButton", [this] {
    if (const auto app = AppManager())
      app->GetApplicationSettings().ShowDebugInfo = !app->GetApplicationSettings().ShowDebugInfo;
    UpdateToggleMpDebugInfoButton();
  });
  Wire("UnlockAllCharactersButton", [this] { UnlockAll(true); });
  Wire("UnlockAllTrainersButton", [this] { UnlockAll(false); });
  // Hands over all story levels in one list, where a button made by ShowLevelButtons hands over a
  // list of one.
  Wire("UnlockAllLevelsButton", [this] {
    if (CompleteLevelCheatsDialog* levels = completeLevelDialog.Get())
      levels->Show(LevelsDatabase::GetAllStoryLevels());
  });
  Wire("ClearButton", [this] { Clear(); });
  UpdateToggleTutorialButton();
  UpdateToggleEventTutorialButton();
  UpdateToggleMpDebugInfoButton();
  const auto account = PlayFabUserManager::Account();
  if (engine::Text* text = playerIdText.Get())
    text->SetText("Player Id: " + (account != nullptr ? account->PlayFabId() : std::string()));
  if (engine::Text* text = versionText.Get()) text->SetText("Game version: " + engine::Application::Version());
}

// Returns a copy for reading: a change to it would be lost, which is why the toggles write through
// the ApplicationManager. Without a manager the captions show the default settings.
Application::ApplicationSettings CheatsDialog::Settings() const {
  const auto app = AppManager();
  return app != nullptr ? app->GetApplicationSettings() : Application::ApplicationSettings{};
}

void CheatsDialog::SetButtonCaption(const std::string& name, const std::string& text) {
  if (engine::Button* button = FindButton(name)) {
    engine::Transform* caption = TransformExtension::FindChildByRecursive(*button->transform(), "Text");
    if (auto* label = caption != nullptr ? caption->gameObject()->GetComponent<engine::Text>() : nullptr)
      label->SetText(text);
  }
}

void CheatsDialog::UpdateToggleTutorialButton() {
  SetButtonCaption("ToggleTutorialButton", Switch(Settings().TutorialEnabled) + " tutorial");
}

void CheatsDialog::UpdateToggleEventTutorialButton() {
  SetButtonCaption("ToggleEventTutorialButton", Switch(Settings().EventTutorialEnabled) + " event tutorial");
}

void CheatsDialog::UpdateToggleMpDebugInfoButton() {
  SetButtonCaption("ToggleMpDebugInfoButton", Switch(Settings().ShowDebugInfo) + " MP debug info");
}

void CheatsDialog::UnlockGameMode(GameMode mode) {
  const auto app = AppManager();
  if (app == nullptr) return;
  auto& modes = app->GetApplicationSettings().UnlockedModes;
  // A mode already in the list ends the call here, which avoids both a duplicate entry and a
  // needless reload of the main menu.
  if (std::find(modes.begin(), modes.end(), mode) != modes.end()) {
    return;
  }
  modes.push_back(mode);
  const std::string scene(Common::EnumName(Application::ApplicationScenes::MainMenu));
  if (engine::SceneManager::HasScene(scene)) {
    Application::Services::ScenesLoader::LoadScene(Application::ApplicationScenes::MainMenu, 0, true, false);
  } else {
    engine::Debug::LogWarning("CheatsDialog: there is no " + scene + " scene yet to show the unlocked mode");
  }
}

void CheatsDialog::ShowLevelButtons() {
  if (engine::GameObject* main = mainButtons.Get()) main->SetActive(false);
  engine::GameObject* levels = levelButtons.Get();
  if (levels == nullptr) return;
  levels->SetActive(true);
  // Removes the buttons of an earlier opening, otherwise each visit would lay another set over the
  // last.
  CloseLevelsButtons();
  // CloseLevelsButtons has hidden the container as well, so it is shown again.
  levels->SetActive(true);
  std::vector<std::shared_ptr<GameLevel>> story;
  for (const Chapter& chapter : LevelsDatabase::StoryChapters()) {
    for (const auto& level : LevelsDatabase::GetAllLevelsForChapter(chapter)) {
      // Null levels are dropped here, so the grid below has no holes and can read level->Id
      // unchecked.
      if (level != nullptr) story.push_back(level);
    }
  }
  const auto watch = life.Watcher();
  for (std::size_t i = 0; i < story.size(); ++i) {
    const auto level = story[i];
    // Four columns: button 6 is in column 2 of row 1, so x = -450 + 600 = 150 and y = 330 - 100 =
    // 230.
    const float x = -450.0f + 300.0f * static_cast<float>(i % 4);
    const float y = 330.0f - 100.0f * static_cast<float>(i / 4);
    engine::Text* caption = nullptr;
    engine::Button* button = PopupLayout::ButtonWithCaption(
        *levels, "CompleteLevelButton[Id=" + std::to_string(level->Id) + "]", {x, y}, {280.0f, 86.0f}, &caption);
    if (caption != nullptr) {
      caption->SetRichText(true);
      caption->SetFontSize(26.0f);
      caption->SetText("Complete level <b>" + std::to_string(level->Id) + "</b>");
    }
    // Each listener keeps its own shared pointer to its level, so the level lives at least as long
    // as the handler.
    button->OnClick().AddListener([this, watch, level] {
      if (!watch.Alive()) return;
      if (CompleteLevelCheatsDialog* dialog = completeLevelDialog.Get()) dialog->Show({level});
    });
    completeLevelButtons.push_back(button);
  }
}

void CheatsDialog::CloseLevelsButtons() {
  if (engine::GameObject* levels = levelButtons.Get()) levels->SetActive(false);
  for (engine::Button* button : completeLevelButtons) {
    button->OnClick().RemoveAllListeners();
    engine::Object::Destroy(button->gameObject());
  }
  // Emptied so that a second call, such as the one from OnDestroy, does not go through destroyed
  // buttons.
  completeLevelButtons.clear();
}

// Blocks clicks, asks the cloud script for the unlock, refreshes inventory and currencies once it
// is granted, and only then lifts the block. A failure of either request also ends in `done`, so
// an error reply does not leave the screen blocked.
void CheatsDialog::UnlockAll(bool characters) {
  if (const auto dialogs = ContainerManager::Find<DialogManager>()) clickPreventer = dialogs->OpenClickPreventerPopup();
  const auto watch = life.Watcher();
  auto done = [this, watch] {
    // The reply can arrive after the dialog has gone, when its members must not be touched;
    // OnDestroy has closed the blocker by then.
    if (!watch.Alive()) return;
    if (ClickPreventerPopup* blocker = clickPreventer.Get()) blocker->Close();
    clickPreventer = nullptr;
  };
  auto granted = [done] {
    PlayFabUserManager::RefreshInventoryAndCurrencies(done, [done](const platform::playfab::PlayFabError&) { done(); });
  };
  auto failed = [done](const platform::playfab::PlayFabError& error) {
    engine::Debug::LogWarning("CheatsDialog: the unlock failed: " + error.ErrorMessage);
    done();
  };
  if (characters) {
    PlayFabCloudScriptManager::UnlockAllCharacters(granted, failed);
  } else {
    PlayFabCloudScriptManager::UnlockAllTrainers(granted, failed);
  }
}

void CheatsDialog::Clear() {
  // Only saved data is removed; this method leaves what is already loaded as it is, hence the
  // message to relaunch, with Quit as the popup's callback. Without a DialogManager the data goes
  // without a message.
  Common::Serialization::SaverAndLoader::RemoveAll();
  if (const auto dialogs = ContainerManager::Find<DialogManager>()) {
    dialogs->OpenWarningPopupView("Warning", "You need to relaunch the game now", true, true,
                                  [] { engine::Application::Quit(); });
  }
}

void CheatsDialog::Start() {
  if (!engine::Application::IsDebugBuild()) {
    Close();
  }
}

void CheatsDialog::OnDestroy() {
  // An unlock may still be waiting for its reply, and `done` will then return early, so the block
  // has to be lifted here.
  if (ClickPreventerPopup* blocker = clickPreventer.Get()) blocker->Close();
  CloseLevelsButtons();
}

} // namespace Marivel
