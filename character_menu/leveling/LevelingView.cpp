/*
 * Builds and runs the training panel, where a selection in the grid is turned into a previewed
 * level and, on a click, into an upgrade request. Show wires the buttons, the grid and the upgrade
 * state to this view, and selection changes then flow through RefreshTargetLevelDisplayData to the
 * level text, the experience bar and the button looks. A level-up click chooses the items, lets a
 * listener refuse, and hands the rest to LevelingViewState, whose upgraded event brings the view
 * back to an empty selection. The tutorial steps are advanced along the same path. Connections are
 * held as members, so assigning an empty one ends the listening.
 */
#include "character_menu/leveling/LevelingView.h"

#include "character_menu/leveling/CharacterLevelingView.h"
#include "character_menu/leveling/TrainDrinksChooser.h"
#include "character_menu/leveling/TrainItemView.h"
#include "character_menu/menu/CharacterMenuLayout.h"
#include "engine/core/Debug.h"
#include "engine/ui/GridLayoutGroup.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/helpers/EventCallbackExtensions.h"
#include "foundation/localization/LocalizationManager.h"
#include "hud/tutorial/TutorialManager.h"

#include <algorithm>

namespace Marivel {

using Layout = CharacterMenuLayout;
using Localization::LocalizationManager;
using Tutorial::TutorialManager;

namespace {
// Looked up anew at each use and may be null, so callers test the result before touching it.
std::shared_ptr<TutorialManager> Tutorials() { return Common::Container::ContainerManager::Find<TutorialManager>(); }
} // namespace

// Creates the root, adds the requested view type and lets it fill in its children. The root is
// switched off at the end, so the panel stays hidden until it is shown.
template <typename TView>
TView* LevelingView::Build(engine::GameObject& parent) {
  engine::RectTransform* root = Layout::Rect(parent, "LevelingView", {0.0f, -40.0f}, {1500.0f, 860.0f});
  auto* view = root->gameObject()->AddComponent<TView>();
  view->SetObjectToHide(root->gameObject());
  view->Build();
  root->gameObject()->SetActive(false);
  return view;
}

// The template body lives in this source file, so each view type used elsewhere needs an explicit
// instantiation here; a new type without one fails at link time.
template LevelingView* LevelingView::Build<LevelingView>(engine::GameObject&);
template CharacterLevelingView* LevelingView::Build<CharacterLevelingView>(engine::GameObject&);

void LevelingView::Build() {
  engine::GameObject& root = *gameObject();
  // The menu behind steps back and takes no touches while the panel is open.
  engine::Image* dim = Layout::Picture(root, "Dim", {0.0f, 40.0f}, {2400.0f, 1400.0f}, "UI/Overlay");
  // The overlay has to stretch over its whole rectangle, whatever the proportions of its picture.
  dim->SetPreserveAspect(false);
  dim->SetColor(engine::Color{0.0f, 0.0f, 0.0f, 0.7f});
  dim->SetRaycastTarget(true);
  Layout::Panel(root, "Back", {0.0f, 0.0f}, {1500.0f, 860.0f});
  titleText = Layout::Label(root, "Title", {0.0f, 370.0f}, {1100.0f, 80.0f}, 52.0f);
  levelTransitionText = Layout::Label(root, "LevelTransition", {0.0f, 290.0f}, {1100.0f, 64.0f}, 42.0f);
  levelTransitionText->SetRichText(true);
  engine::Slider* demoSlider = Layout::ProgressBar(root, "DemoExperienceBar", {0.0f, 230.0f}, {900.0f, 30.0f});
  auto* demo = demoSlider->gameObject()->AddComponent<GUI::DemoExperienceBar>();
  demo->SetHideOnAwake(false);
  demo->SetSlider(demoSlider);
  engine::Text* gained = Layout::Label(root, "DemoGained", {-560.0f, 230.0f}, {200.0f, 44.0f}, 34.0f);
  gained->SetAlignment(engine::TextAlignment::Right);
  demo->SetGainedText(gained);
  engine::Text* left = Layout::Label(root, "DemoTarget", {560.0f, 230.0f}, {200.0f, 44.0f}, 34.0f);
  left->SetAlignment(engine::TextAlignment::Left);
  demo->SetTargetText(left);
  demoExperienceBar = demo;
  engine::RectTransform* gridRect = Layout::Rect(root, "TrainingItemsGrid", {0.0f, -10.0f}, {1380.0f, 360.0f});
  auto* layout = gridRect->gameObject()->AddComponent<engine::GridLayoutGroup>();
  layout->SetCellSize({300.0f, 330.0f});
  layout->SetSpacing({30.0f, 20.0f});
  layout->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  auto* spawner = gridRect->gameObject()->AddComponent<Common::GUI::ViewSpawner>();
  // The spawner refers to the template by its key alone, so the template is registered before the
  // key is handed over.
  TrainItemView::RegisterTemplate();
  spawner->SetTemplate(TrainItemView::TEMPLATE);
  auto* grid = gridRect->gameObject()->AddComponent<TrainingItemsGrid>();
  grid->SetSpawner(spawner);
  grid->SetHideOnAwake(false);
  trainingItemsGrid = grid;
  // Shared output for the button captions: each Layout::Button call below overwrites it, so a
  // caption must be set up before the next button is made. The level-up caption is also stored,
  // because its text changes later.
  engine::Text* caption = nullptr;
  resetButton = Layout::Button(root, "ResetButton", {-480.0f, -320.0f}, {300.0f, 100.0f}, &caption);
  caption->SetText(LocalizationManager::GetLocalizedString("LEVELING_VIEW_RESET"));
  autoButton = Layout::Button(root, "AutoButton", {-160.0f, -320.0f}, {300.0f, 100.0f}, &caption);
  caption->SetText(LocalizationManager::GetLocalizedString("LEVELING_VIEW_AUTO"));
  levelUpButton = Layout::Button(root, "LevelUpButton", {330.0f, -320.0f}, {560.0f, 110.0f}, &caption);
  caption->SetRichText(true);
  caption->SetText(LocalizationManager::GetLocalizedString("GENERAL_LEVEL_UP"));
  levelUpButtonText = caption;
  closeButton = Layout::Button(root, "CloseButton", {690.0f, 370.0f}, {90.0f, 90.0f}, &caption);
  caption->SetText("X");
}

void LevelingView::Awake() { BaseTargetViewer::Awake(); }

// May run again with other data while the view lives on. Listeners are therefore replaced rather
// than added, and the old connections give way to new ones.
void LevelingView::Show(const LevelingViewData& data) {
  BaseTargetViewer::Show(data);
  if (engine::Button* button = levelUpButton.Get()) {
    EventCallbackExtensions::ReplaceListeners(button->OnClick(), [this] { OnLevelUpButtonClicked(); });
  }
  if (engine::Button* button = autoButton.Get()) {
    EventCallbackExtensions::ReplaceListeners(button->OnClick(), [this] { OnAutoButtonButtonClicked(); });
  }
  if (engine::Button* button = closeButton.Get()) {
    EventCallbackExtensions::ReplaceListeners(button->OnClick(), [this] { OnCloseButtonClicked(); });
  }
  if (engine::Button* button = resetButton.Get()) {
    EventCallbackExtensions::ReplaceListeners(button->OnClick(), [this] { OnResetButtonButtonClicked(); });
  }
  // Cleared before the null test, so that a state from an earlier opening cannot refresh this view
  // when the new data brings no state.
  upgradedConnection = {};
  popupClosedConnection = {};
  if (data.LevelingViewState != nullptr) {
    upgradedConnection = data.LevelingViewState->OnUpgradedEvent.Connect([this] { RefreshAll(); });
  }
  if (TrainingItemsGrid* grid = trainingItemsGrid.Get()) {
    // The call is virtual, so a derived view such as the pricing one also updates itself on each
    // change of the selection.
    drinksConnection = grid->OnSelectedDrinksChangedEvent.Connect([this] { RefreshTargetLevelDisplayData(); });
  }
  if (const auto tutorials = Tutorials()) {
    // Both calls are made before the results are combined; putting them directly into the
    // condition would skip 47 whenever 41 was shown.
    const bool shown41 = tutorials->ShowTutorial(41);
    const bool shown47 = tutorials->ShowTutorial(47);
    if (shown41 || shown47) {
      ListenToTutorial();
    }
  }
  if (engine::Text* title = titleText.Get()) {
    title->SetText(data.Title);
  }
  // The selection is cleared first, so the bar drawn afterwards starts from the current experience
  // with nothing gained.
  Refresh();
  RefreshDemoExperienceBar();
}

void LevelingView::Hide() {
  for (const auto& button : {autoButton, resetButton, closeButton}) {
    if (engine::Button* shown = button.Get()) {
      shown->OnClick().RemoveAllListeners();
    }
  }
  // With the panel hidden, changes in the grid no longer reach the display code; the next Show
  // connects again.
  drinksConnection = {};
  // The drinks hint waits on this view only: it does not stay over the screen the player goes to.
  if (const auto tutorials = Tutorials()) {
    tutorials->WithdrawTutorial(42);
  }
  BaseTargetViewer::Hide();
}

// Reloads the items from the state and drops the selection, since the amounts picked earlier may
// no longer exist after an upgrade. Without a grid or state the two buttons are still updated.
void LevelingView::Refresh() {
  RefreshResetAndAutoButtons();
  TrainingItemsGrid* grid = trainingItemsGrid.Get();
  const auto& state = Target().LevelingViewState;
  if (grid == nullptr || state == nullptr) {
    return;
  }
  grid->Show(state->GetTrainItems());
  grid->UnselectAllItems();
}

void LevelingView::RefreshAll() {
  Refresh();
  RefreshDemoExperienceBar();
}

void LevelingView::RefreshGrid() {
  if (TrainingItemsGrid* grid = trainingItemsGrid.Get()) {
    grid->Refresh();
  }
}

// Current experience plus what the selection would give: 1200 owned and 500 selected make 1700. A
// missing grid or model counts as zero.
int LevelingView::GetTargetExperience() const {
  const auto& model = Target().ExperienceModel;
  const TrainingItemsGrid* grid = trainingItemsGrid.Get();
  return (grid != nullptr ? grid->GetGeneralExperience() : 0) + (model != nullptr ? model->Experience : 0);
}

// The level shown as the goal, rounded up while a bar is partly filled. If level 3 requires 1000
// and level 4 requires 1500, then 1200 gives 4 but exactly 1000 gives 3. The result is capped at
// the highest possible level.
int LevelingView::GetTargetLevel() const {
  const auto& model = Target().ExperienceModel;
  if (model == nullptr) {
    return 0;
  }
  const int experience = GetTargetExperience();
  int level = model->GetLevelByExperience(experience);
  for (const auto& row : model->GetRecords()) {
    if (row.Id == level) {
      // A partly filled bar leads towards the next level; a requirement met exactly keeps its level.
      if (row.RequiredExperience < experience) {
        ++level;
      }
      break;
    }
  }
  return std::min(level, model->GetMaxPossibleLevel());
}

// Updates the preview after a selection change and moves the tutorial from step 42 to 43. The
// second step is tried only when the first reports completion, so later changes do not depend on
// the tutorial.
void LevelingView::RefreshTargetLevelDisplayData() {
  const auto& model = Target().ExperienceModel;
  if (model != nullptr) {
    if (engine::Text* transition = levelTransitionText.Get()) {
      transition->SetText(model->GetTransitionString(transitionTextColor, model->Level, GetTargetLevel()));
    }
  }
  RefreshDemoExperienceBar();
  if (const auto tutorials = Tutorials(); tutorials != nullptr && tutorials->CompleteTutorial(42)) {
    tutorials->ShowTutorial(43);
  }
}

void LevelingView::RefreshDemoExperienceBar() {
  const auto& model = Target().ExperienceModel;
  const TrainingItemsGrid* grid = trainingItemsGrid.Get();
  if (GUI::DemoExperienceBar* bar = demoExperienceBar.Get(); bar != nullptr && model != nullptr) {
    // The bar model is kept as long as it points to the same experience model, and just its
    // numbers are updated. Another experience model gets a fresh bar model, which must be shown
    // again.
    if (demoExperienceBarModel == nullptr || demoExperienceBarModel->ExperienceModel != model) {
      demoExperienceBarModel = std::make_shared<GUI::DemoExperienceBarModel>(GetTargetLevel(), model);
      bar->Show(demoExperienceBarModel);
    }
    demoExperienceBarModel->TargetLevel = GetTargetLevel();
    demoExperienceBarModel->SetGainedExperience(grid != nullptr ? grid->GetGeneralExperience() : 0);
  }
  bool anySelected = false;
  if (grid != nullptr) {
    for (const auto& kind : grid->TrainItemModels()) {
      // Empty entries are skipped; one unit of any kind is enough to enable the level-up button.
      anySelected = anySelected || (kind != nullptr && kind->SelectedAmount() > 0);
    }
  }
  SetLook(levelUpButton.Get(), anySelected);
  RefreshResetAndAutoButtons();
}

void LevelingView::RefreshResetAndAutoButtons() {
  const auto& state = Target().LevelingViewState;
  const bool hasItems = state != nullptr && state->HasExperienceItems();
  SetLook(resetButton.Get(), hasItems);
  SetLook(autoButton.Get(), hasItems);
}

// Sets the click state and the tint together, so a button that takes no clicks also looks dimmed.
void LevelingView::SetLook(engine::Button* button, bool enabled) {
  if (button == nullptr) {
    return;
  }
  button->SetInteractable(enabled);
  if (auto* image = button->gameObject()->GetComponent<engine::Image>()) {
    image->SetColor(enabled ? engine::Color{1.0f, 1.0f, 1.0f, 1.0f} : engine::Color{0.45f, 0.45f, 0.5f, 0.8f});
  }
}

// Turns the selection into a request and sends it, stopping early when data is missing, nothing
// would be used or a listener refuses. No experience is changed here; the display follows when the
// state reports the upgrade.
void LevelingView::OnLevelUpButtonClicked() {
  if (const auto tutorials = Tutorials(); tutorials != nullptr && tutorials->CompleteTutorial(43)) {
    tutorials->CommitTutorials();
  }
  // A copy, so the checks and the upgrade below use the same state even if a listener changes the
  // target in between.
  const LevelingViewData data = Target();
  const TrainingItemsGrid* grid = trainingItemsGrid.Get();
  if (data.LevelingViewState == nullptr || data.ExperienceModel == nullptr || grid == nullptr) {
    return;
  }
  const auto& model = *data.ExperienceModel;
  RaiseLevelRequest request;
  // The chooser gets the experience required for the top level and the amount already owned, the
  // two bounds for what can still be used.
  request.Drinks = TrainDrinksChooser::Choose(
      grid->TrainItemModels(), model.GetRequiredExperienceForLevel(model.GetMaxPossibleLevel()), model.Experience);
  if (request.Drinks.empty()) {
    // Already at the top: nothing would be used, so nothing is asked.
    return;
  }
  // Stays without a value in the base view, which tells a listener that no prices were worked out;
  // an empty list means they were and came to nothing.
  request.Prices = GetPricesForTargetLevel();
  // The price is checked before the request leaves: a request sent cannot be taken back.
  OnRaiseLevelClickedEvent.Invoke(request);
  if (request.Refused) {
    return;
  }
  // Connected before the upgrade starts, so the closing of the result popup cannot be missed.
  popupClosedConnection =
      data.LevelingViewState->LevelingResultPopupClosed.Connect([this] { OnLevelingResultPopupClosed(); });
  data.LevelingViewState->Upgrade(request.Drinks);
}

// Releases its own connection, so it runs once per upgrade, then offers tutorial 44.
void LevelingView::OnLevelingResultPopupClosed() {
  if (Target().LevelingViewState != nullptr) {
    popupClosedConnection = {};
  } else {
    engine::Debug::LogError("Leveling view Target is null!");
  }
  if (const auto tutorials = Tutorials(); tutorials != nullptr && tutorials->ShowTutorial(44)) {
    ListenToTutorial();
  }
}

void LevelingView::OnAutoButtonButtonClicked() {
  if (TrainingItemsGrid* grid = trainingItemsGrid.Get()) {
    grid->SelectAllItems();
  }
}

void LevelingView::OnResetButtonButtonClicked() {
  if (TrainingItemsGrid* grid = trainingItemsGrid.Get()) {
    grid->UnselectAllItems();
  }
}

void LevelingView::OnCloseButtonClicked() {
  if (const auto tutorials = Tutorials(); tutorials != nullptr && tutorials->CompleteTutorial(45)) {
    tutorials->ShowTutorial(46);
  }
  Hide();
}

// Holds a single connection: listening again replaces the previous one instead of adding a second
// callback.
void LevelingView::ListenToTutorial() {
  if (const auto tutorials = Tutorials()) {
    tutorialConnection = tutorials->TutorialCompleted.Connect([this](int id) { OnTutorialCompleted(id); });
  }
}

void LevelingView::OnTutorialCompleted(int id) {
  // Each listening covers one completion. It is dropped before the next step is shown and renewed
  // below if that step appears.
  tutorialConnection = {};
  const auto tutorials = Tutorials();
  if (tutorials == nullptr) {
    return;
  }
  // Maps 41 to 42, 44 to 45 and 47 to 52. Other ids give 0, which ends the chain here; steps 43
  // and 46 are started by the selection and the close button instead.
  const int next = id == 41 ? 42 : id == 44 ? 45 : id == 47 ? 52 : 0;
  if (next != 0 && tutorials->ShowTutorial(next)) {
    ListenToTutorial();
  }
}

// The callbacks capture this view by raw pointer, so they are all cut before it goes away.
void LevelingView::OnDestroy() {
  upgradedConnection = {};
  drinksConnection = {};
  popupClosedConnection = {};
  tutorialConnection = {};
}

} // namespace Marivel
