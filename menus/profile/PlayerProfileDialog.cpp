/*
 * Builds and runs the profile panel: level, experience and four dance attributes on the left,
 * tabbed pages on the right. Build creates the objects, hands them to the component and leaves the
 * root inactive. Show passes the account to the tabs, refreshes the left column, attaches the
 * close handlers and hides the chat; Hide undoes this. The attribute rows share one path, from
 * SetAdditionalAttributes to UpdateAttribute, which also previews a possible increase. A click on
 * the close button or the backdrop enters through OnCloseClicked.
 */
#include "menus/profile/PlayerProfileDialog.h"

#include "battle/stats/BattleStats.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/RectTransform.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/events/EventHolder.h"
#include "foundation/helpers/EventCallbackExtensions.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/popups/PopupLayout.h"
#include "foundation/sound/SoundsPlayerEvents.h"
#include "foundation/tables/CharacterAttributeMultiplierRecord.h"
#include "foundation/tables/TDB.h"
#include "hud/tutorial/TutorialManager.h"
#include "menus/profile/IChatPanel.h"
#include "progression/account/PlayerAccount.h"

#include <algorithm>

namespace Marivel::MainMenu {

using Common::Container::ContainerManager;
namespace Tabs = Scripts::GUI::Tabs;

namespace {

constexpr engine::Vector2 BODY_SIZE{1680.0f, 940.0f};
// Centre of the left column: -840 + 270 = -570. A row 460 wide therefore runs from -800 to -340,
// which leaves 40 units to the body's left edge.
constexpr float LEFT_X = -BODY_SIZE.x / 2.0f + 270.0f;

// The attribute of a row summed over the three marker families; 0 for a type without a row.
int FamilySum(const Social::DanceAttributes& all, EventTypes type) {
  const auto field = [type](const Social::Attributes& a) {
    switch (type) {
    case EventTypes::Tap: return a.Skill();
    case EventTypes::Double: return a.Technique();
    case EventTypes::Hold: return a.Endurance();
    case EventTypes::Swipe: return a.Speed();
    default: return 0;
    }
  };
  // With 10 in bubble, 12 in waterfall and 8 in reflect, the row shows 30.
  return field(all.BubbleAttributes()) + field(all.WaterfallAttributes()) + field(all.ReflectAttributes());
}

// The highest row id of the attribute-multiplier table; 0 without a table.
int HighestMultiplierLevel() {
  using Data::TableDatabase::Records::CharacterAttributeMultiplierRecord;
  const auto table = Quorin::TableDatabase::Core::TDB::RuntimeInstance().GetTable<CharacterAttributeMultiplierRecord>();
  int highest = 0;
  if (table != nullptr) {
    // Takes the maximum over the rows, so their order in the table doesn't matter.
    for (const auto& row : table->Records()) {
      if (row != nullptr) {
        highest = std::max(highest, row->Id());
      }
    }
  }
  return highest;
}

// Carries the widgets of one row from BuildAttributeRow to Build, which stores them on the panel.
// The pointers don't own anything; the objects belong to the body's hierarchy.
struct AttributeRow {
  engine::Text* value = nullptr;
  engine::Text* additional = nullptr;
  ProgressBar* bar = nullptr;
};

// Makes the title, value, bonus and bar of one attribute at height y. The numbers stay unset here,
// and UpdateAttribute writes them once the panel is shown.
AttributeRow BuildAttributeRow(engine::GameObject& body, const std::string& name, const char* titleKey, float y) {
  engine::RectTransform* row = PopupLayout::Rect(body, name + "Row", {LEFT_X, y}, {460.0f, 120.0f});
  engine::Text* title = PopupLayout::Label(*row->gameObject(), name + "Title", {-60.0f, 28.0f}, {340.0f, 50.0f}, 34.0f);
  title->SetAlignment(engine::TextAlignment::Left);
  title->SetText(Localization::LocalizationManager::GetLocalizedString(titleKey));
  AttributeRow made;
  made.value = PopupLayout::Label(*row->gameObject(), name + "ValueText", {120.0f, 28.0f}, {120.0f, 50.0f}, 36.0f);
  made.value->SetAlignment(engine::TextAlignment::Right);
  made.additional =
      PopupLayout::Label(*row->gameObject(), name + "AdditionalValueText", {200.0f, 28.0f}, {80.0f, 50.0f}, 30.0f);
  made.additional->SetColor(engine::Color(0.36f, 1.0f, 0.54f, 1.0f));
  made.bar = ProgressBar::Build(*row->gameObject(), name + "ProgressBar", {0.0f, -22.0f}, {440.0f, 30.0f});
  // The row's own labels carry the numbers.
  made.bar->SetUseValueText(false);
  made.bar->Init();
  return made;
}

} // namespace

void PlayerProfileDialog::RegisterTabButtonTemplate() {
  if (engine::TemplateRegistry::Has(TAB_BUTTON_TEMPLATE)) {
    return;
  }
  engine::TemplateRegistry::Register(TAB_BUTTON_TEMPLATE, [](engine::GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({184.0f, 80.0f});
    auto* back = root.AddComponent<engine::Image>();
    back->SetSprite("UI/Profile/TabButton");
    back->SetType(engine::ImageType::Sliced);
    auto* toggle = root.AddComponent<engine::Toggle>();
    toggle->SetTargetGraphic(back);
    auto* lit = PopupLayout::Stretched(root, "Checkmark")->gameObject()->AddComponent<engine::Image>();
    lit->SetSprite("UI/Profile/TabButtonOn");
    lit->SetType(engine::ImageType::Sliced);
    // The checkmark covers the whole button, so it must not take the clicks meant for the toggle
    // on the root.
    lit->SetRaycastTarget(false);
    engine::Text* caption = PopupLayout::Label(root, "Text", {0.0f, 0.0f}, {170.0f, 66.0f}, 30.0f);
    auto* button = root.AddComponent<Tabs::TabButtonView>();
    button->SetToggle(toggle);
    button->SetText(caption);
    button->SetCheckmarkObject(lit->gameObject());
    button->SetHideOnAwake(false);
  });
}

// Accepts a root with or without a RectTransform and takes over the tab data. The panel it returns
// is inactive and has no account yet; Show supplies one.
PlayerProfileDialog* PlayerProfileDialog::Build(engine::GameObject& root, std::vector<Tabs::TabData> tabs,
                                                const GUI::ExperienceBarBuilder& experienceBar) {
  root.SetName(OBJECT_NAME);
  auto* rootRect = root.GetComponent<engine::RectTransform>();
  if (rootRect == nullptr) {
    rootRect = root.AddComponent<engine::RectTransform>();
  }
  rootRect->StretchToParent();
  engine::Image* shade = PopupLayout::Overlay(root, engine::Color{0.0f, 0.0f, 0.0f, 0.6f});
  auto* overlayButton = shade->gameObject()->AddComponent<engine::Button>();
  engine::Image* bodyImage = PopupLayout::Panel(root, BODY_SIZE);
  engine::GameObject& body = *bodyImage->gameObject();
  body.SetName("Body");

  engine::Text* title = PopupLayout::Label(body, "Title", {LEFT_X, BODY_SIZE.y / 2.0f - 70.0f}, {460.0f, 80.0f}, 56.0f);
  title->SetText(Localization::LocalizationManager::GetLocalizedString("PROFILE_TITLE"));
  engine::Text* level = PopupLayout::Label(body, "LevelText", {LEFT_X, 300.0f}, {460.0f, 60.0f}, 40.0f);
  // An empty builder gives a panel without an experience bar, and the later uses check for that.
  GUI::IExperienceBarView* experience =
      experienceBar ? experienceBar(body, "ExperienceBar", {LEFT_X, 245.0f}, {440.0f, 40.0f}) : nullptr;

  const AttributeRow skill = BuildAttributeRow(body, "Skill", "PROFILE_ATTRIBUTE_SKILL", 130.0f);
  const AttributeRow technique = BuildAttributeRow(body, "Technique", "PROFILE_ATTRIBUTE_TECHNIQUE", 0.0f);
  const AttributeRow endurance = BuildAttributeRow(body, "Endurance", "PROFILE_ATTRIBUTE_ENDURANCE", -130.0f);
  const AttributeRow speed = BuildAttributeRow(body, "Speed", "PROFILE_ATTRIBUTE_SPEED", -260.0f);

  // The tab captions along the top of the right side, the pages below them.
  const float rightWidth = BODY_SIZE.x - 600.0f;
  // The right side is 1680 - 600 = 1080 wide and centred at 840 - 540 - 30 = 270, so it runs from
  // -270 to 810 and keeps 30 units to the body's edge.
  const float rightX = BODY_SIZE.x / 2.0f - rightWidth / 2.0f - 30.0f;
  // Narrower than the pages by 100 and shifted left by 50, so the captions end at 710 and leave
  // room for the close button, which starts at 738.
  engine::RectTransform* buttons =
      PopupLayout::Rect(body, "TabButtons", {rightX - 50.0f, BODY_SIZE.y / 2.0f - 70.0f}, {rightWidth - 100.0f, 90.0f});
  auto* buttonsLayout = buttons->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  buttonsLayout->SetSpacing(12.0f);
  buttonsLayout->SetChildAlignment(engine::TextAnchor::MiddleLeft);
  // The pages are 940 - 180 = 760 high around -50, so their top at 330 stays below the captions,
  // which reach down to 355.
  engine::RectTransform* pages =
      PopupLayout::Rect(body, "TabPages", {rightX, -50.0f}, {rightWidth, BODY_SIZE.y - 180.0f});
  auto* tabsObject = PopupLayout::Stretched(body, "TabsView")->gameObject();
  auto* tabsView = tabsObject->AddComponent<Tabs::TabsView>();
  tabsView->SetHideOnAwake(false);
  tabsView->SetTabButtonsContent(buttons);
  tabsView->SetTabContentsContent(pages);
  // Registered before the tabs view is given the name, so the template exists when a tab button is
  // made from it.
  RegisterTabButtonTemplate();
  tabsView->SetTabButtonTemplate(nullptr, TAB_BUTTON_TEMPLATE);
  tabsView->SetTabData(std::move(tabs));

  auto* closeImage =
      PopupLayout::Rect(body, "CloseButton", {BODY_SIZE.x / 2.0f - 60.0f, BODY_SIZE.y / 2.0f - 60.0f}, {84.0f, 84.0f})
          ->gameObject()
          ->AddComponent<engine::Image>();
  closeImage->SetSprite("UI/Profile/Close");
  auto* close = closeImage->gameObject()->AddComponent<engine::Button>();
  close->SetTargetGraphic(closeImage);

  auto* panel = root.AddComponent<PlayerProfileDialog>();
  panel->SetObjectToHide(&root);
  panel->overlay = overlayButton;
  panel->closeButton = close;
  panel->tabsView = tabsView;
  panel->levelText = level;
  // A cast across from the interface to the component class. It gives null when there is no bar or
  // when the view isn't an engine component, and the panel then holds no bar.
  panel->experienceBar = dynamic_cast<engine::Component*>(experience);
  panel->skillValueText = skill.value;
  panel->additionalSkillValueText = skill.additional;
  panel->skillProgressBar = skill.bar;
  panel->techniqueValueText = technique.value;
  panel->additionalTechniqueValueText = technique.additional;
  panel->techniqueProgressBar = technique.bar;
  panel->enduranceValueText = endurance.value;
  panel->additionalEnduranceValueText = endurance.additional;
  panel->enduranceProgressBar = endurance.bar;
  panel->speedValueText = speed.value;
  panel->additionalSpeedValueText = speed.additional;
  panel->speedProgressBar = speed.bar;
  // The wake step ran as the component was added, before its parts were set.
  panel->Awake();
  root.SetActive(false);
  return panel;
}

// Runs twice during Build. The first run finds no overlay and skips the block; the second sets the
// backdrop's visibility. With canBeClosed false the backdrop is inactive and can't be clicked,
// while the close button is left as it is.
void PlayerProfileDialog::Awake() {
  BaseTargetViewer::Awake();
  if (engine::Button* backdrop = overlay.Get()) {
    backdrop->gameObject()->SetActive(canBeClosed);
  }
}

void PlayerProfileDialog::Show(const std::shared_ptr<PlayerAccount>& account) {
  // Must come first: the methods below read target instead of the parameter, and the tabs check
  // whether the panel is active.
  BaseTargetViewer::Show(account);
  // Closing hid the tab view's own object; the panel being on screen is what counts, so a panel
  // opened again rebuilds its pages instead of showing none.
  if (Tabs::TabsView* tabs = tabsView.Get(); tabs != nullptr && gameObject()->ActiveInHierarchy()) {
    tabs->Show(std::any(account));
  }
  ShowExperience();
  UpdateAllAttributes();
  for (engine::Button* button : {closeButton.Get(), overlay.Get()}) {
    if (button != nullptr) {
      // Replaces instead of adding, so showing the panel repeatedly still gives one OnCloseClicked
      // per click.
      EventCallbackExtensions::ReplaceListeners(button->OnClick(), [this] { OnCloseClicked(); });
    }
  }
  // The body has no display cut-out to keep clear of on the desktop: its position stays.
  if (const auto chat = ContainerManager::Find<IChatPanel>()) {
    chat->Hide();
  }
}

void PlayerProfileDialog::ShowExperience() {
  const auto& account = target;
  // The conditional yields a temporary, and binding it to a const reference keeps it alive to the
  // end of the method.
  const auto& model = account != nullptr ? account->ExperienceModel : nullptr;
  // Without a model the label falls back to level 1, and the bar is left untouched.
  if (engine::Text* label = levelText.Get()) {
    label->SetText(Localization::LocalizationManager::GetFormatLocalizedString("PROFILE_LEVEL",
                                                                               {model != nullptr ? model->Level : 1}));
  }
  if (GUI::IExperienceBarView* bar = ExperienceBar(); bar != nullptr && model != nullptr) {
    bar->ShowExperience(model);
  }
}

void PlayerProfileDialog::Hide() {
  if (Tabs::TabsView* tabs = tabsView.Get()) {
    tabs->Hide();
  }
  if (GUI::IExperienceBarView* bar = ExperienceBar()) {
    bar->DisposeExperience();
  }
  // Show attaches these handlers again, so a hidden panel holds no click handlers.
  for (engine::Button* button : {closeButton.Get(), overlay.Get()}) {
    if (button != nullptr) {
      button->OnClick().RemoveAllListeners();
    }
  }
  // Back through the chat's own Show, so a player who switched the global chat off keeps it off.
  if (IsShown()) {
    if (const auto chat = ContainerManager::Find<IChatPanel>()) {
      chat->Show();
    }
  }
  // Comes last because the IsShown test above must see the state before the panel is hidden. A
  // second Hide then doesn't show the chat again.
  BaseTargetViewer::Hide();
}

// Drops the handlers, which capture a bare this and must not outlive the panel.
void PlayerProfileDialog::OnDestroy() {
  for (engine::Button* button : {closeButton.Get(), overlay.Get()}) {
    if (button != nullptr) {
      button->OnClick().RemoveAllListeners();
    }
  }
  BaseTargetViewer::OnDestroy();
}

void PlayerProfileDialog::OnCloseClicked() {
  // The panel is put away first, so the follow-up tutorial starts with the profile already closed.
  Hide();
  if (const auto tutorials = ContainerManager::Find<Tutorial::TutorialManager>()) {
    // The commit happens only if CompleteTutorial returns true; the next tutorial is requested
    // either way.
    if (tutorials->CompleteTutorial(CLOSE_TUTORIAL, false)) {
      tutorials->CommitTutorials();
    }
    tutorials->ShowTutorial(AFTER_CLOSE_TUTORIAL);
  }
  Common::EventsSystem::EventHolder<SoundsPlayerEvents>::Dispatcher().Broadcast(SoundsPlayerEvents::SoundEffectPlay,
                                                                                std::string("Click03_exit"));
}

// Updates one row; a missing widget is skipped, and without an account the sum is 0. With a sum of
// 30 and an increase of 5 the texts read "30" and "+5". An increase of 0 or less leaves the bonus
// text empty.
void PlayerProfileDialog::UpdateAttribute(EventTypes type, engine::Text* valueText, engine::Text* additionalText,
                                          ProgressBar* bar, int additionalValue) {
  const int sum = target != nullptr ? FamilySum(target->GetAllDanceAttributes(), type) : 0;
  if (valueText != nullptr) {
    valueText->SetText(std::to_string(sum));
  }
  if (additionalText != nullptr) {
    additionalText->SetText(additionalValue > 0 ? "+" + std::to_string(additionalValue) : "");
  }
  if (bar == nullptr) {
    return;
  }
  // The bar measures multipliers, not attribute points. If 30 points gave 1.20, 35 gave 1.25 and
  // the highest level gave 2.00, the bar would receive 120 as its value, 200 as its maximum and 5
  // as the extra part.
  const float now = BattleStats::GetSkillBasedMultiplier(type, sum);
  const float most = BattleStats::GetSkillBasedMultiplier(type, HighestMultiplierLevel());
  const float raised = BattleStats::GetSkillBasedMultiplier(type, sum + additionalValue);
  bar->SetRawValue(now * 100.0f, most * 100.0f, raised * 100.0f - now * 100.0f);
}

// Passes a default-made increase, so a refresh replaces a bonus previewed earlier.
void PlayerProfileDialog::UpdateAllAttributes() { SetAdditionalAttributes(Social::Attributes()); }

// Previews an increase on top of the account's sums without storing it, so the next
// UpdateAllAttributes drops it. The pairing of event type and attribute must match the switch in
// FamilySum: Tap with skill, Double with technique, Hold with endurance, Swipe with speed.
// Otherwise a row would add a bonus to a different attribute's sum.
void PlayerProfileDialog::SetAdditionalAttributes(const Social::Attributes& increase) {
  UpdateAttribute(EventTypes::Tap, skillValueText.Get(), additionalSkillValueText.Get(), skillProgressBar.Get(),
                  increase.Skill());
  UpdateAttribute(EventTypes::Double, techniqueValueText.Get(), additionalTechniqueValueText.Get(),
                  techniqueProgressBar.Get(), increase.Technique());
  UpdateAttribute(EventTypes::Hold, enduranceValueText.Get(), additionalEnduranceValueText.Get(),
                  enduranceProgressBar.Get(), increase.Endurance());
  UpdateAttribute(EventTypes::Swipe, speedValueText.Get(), additionalSpeedValueText.Get(), speedProgressBar.Get(),
                  increase.Speed());
}

} // namespace Marivel::MainMenu
