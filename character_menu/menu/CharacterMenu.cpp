/*
 * Builds the dancer scene in code and moves it between two states: a grid of owned dancers, and a
 * detail view of the picked one. Picking a card stores selectedCharacter, starts the stage avatar
 * and blocks clicks; when the avatar reports ready, the detail views are filled and the grid
 * hides. Training, selling and staff changes start from the detail view and work on
 * selectedCharacter, and the sale and staff changes refresh the account from the backend before
 * the result is shown. Callbacks that may outlive the menu carry a lifeToken watcher. SetTopBars
 * has to run before Start, which reads the bar it stores.
 */
#include "character_menu/menu/CharacterMenu.h"

#include "backend/cloudscript/PlayFabCloudScriptManager.h"
#include "backend/user/PlayFabUserManager.h"
#include "character_menu/cards/CharacterAttributesView.h"
#include "character_menu/cards/CharacterQualificationView.h"
#include "character_menu/equipment/EquipmentView.h"
#include "character_menu/experience/ExperienceBar.h"
#include "character_menu/leveling/CharacterLevelingView.h"
#include "character_menu/leveling/LevelingViewCharacterAbilityState.h"
#include "character_menu/leveling/LevelingViewCharacterExperienceState.h"
#include "character_menu/leveling/LevelingViewCharacterQualificationState.h"
#include "character_menu/leveling/LevelingViewPersonnelExperienceState.h"
#include "character_menu/menu/BackendFailureNotice.h"
#include "character_menu/menu/CharacterGrid.h"
#include "character_menu/menu/CharacterMenuLayout.h"
#include "dancers/views/CharactersPairView.h"
#include "dancers/views/PlayerAvatarCharacter.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/application/ISceneLoadingView.h"
#include "foundation/application/services/ScenesLoader.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/helpers/EventCallbackExtensions.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/popups/ClickPreventerPopup.h"
#include "hud/tutorial/TutorialManager.h"
#include "menus/profile/IChatPanel.h"
#include "platform/avatar/DynamicAvatar.h"
#include "progression/account/PlayerAccount.h"
#include "progression/catalog/CharacterInventoryItem.h"
#include "progression/dancers/Character.h"
#include "progression/staff/PersonnelSaveData.h"

namespace Marivel {

using Common::Container::ContainerManager;
using Layout = CharacterMenuLayout;
using Localization::LocalizationManager;
using Tutorial::TutorialManager;

namespace {
// Both services are looked up afresh on each call and may be absent, so callers test the result
// before using it.
std::shared_ptr<TutorialManager> Tutorials() { return ContainerManager::Find<TutorialManager>(); }
std::shared_ptr<DialogManager> Dialogs() { return ContainerManager::Find<DialogManager>(); }
} // namespace

// Adds the menu component first and assigns its references afterwards, so wiring that needs them
// belongs in Start and not in Awake.
CharacterMenu* CharacterMenu::Build() {
  engine::GameObject* root = engine::GameObject::Create(SCENE_NAME);
  root->AddComponent<engine::RectTransform>()->SetSizeDelta(engine::Screen::ReferenceResolution);
  auto* canvas = root->AddComponent<engine::Canvas>();
  auto* scaler = root->AddComponent<engine::CanvasScaler>();
  scaler->SetUiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution(engine::Screen::ReferenceResolution);
  scaler->SetMatchWidthOrHeight(1.0f);
  engine::Image* back = Layout::Picture(*root, "Background", {0.0f, 0.0f}, engine::Screen::ReferenceResolution,
                                        "CharacterMenu/Background");
  // The background is stretched to the parent, so it gives up its own proportions to cover the
  // full canvas.
  back->SetPreserveAspect(false);
  back->GetRectTransform()->StretchToParent();

  engine::GameObject& detail =
      *Layout::Rect(*root, "Detail", {0.0f, 0.0f}, engine::Screen::ReferenceResolution)->gameObject();
  // The stage avatar is drawn in its frame in screen space, in front of the interface: the frame
  // lives on a screen overlay of its own that draws nothing else.
  engine::GameObject* stageRoot = engine::GameObject::Create("CharacterMenuStage");
  stageRoot->AddComponent<engine::RectTransform>()->SetSizeDelta(engine::Screen::ReferenceResolution);
  stageRoot->AddComponent<engine::Canvas>();
  auto* stageScaler = stageRoot->AddComponent<engine::CanvasScaler>();
  stageScaler->SetUiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
  stageScaler->SetReferenceResolution(engine::Screen::ReferenceResolution);
  stageScaler->SetMatchWidthOrHeight(1.0f);
  engine::RectTransform* stage = Layout::Rect(*stageRoot, "Stage", {40.0f, 20.0f}, {640.0f, 740.0f});
  Dancers::CharactersPairView::RegisterTemplates();
  auto* avatar = engine::TemplateRegistry::Instantiate<Dancers::PlayerAvatarCharacter>(
      Dancers::CharactersPairView::AVATAR_TEMPLATE, stage->gameObject());
  // The template may yield no avatar. The menu is still built, and SelectCharacter then fills the
  // detail view without waiting for a body.
  if (avatar != nullptr && avatar->Avatar() != nullptr) {
    avatar->Avatar()->SetFrame(stage, 0.5f);
  }
  auto* menu = root->AddComponent<CharacterMenu>();
  menu->canvas = canvas;
  menu->detailRoot = &detail;
  menu->stageRoot = stageRoot;
  menu->playerAvatarCharacter = avatar;
  menu->characterAttributesView = CharacterAttributesView::Build(detail, {-640.0f, 40.0f});
  menu->characterQualificationView = CharacterQualificationView::Build(detail, {-640.0f, -420.0f});
  menu->equipmentView = EquipmentView::Build(detail, {700.0f, 40.0f});
  menu->powerText = Layout::Label(detail, "PowerText", {40.0f, 340.0f}, {520.0f, 70.0f}, 48.0f);
  menu->characterSexImage =
      Layout::Picture(detail, "SexImage", {-270.0f, 340.0f}, {64.0f, 64.0f}, menu->femaleSexImage);
  // One pointer serves all the buttons: each Layout::Button call points it at the new button's
  // label, so the text must be set before the next call.
  engine::Text* caption = nullptr;
  menu->characterPracticeButton =
      Layout::Button(detail, "CharacterPracticeButton", {-140.0f, -470.0f}, {340.0f, 96.0f}, &caption);
  caption->SetText(LocalizationManager::GetLocalizedString("CHARACTER_MENU_CHARACTER_LEVEL_UP"));
  menu->abilityPracticeButton =
      Layout::Button(detail, "AbilityPracticeButton", {220.0f, -470.0f}, {340.0f, 96.0f}, &caption);
  caption->SetText(LocalizationManager::GetLocalizedString("CHARACTER_MENU_CHARACTER_ABILITY_LEVEL_UP"));
  // The dancer's level and ability level, each over its practice button.
  for (const bool ability : {false, true}) {
    // The x values repeat those of the practice buttons: the first pass puts the level bar at
    // -140, the second the ability bar at 220. Moving a button means changing its value here too.
    const float x = ability ? 220.0f : -140.0f;
    engine::Slider* slider =
        Layout::ProgressBar(detail, ability ? "SmallAbilityBar" : "SmallExperienceBar", {x, -396.0f}, {300.0f, 22.0f});
    auto* bar = slider->gameObject()->AddComponent<GUI::ExperienceBar>();
    bar->SetHideOnAwake(false);
    bar->SetExperienceSlider(slider);
    bar->SetCurrentLevelText(Layout::Label(detail, ability ? "SmallAbilityLevel" : "SmallExperienceLevel", {x, -362.0f},
                                           {300.0f, 40.0f}, 28.0f));
    (ability ? menu->smallCharacterAbilityBar : menu->smallCharacterExperienceBar) = bar;
  }
  menu->titleText = Layout::Label(detail, "Title", {0.0f, 490.0f}, {800.0f, 80.0f}, 56.0f);
  menu->backButton = Layout::Button(detail, "BackButton", {-820.0f, 470.0f}, {200.0f, 90.0f}, &caption);
  caption->SetText("<");
  engine::Button* home = Layout::Button(detail, "HomeButton", {-610.0f, 470.0f}, {180.0f, 90.0f}, &caption);
  caption->SetText(LocalizationManager::GetLocalizedString("CHARACTER_MENU_HOME"));
  menu->homeButton = home->gameObject()->AddComponent<GUI::HomeButton>();
  menu->homeButton->SetButton(home);
  // The training panel and the grid hang from the root and not from the detail object, because the
  // grid has to stay visible while the detail object is switched off.
  menu->levelingView = LevelingView::Build<CharacterLevelingView>(*root);
  menu->characterGrid = CharacterGrid::Build(*root);
  return menu;
}

void CharacterMenu::Awake() {}

std::shared_ptr<PlayerAccount> CharacterMenu::Account() const { return PlayFabUserManager::Account(); }

// A missing grid counts as not shown. Back relies on this answer to choose between leaving the
// scene and returning to the grid.
bool CharacterMenu::IsGridShown() const {
  const CharacterGrid* grid = characterGrid.Get();
  return grid != nullptr && grid->IsShown();
}

void CharacterMenu::Start() {
  if (const auto chat = ContainerManager::Find<MainMenu::IChatPanel>()) {
    chat->Hide();
  }
  if (const auto app = ContainerManager::Find<Application::ApplicationManager>()) {
    if (engine::Canvas* own = canvas.Get(); own != nullptr && app->UICamera() != nullptr) {
      own->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
      own->SetWorldCamera(app->UICamera());
    }
  }
  const auto account = Account();
  if (CharacterGrid* grid = characterGrid.Get()) {
    // Without an account the grid opens empty, so the scene still starts and its back button logic
    // still sees a shown grid.
    grid->Show(account != nullptr ? account->Characters : CharacterGrid::Characters{});
    connections.Add(grid->OnCharacterSelectedEvent.Connect(
        [this](const std::shared_ptr<Character>& character) { SelectCharacter(character); }));
  }
  // Arms the countdown that Update runs; until it passes below zero the loading view is left
  // alone.
  timer = LOADING_VIEW_HIDE_DELAY;
  if (CharacterAttributesView* card = characterAttributesView.Get()) {
    connections.Add(card->OnRemoveCharacterClickedEvent.Connect([this] { RemoveSelectedCharacter(); }));
  }
  if (CharacterQualificationView* qualification = characterQualificationView.Get()) {
    connections.Add(qualification->OnUpgradeButtonClickedEvent.Connect([this] { OpenQualificationLeveling(); }));
  }
  if (EquipmentView* equipment = equipmentView.Get()) {
    equipment->Hide();
  }
  if (LevelingView* leveling = levelingView.Get()) {
    leveling->Hide();
  }
  if (engine::Button* button = characterPracticeButton.Get()) {
    EventCallbackExtensions::ReplaceListeners(button->OnClick(), [this] { OpenCharacterExperienceLeveling(); });
  }
  if (engine::Button* button = abilityPracticeButton.Get()) {
    EventCallbackExtensions::ReplaceListeners(button->OnClick(), [this] { OpenCharacterAbilityLeveling(); });
  }
  if (engine::Button* button = backButton.Get()) {
    EventCallbackExtensions::ReplaceListeners(button->OnClick(), [this] { Back(); });
  }
  if (engine::Text* title = titleText.Get()) {
    title->SetText(LocalizationManager::GetLocalizedString("CHARACTER_MENU_TITLE"));
  }
  // The bar is only present if SetTopBars has already been called; a bar set later would get
  // neither the currencies nor the title from here.
  if (GUI::TopBarView* bar = topBarView.Get()) {
    bar->ShowCurrencies({ResourceType::SC, ResourceType::HC});
    bar->SetSceneName(LocalizationManager::GetLocalizedString("CHARACTER_MENU_TITLE"));
  }
  if (GUI::HomeButton* home = homeButton.Get()) {
    // Kept apart from the connection list because OnHomeButtonClicked drops this one by itself
    // after the first click.
    homeConnection = home->HomeButtonClicked.Connect([this] { OnHomeButtonClicked(); });
  }
  if (EquipmentView* equipment = equipmentView.Get()) {
    connections.Add(equipment->OnPersonnelUpgradeClickedEvent.Connect(
        [this](const std::shared_ptr<Character>& character, PersonnelType type) {
          OpenPersonnelLeveling(character, type);
        }));
    connections.Add(equipment->OnChangedEvent.Connect([this] { OnEquipmentChanged(); }));
  }
  if (LevelingView* leveling = levelingView.Get()) {
    connections.Add(leveling->OnRaiseLevelClickedEvent.Connect(
        [this](RaiseLevelRequest& request) { OnRaiseLevelClicked(request); }));
  }
  if (engine::GameObject* detail = detailRoot.Get()) {
    // The scene starts on the grid. With the detail object off, RefreshStageVisibility also treats
    // the stage as covered and keeps the avatar out of sight.
    detail->SetActive(false);
  }
  // Tutorial 39 is chained to 38, and the listener exists only if 38 was really shown. It lets go
  // after the first completion of any tutorial, so 39 follows only when that first one is 38.
  // Picking a dancer later completes 39.
  if (const auto tutorials = Tutorials(); tutorials != nullptr && tutorials->ShowTutorial(38)) {
    tutorialConnection = tutorials->TutorialCompleted.Connect([this](int id) {
      tutorialConnection = {};
      if (id == 38) {
        if (const auto again = Tutorials()) {
          again->ShowTutorial(39);
        }
      }
    });
  }
}

// Runs every frame from Update, and once directly from SelectCharacter, which can't wait for the
// next frame.
void CharacterMenu::RefreshStageVisibility() {
  engine::GameObject* stage = stageRoot.Get();
  if (stage == nullptr) {
    return;
  }
  const LevelingView* leveling = levelingView.Get();
  const auto dialogs = Dialogs();
  const engine::GameObject* detail = detailRoot.Get();
  // The stage counts as covered when the detail view is off, the training panel is up or a dialog
  // is open. An open click preventer cancels the dialog condition, since the avatar must stay
  // active beneath it while its body is built. For example, detail on, panel hidden and the
  // preventer as the only dialog gives false, so the avatar stays.
  const bool covered =
      detail == nullptr || !detail->ActiveSelf() || (leveling != nullptr && leveling->IsShown()) ||
      (dialogs != nullptr && dialogs->CountOpenDialogs() > 0 && dialogs->GetDialog<ClickPreventerPopup>() == nullptr);
  // Equal values mean the stage is in the wrong state: active while covered, or inactive while
  // free. SetActive is therefore called only on a change, not every frame.
  if (stage->ActiveSelf() == covered) {
    stage->SetActive(!covered);
  }
}

void CharacterMenu::Update() {
  RefreshStageVisibility();
  // A negative timer means idle. The stage check above must stay ahead of this return, or it would
  // stop once the loading view is gone.
  if (timer < 0.0f) {
    return;
  }
  timer -= engine::Time::DeltaTime();
  // Reached once per arming, since the next frame returns early. From 0.5 with frames of 0.2
  // seconds the timer goes to about 0.3, 0.1 and -0.1, so the third frame hides the loading view.
  if (timer < 0.0f) {
    if (const auto loading = ContainerManager::Find<Application::ISceneLoadingView>()) {
      loading->Hide();
    }
  }
}

// Only begins the switch to the detail view. The rest happens in OnCharacterInitialized, which
// runs when the avatar signals or, without an avatar, at once.
void CharacterMenu::SelectCharacter(const std::shared_ptr<Character>& character) {
  if (character == nullptr) {
    return;
  }
  if (LevelingView* leveling = levelingView.Get()) {
    leveling->Hide();
  }
  selectedCharacter = character;
  Dancers::PlayerAvatarCharacter* avatar = playerAvatarCharacter.Get();
  // A blocker that is still held is reused, so picking again before the avatar is ready does not
  // stack a second popup that nobody would close.
  if (const auto dialogs = Dialogs(); dialogs != nullptr && clickPreventerPopup.Get() == nullptr) {
    clickPreventerPopup = dialogs->OpenClickPreventerPopup();
  }
  if (const auto tutorials = Tutorials()) {
    tutorials->CompleteTutorial(39);
  }
  // No signal will ever come without an avatar, and the blocker opened above would stay up, so the
  // second half is run directly.
  if (avatar == nullptr) {
    OnCharacterInitialized();
    return;
  }
  // Connected before Init, so a signal raised during that call is not missed.
  avatarReady = avatar->CharacterInitialized.Connect([this] { OnCharacterInitialized(); });
  if (engine::GameObject* detail = detailRoot.Get()) {
    // The avatar builds its body only while it is active.
    detail->SetActive(true);
  }
  // Turning the detail object on has just uncovered the stage. Waiting for Update would leave the
  // avatar inactive during Init, when it has to build its body.
  RefreshStageVisibility();
  avatar->Init(Account(), character);
}

// Either bar may be null. Without a detail bar the menu keeps its own title and the buttons stay
// where they were in the drawing order; the grid receives its value in both cases.
void CharacterMenu::SetTopBars(GUI::TopBarView* detail, GUI::TopBarView* grid) {
  topBarView = detail;
  if (detail != nullptr) {
    if (engine::Text* title = titleText.Get()) {
      title->gameObject()->SetActive(false);
    }
    // The back and home buttons keep the player bar's corner, in front of the strip.
    if (GUI::BarView* player = detail->Bar()) {
      player->gameObject()->SetActive(false);
    }
    if (engine::Button* back = backButton.Get()) {
      back->gameObject()->SetAsLastSibling();
    }
    if (GUI::HomeButton* home = homeButton.Get()) {
      home->gameObject()->SetAsLastSibling();
    }
  }
  if (CharacterGrid* shown = characterGrid.Get()) {
    shown->SetTopBarView(grid);
  }
}

// Drops its own connection first, so only the first click counts. Tutorials are committed only
// when this click really completed the home tutorial.
void CharacterMenu::OnHomeButtonClicked() {
  homeConnection = {};
  if (const auto tutorials = Tutorials(); tutorials != nullptr && tutorials->CompleteTutorial(HOME_TUTORIAL)) {
    tutorials->CommitTutorials();
  }
}

// Second half of SelectCharacter: fills the views from selectedCharacter, swaps the grid for the
// detail view and lifts the click blocker on both ways out.
void CharacterMenu::OnCharacterInitialized() {
  avatarReady = {};
  const auto& character = selectedCharacter;
  if (character == nullptr) {
    CloseClickPreventer();
    return;
  }
  if (GUI::ExperienceBar* bar = smallCharacterExperienceBar.Get()) {
    // This pointer shares ownership of the whole dancer but points at the model inside it, so the
    // bar can't be left with a model whose dancer is gone. The other model pointers in the menu
    // are made the same way.
    bar->Show(std::shared_ptr<BaseExperienceModel>(character, &character->ExperienceModel));
  }
  if (GUI::ExperienceBar* bar = smallCharacterAbilityBar.Get()) {
    bar->Show(std::shared_ptr<BaseExperienceModel>(character, &character->AbilityExperienceModel));
  }
  const auto record = character->GetCharacterRecord();
  if (engine::Image* sex = characterSexImage.Get()) {
    // A dancer without a record or custom data falls through to the female picture.
    const bool male = record != nullptr && record->CustomData() != nullptr && record->CustomData()->Sex == Sexes::Male;
    sex->SetSprite(male ? maleSexImage : femaleSexImage);
  }
  if (CharacterAttributesView* card = characterAttributesView.Get()) {
    card->Show(character);
  }
  RefreshPowerText();
  if (CharacterGrid* grid = characterGrid.Get()) {
    grid->Hide();
  }
  if (engine::GameObject* detail = detailRoot.Get()) {
    // Already on when an avatar exists, but SelectCharacter returns before activating it when
    // there is none, so this call is needed for that path.
    detail->SetActive(true);
  }
  if (EquipmentView* equipment = equipmentView.Get()) {
    equipment->Show(character);
  }
  if (CharacterQualificationView* qualification = characterQualificationView.Get()) {
    qualification->Show(
        std::shared_ptr<CharacterQualificationExperienceModel>(character, &character->QualificationExperienceModel));
  }
  // Closed only after every view has been filled, so no click can reach a view that still shows
  // the previous dancer.
  CloseClickPreventer();
  // Tutorial 46 is offered only when 40 could not be shown, so at most one of them starts per
  // selection.
  if (const auto tutorials = Tutorials(); tutorials != nullptr && !tutorials->ShowTutorial(40)) {
    tutorials->ShowTutorial(46);
  }
}

// The reference is cleared before the popup is closed, so the menu no longer counts it as held.
// With no blocker held this does nothing more.
void CharacterMenu::CloseClickPreventer() {
  ClickPreventerPopup* blocker = clickPreventerPopup.Get();
  clickPreventerPopup = nullptr;
  if (blocker != nullptr) {
    if (const auto dialogs = Dialogs()) {
      dialogs->Close(blocker->gameObject());
    }
  }
}

void CharacterMenu::RefreshPowerText() {
  if (engine::Text* label = powerText.Get(); label != nullptr && selectedCharacter != nullptr) {
    const int power = selectedCharacter->GetDefaultAttributes().TotalAttributes().TotalAttributes();
    label->SetText(LocalizationManager::GetFormatLocalizedString("CHARACTER_MENU_POWER_TEXT", {power}));
  }
}

// Shared end of the four training modes, which differ in title key, state and model. The state
// must not be null. One connection member is reused, so the upgrade listener follows the state
// opened last, and it is connected before the panel can send a training.
void CharacterMenu::OpenLeveling(const std::string& titleKey, const std::shared_ptr<BaseLevelingViewState>& state,
                                 const std::shared_ptr<BaseExperienceModel>& model) {
  LevelingView* leveling = levelingView.Get();
  if (leveling == nullptr) {
    return;
  }
  // After a training the card and the power show what the backend now holds.
  upgradedConnection = state->OnUpgradedEvent.Connect([this] {
    if (CharacterAttributesView* card = characterAttributesView.Get();
        card != nullptr && selectedCharacter != nullptr) {
      card->Show(selectedCharacter);
    }
    RefreshPowerText();
  });
  leveling->Show(LevelingViewData{state, model, LocalizationManager::GetLocalizedString(titleKey)});
}

// The state also receives selectedPersonnel, which is null until a staff member has been opened
// for training and then keeps the last one.
void CharacterMenu::OpenCharacterExperienceLeveling() {
  if (selectedCharacter == nullptr) {
    return;
  }
  if (const auto tutorials = Tutorials()) {
    tutorials->CompleteTutorial(40);
  }
  OpenLeveling("CHARACTER_MENU_CHARACTER_LEVEL_UP",
               std::make_shared<LevelingViewCharacterExperienceState>(selectedCharacter, selectedPersonnel),
               std::shared_ptr<BaseExperienceModel>(selectedCharacter, &selectedCharacter->ExperienceModel));
}

void CharacterMenu::OpenCharacterAbilityLeveling() {
  if (selectedCharacter == nullptr) {
    return;
  }
  if (const auto tutorials = Tutorials()) {
    // Completes the tutorial that OnCharacterInitialized offers as its second choice; opening the
    // qualification training completes the same one.
    tutorials->CompleteTutorial(46);
  }
  OpenLeveling("CHARACTER_MENU_CHARACTER_ABILITY_LEVEL_UP",
               std::make_shared<LevelingViewCharacterAbilityState>(selectedCharacter, selectedPersonnel),
               std::shared_ptr<BaseExperienceModel>(selectedCharacter, &selectedCharacter->AbilityExperienceModel));
}

void CharacterMenu::OpenQualificationLeveling() {
  if (selectedCharacter == nullptr) {
    return;
  }
  if (const auto tutorials = Tutorials()) {
    tutorials->CompleteTutorial(46);
  }
  OpenLeveling(
      "CHARACTER_MENU_QUALIFICATION_LEVEL_UP",
      std::make_shared<LevelingViewCharacterQualificationState>(selectedCharacter, selectedPersonnel),
      std::shared_ptr<BaseExperienceModel>(selectedCharacter, &selectedCharacter->QualificationExperienceModel));
}

void CharacterMenu::OpenPersonnelLeveling(const std::shared_ptr<Character>& character, PersonnelType type) {
  const auto account = Account();
  // The staff type doubles as the index into the dancer's equipment. The bound is checked below
  // before use, and a negative value would become a huge one here and fail the same check.
  const auto slot = static_cast<std::size_t>(type);
  if (selectedCharacter == nullptr || character == nullptr || account == nullptr ||
      slot >= character->CurrentEquipment.size()) {
    return;
  }
  // A slot stores an instance id and not the staff member, so the account has to resolve it.
  const auto personnel = account->GetPersonnelByInstanceId(character->CurrentEquipment[slot]);
  if (personnel == nullptr) {
    // An empty slot has nobody to train.
    return;
  }
  selectedPersonnel = personnel;
  OpenLeveling("CHARACTER_MENU_TRAINER_LEVEL_UP",
               std::make_shared<LevelingViewPersonnelExperienceState>(selectedCharacter, selectedPersonnel),
               std::shared_ptr<BaseExperienceModel>(personnel, &personnel->ExperienceModel));
}

// The request is passed by reference and Refused is the answer to the panel that raised it. With
// no price list or no account the request is left as it came.
void CharacterMenu::OnRaiseLevelClicked(RaiseLevelRequest& request) {
  const auto account = Account();
  if (!request.Prices || account == nullptr) {
    return;
  }
  for (const auto& price : *request.Prices) {
    // Each price is compared with the balance on its own, and the first one not covered ends the
    // loop. With 200 and 3 in hand and prices of 100 and 5 in those two currencies, the first
    // passes and the second refuses.
    if (!account->HasEnoughCurrency(price.Name, price.Amount)) {
      request.Refused = true;
      if (const auto dialogs = Dialogs()) {
        dialogs->OpenWarningPopupView(LocalizationManager::GetLocalizedString("NO_CURRENCY_FOR_LEVEL_UP_TITLE"),
                                      LocalizationManager::GetLocalizedString("NO_CURRENCY_FOR_LEVEL_UP_MESSAGE"), true,
                                      true);
      }
      return;
    }
  }
}

void CharacterMenu::RemoveSelectedCharacter() {
  if (selectedCharacter == nullptr) {
    return;
  }
  // All sell prices are joined into one string. Without a record or custom data it stays empty and
  // the question is still asked.
  std::string priceText;
  const auto record = selectedCharacter->GetCharacterRecord();
  if (record != nullptr && record->CustomData() != nullptr) {
    for (const auto& price : record->CustomData()->SellPrices) {
      priceText += price.GetAmountAndIconString();
    }
  }
  const auto dialogs = Dialogs();
  if (dialogs == nullptr) {
    return;
  }
  // The popup can be answered after the menu is gone, and its callback holds a plain pointer to
  // the menu, so the watcher is asked first.
  const auto watch = lifeToken.Watcher();
  dialogs->OpenConfirmationPopup(
      LocalizationManager::GetLocalizedString("REMOVE_CHARACTER_TITLE"),
      LocalizationManager::GetFormatLocalizedString("REMOVE_CHARACTER_MESSAGE", {priceText}),
      LocalizationManager::GetLocalizedString("CONFIRMATION_POPUP_YES"),
      LocalizationManager::GetLocalizedString("CONFIRMATION_POPUP_NO"),
      [this, watch] {
        if (watch.Alive()) {
          ConfirmedRemove();
        }
      },
      nullptr);
}

// Sells in three steps, each started by the success of the one before: remove the dancer, refresh
// the dancers, then refresh inventory and currencies. It needs a selected dancer;
// RemoveSelectedCharacter has checked that, and the selection is never reset to null.
void CharacterMenu::ConfirmedRemove() {
  const auto dialogs = Dialogs();
  if (dialogs != nullptr) {
    clickPreventerPopup = dialogs->OpenClickPreventerPopup();
  }
  // Copied by value, because the last step looks the dancer up by id in the refreshed account to
  // learn whether the sale took place.
  const std::string instanceId = selectedCharacter->InstanceId;
  const auto watch = lifeToken.Watcher();
  // One handler serves all three steps, so a failure at any of them lifts the blocker and shows
  // the notice, and the remaining steps are not started.
  auto failed = [this, watch](const platform::playfab::PlayFabError& error) {
    if (!watch.Alive()) {
      return;
    }
    CloseClickPreventer();
    BackendFailureNotice::Show("the sale", error);
  };
  PlayFabCloudScriptManager::RemoveCharacter(
      instanceId,
      [this, watch, instanceId, failed] {
        // The watcher is not asked here: the account is shared beyond this menu and is refreshed
        // even if the menu has been destroyed. Only the last step touches the menu and checks.
        PlayFabUserManager::RefreshPlayerCharacters(
            false, false, false,
            [this, watch, instanceId, failed] {
              PlayFabUserManager::RefreshInventoryAndCurrencies(
                  [this, watch, instanceId] {
                    if (!watch.Alive()) {
                      return;
                    }
                    if (const auto dialogs = Dialogs()) {
                      dialogs->CloseAllOpenedDialogs();
                    }
                    // The blocker was closed together with the other dialogs, so the reference is
                    // just cleared instead of going through CloseClickPreventer.
                    clickPreventerPopup = nullptr;
                    const auto account = Account();
                    // The backend refuses some sales (a dancer of the team, the last of a sex).
                    if (account != nullptr && account->GetCharacter(instanceId) != nullptr) {
                      BackendFailureNotice::ShowRefused("the sale");
                    }
                    // The detail view is open at this point, so this returns to the grid, which is
                    // filled from the refreshed account. A refused sale ends there as well.
                    Back();
                  },
                  failed);
            },
            failed);
      },
      failed);
}

// Shows the new staff's effect on card and power at once, before the backend has answered;
// SaveEquipment puts the views right if the change does not hold.
void CharacterMenu::OnEquipmentChanged() {
  if (selectedCharacter == nullptr) {
    return;
  }
  if (CharacterAttributesView* card = characterAttributesView.Get()) {
    card->Show(selectedCharacter);
  }
  RefreshPowerText();
  SaveEquipment();
}

// Needs a selected dancer, which its caller has checked. The dancer is held locally, since another
// may be selected before the answers arrive.
void CharacterMenu::SaveEquipment() {
  const auto character = selectedCharacter;
  // A copy and not a reference: the refresh may rewrite CurrentEquipment, and the comparison needs
  // the list as it was sent.
  const std::vector<std::string> sent = character->CurrentEquipment;
  const auto watch = lifeToken.Watcher();
  // Either way the dancer ends up wearing what the backend holds.
  auto restore = [this, watch, character](bool refused) {
    PlayFabUserManager::RefreshPlayerCharacters(false, false, true, [this, watch, character, refused] {
      if (!watch.Alive()) {
        return;
      }
      if (refused) {
        BackendFailureNotice::ShowRefused("the staff change");
      }
      // If another dancer has been picked meanwhile, the views belong to that one and are left
      // alone.
      if (character == selectedCharacter) {
        if (CharacterAttributesView* card = characterAttributesView.Get()) {
          card->Show(character);
        }
        // Going back to the grid hides this view but keeps the selection, so the test above still
        // passes there. Without this check a late answer would open the staff view over the grid.
        if (EquipmentView* equipment = equipmentView.Get(); equipment != nullptr && equipment->IsShown()) {
          equipment->Show(character);
        }
        RefreshPowerText();
      }
    });
  };
  PlayFabCloudScriptManager::SaveCharacterEquipment(
      character,
      [restore, character, sent] {
        PlayFabUserManager::RefreshPlayerCharacters(false, false, true, [restore, character, sent] {
          // A successful call is not taken as proof. If A and B were sent and the refreshed list
          // holds A and C, the change counts as refused and the views are reloaded.
          if (character->CurrentEquipment != sent) {
            restore(true);
          }
        });
      },
      [watch, restore](const platform::playfab::PlayFabError& error) {
        if (watch.Alive()) {
          BackendFailureNotice::Show("the staff change", error);
        }
        // Passes false because the error notice has already been shown, and a second one would
        // follow otherwise. The reload runs even when the menu is gone, as it updates the account.
        restore(false);
      });
}

// Goes one level up: from the grid to the previous scene, from the detail view to the grid.
void CharacterMenu::Back() {
  if (IsGridShown()) {
    Application::Services::ScenesLoader::LoadPreviousScene(0, true);
    return;
  }
  const auto account = Account();
  if (engine::GameObject* detail = detailRoot.Get()) {
    detail->SetActive(false);
  }
  if (CharacterGrid* grid = characterGrid.Get()) {
    // Shown again from the account's current list and not just made visible, so sales and training
    // since the last visit are reflected.
    grid->Show(account != nullptr ? account->Characters : CharacterGrid::Characters{});
  }
  if (EquipmentView* equipment = equipmentView.Get()) {
    equipment->Hide();
  }
  if (LevelingView* leveling = levelingView.Get()) {
    leveling->Hide();
  }
}

void CharacterMenu::OnDestroy() {
  // Invalidated first, so backend answers and popup callbacks that arrive from now on find the
  // watcher dead and leave the menu alone.
  lifeToken.Invalidate();
  homeConnection = {};
  connections.DisconnectAll();
  avatarReady = {};
  upgradedConnection = {};
  tutorialConnection = {};
  // These are the three buttons whose listeners Start set directly; they are not in the connection
  // list, so they have to be cleared separately.
  for (const auto& button : {characterPracticeButton, abilityPracticeButton, backButton}) {
    if (engine::Button* shown = button.Get()) {
      shown->OnClick().RemoveAllListeners();
    }
  }
  timer = -1.0f;
}

} // namespace Marivel
