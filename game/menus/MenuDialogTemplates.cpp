/*
 * Builds the object trees of the quest row, the quests window and the settings dialog in code, and
 * registers a builder for each under a template path. A builder receives a bare root, adds the
 * visuals as children, gathers pointers to them in a Widgets struct, and near its end adds the
 * controlling component to the root and hands it that struct. The quests window does not build its
 * rows: it gives the row template's name to a spawner, so QUEST_VIEW has to be registered by the
 * time rows are spawned. The builders keep no state between calls.
 */
#include "game/menus/MenuDialogTemplates.h"

#include "engine/core/TemplateRegistry.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/popups/PopupLayout.h"
#include "foundation/ui/ViewSpawner.h"
#include "foundation/widgets/NewMarker.h"
#include "game/menus/TopBarLayout.h"
#include "menus/layout/MenuLayout.h"
#include "menus/quests/QuestView.h"
#include "menus/quests/QuestsWindowPopup.h"
#include "menus/settings/GooglePlayLoginButton.h"
#include "menus/settings/SettingsDialog.h"
#include "menus/settings/SliderToggle.h"

#include <string>

namespace Marivel::Game {

using engine::Vector2;

namespace {

// Anchors a rect to its parent's centre, so the position given with it is an offset from there.
constexpr Vector2 Middle{0.5f, 0.5f};

// Joins DialogManager's own folder constant and its class naming, so the path follows from the
// dialog type and is not typed a second time. Renaming a dialog class moves its template along
// with it.
template <typename T>
std::string DialogPath() {
  return std::string(DialogManager::PATH) + "/" + DialogManager::DialogClassName<T>();
}

// Lays the row out in columns across its 1500 units. Reading positions as centres, the icon covers
// 30 to 170, the texts and progress 180 to 750, the rewards 770 to 1190 (anchored at 750, offset
// 230) and the button 1210 to 1470 (anchored at 1500, offset -160). Widening one column means
// moving its neighbours, since nothing here reflows them.
void BuildQuestView(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->SetSizeDelta({1500.0f, 200.0f});
  GUI::QuestView::Widgets w;
  MenuLayout::Panel(MenuLayout::Stretched(root, "Back"));
  engine::RectTransform* done = MenuLayout::Stretched(root, "CompletedBackground");
  MenuLayout::Image(done, "Menus/Quests/Done")->SetType(engine::ImageType::Sliced);
  w.questCompletedBackground = done->gameObject();
  // This icon and the next one share the same rect and start with the same picture, so they cover
  // each other exactly; the view gets both and can treat them separately.
  w.questOffIconImage = MenuLayout::Image(
      MenuLayout::Rect(root, "OffIcon", {0.0f, 0.5f}, {100.0f, 0.0f}, {140.0f, 140.0f}), "Menus/Quests/Locked");
  w.questIconImage = MenuLayout::Image(MenuLayout::Rect(root, "Icon", {0.0f, 0.5f}, {100.0f, 0.0f}, {140.0f, 140.0f}),
                                       "Menus/Quests/Locked");
  w.nameText = MenuLayout::Label(MenuLayout::Rect(root, "Name", {0.0f, 0.5f}, {460.0f, 42.0f}, {560.0f, 56.0f}), 38.0f,
                                 engine::TextAlignment::Left, MenuColors::Text);
  w.descriptionText =
      MenuLayout::Label(MenuLayout::Rect(root, "Description", {0.0f, 0.5f}, {460.0f, -6.0f}, {560.0f, 44.0f}), 28.0f,
                        engine::TextAlignment::Left, MenuColors::Dim);
  w.questProgressSlider = MenuLayout::Bar(
      MenuLayout::Rect(root, "Progress", {0.0f, 0.5f}, {400.0f, -56.0f}, {440.0f, 26.0f}), MenuColors::Pink);
  w.questProgressText =
      MenuLayout::Label(MenuLayout::Rect(root, "ProgressText", {0.0f, 0.5f}, {690.0f, -56.0f}, {120.0f, 44.0f}), 30.0f,
                        engine::TextAlignment::Center, MenuColors::Gold);
  engine::RectTransform* rewards = MenuLayout::Rect(root, "Rewards", {0.5f, 0.5f}, {230.0f, 10.0f}, {420.0f, 120.0f});
  auto* rewardView = rewards->gameObject()->AddComponent<StageInfoRewardView>();
  rewardView->SetTileSize(90.0f);
  w.stageInfoRewardView = rewardView;
  engine::Text* caption = nullptr;
  w.getRewardButton = MenuLayout::Button(root, "GetRewardButton", {1.0f, 0.5f}, {-160.0f, 0.0f}, {260.0f, 100.0f},
                                         "QUESTS_GET_REWARD", &caption, 36.0f);
  // The two overlays are the button's two looks. Active is switched off here and Inactive is left
  // on, so a new row starts with the veil over its button until the view swaps them.
  engine::RectTransform* active = MenuLayout::Stretched(*w.getRewardButton->gameObject(), "Active");
  active->gameObject()->SetActive(false);
  w.getButtonActiveObject = active->gameObject();
  engine::RectTransform* inactive = MenuLayout::Stretched(*w.getRewardButton->gameObject(), "Inactive");
  MenuLayout::Image(inactive, "Menus/LockVeil")->SetType(engine::ImageType::Sliced);
  inactive->gameObject()->GetComponent<engine::Image>()->SetRaycastTarget(false);
  w.getButtonNonActiveObject = inactive->gameObject();
  auto* view = root.AddComponent<GUI::QuestView>();
  // The component already exists before it gets its widgets, so nothing in its construction may
  // rely on them. The struct is passed once its fields have been filled above.
  view->SetWidgets(w);
  view->SetHideOnAwake(false);
}

// Builds one tab and returns its toggle, writing the tab's badge through marker, which must not be
// null. Both tabs hang 230 below the top edge; with a height of 100 and the position as the centre
// they cover 180 to 280, clear of the 150-unit top bar.
engine::Toggle* TabButton(engine::GameObject& parent, const char* name, float x, const char* captionKey,
                          NewMarker** marker) {
  engine::RectTransform* rect = MenuLayout::Rect(parent, name, {0.5f, 1.0f}, {x, -230.0f}, {420.0f, 100.0f});
  engine::Image* back = MenuLayout::Image(rect, "Menus/Tab");
  back->SetType(engine::ImageType::Sliced);
  auto* toggle = rect->gameObject()->AddComponent<engine::Toggle>();
  toggle->SetTargetGraphic(back);
  // The highlight is an overlay stretched over the tab, and its raycasts are turned off so that it
  // is not a hit target itself above the toggle's own graphic.
  engine::RectTransform* lit = MenuLayout::Stretched(*rect->gameObject(), "Selected");
  MenuLayout::Image(lit, "Menus/TabSelected")->SetType(engine::ImageType::Sliced);
  lit->gameObject()->GetComponent<engine::Image>()->SetRaycastTarget(false);
  engine::GameObject* litObject = lit->gameObject();
  // The listener keeps a plain pointer to the highlight, which is a child of the toggle's own
  // object. It runs on value changes, so the starting state has to be set by hand in the next
  // statement: the tab begins unlit.
  toggle->OnValueChanged().AddPersistentListener([litObject](bool on) { litObject->SetActive(on); });
  litObject->SetActive(false);
  MenuLayout::Label(MenuLayout::Rect(*rect->gameObject(), "Text", Middle, {0.0f, 0.0f}, {340.0f, 80.0f}), 38.0f,
                    engine::TextAlignment::Center)
      ->SetText(MenuLayout::Localized(captionKey));
  engine::RectTransform* badge =
      MenuLayout::Rect(*rect->gameObject(), "NewMarker", {1.0f, 1.0f}, {-16.0f, -14.0f}, {56.0f, 56.0f});
  MenuLayout::Image(badge, "Menus/Badge");
  engine::Text* count =
      MenuLayout::Label(MenuLayout::Stretched(*badge->gameObject(), "Count"), 30.0f, engine::TextAlignment::Center);
  auto* newMarker = badge->gameObject()->AddComponent<NewMarker>();
  // The marker's body is the very object that carries the component, with the count as its child,
  // so switching the body off hides the picture and the number together.
  newMarker->SetBody(badge->gameObject());
  newMarker->SetAmountText(count);
  *marker = newMarker;
  return toggle;
}

// Builds the full-screen quests window: top bar, back button and tabs above, the scrolling list in
// the middle and the claim-all button at the bottom.
void BuildQuestsWindow(engine::GameObject& root) {
  PopupLayout::Root(root);
  GUI::QuestsWindowPopup::Widgets w;
  MenuLayout::Image(MenuLayout::Stretched(root, "Background"), "Menus/Quests/Background");
  w.topBarView = TopBarLayout::Build(root);
  w.backButton =
      MenuLayout::Button(root, "BackButton", {0.0f, 1.0f}, {150.0f, -230.0f}, {240.0f, 100.0f}, "QUESTS_BACK");
  // A tab and its badge share an index, 0 for regular and 1 for daily, and the two arrays have to
  // stay in step.
  w.tabButtons[0] = TabButton(root, "RegularTab", -230.0f, "QUESTS_TAB_REGULAR", &w.newMarkers[0]);
  w.tabButtons[1] = TabButton(root, "DailyTab", 230.0f, "QUESTS_TAB_DAILY", &w.newMarkers[1]);

  // Anchored to the bottom edge: with the position as the centre, the list covers 150 to 790 above
  // it. The claim-all button below covers 25 to 135, which leaves a gap of 15.
  engine::RectTransform* view = MenuLayout::Rect(root, "Scroll", {0.5f, 0.0f}, {0.0f, 470.0f}, {1560.0f, 640.0f});
  MenuLayout::Panel(view);
  auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
  scroll->SetHorizontal(false);
  engine::RectTransform* viewport = MenuLayout::Stretched(*view->gameObject(), "Viewport");
  // On a stretched rect the size delta is relative to the parent, so -40 trims the viewport to
  // 1520 by 600. The 1500-wide quest rows still fit inside it.
  viewport->SetSizeDelta({-40.0f, -40.0f});
  engine::RectTransform* content =
      engine::GameObject::Create("Content", viewport->gameObject())->AddComponent<engine::RectTransform>();
  // The content spans the viewport's width and is pinned to its top edge. With the pivot at the
  // top as well, extra height extends it downwards and the first row stays in place. The starting
  // height of 600 equals the viewport's.
  content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  content->SetPivot({0.5f, 1.0f});
  content->SetSizeDelta({0.0f, 600.0f});
  auto* column = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  column->SetSpacing(14.0f);
  column->SetChildAlignment(engine::TextAnchor::UpperCenter);
  scroll->SetViewport(viewport);
  scroll->SetContent(content);
  w.scrollRect = scroll;
  // The spawner sits on the content and also targets it, so spawned rows become children of the
  // layout group that stacks them 14 apart.
  auto* spawner = content->gameObject()->AddComponent<Common::GUI::ViewSpawner>();
  spawner->SetTargetTransform(content);
  spawner->SetTemplate(MenuDialogTemplates::QUEST_VIEW);
  w.questViewsSpawner = spawner;

  engine::Text* caption = nullptr;
  w.claimAllButton = MenuLayout::Button(root, "ClaimAllButton", {0.5f, 0.0f}, {0.0f, 80.0f}, {460.0f, 110.0f},
                                        "QUESTS_CLAIM_ALL", &caption, 42.0f);
  // Two overlays for the claim-all button's states. Neither is switched off here, so showing the
  // right one is up to the code that receives the widgets.
  engine::RectTransform* enabled = MenuLayout::Stretched(*w.claimAllButton->gameObject(), "Enabled");
  MenuLayout::Image(enabled, "Menus/ButtonGlow")->SetRaycastTarget(false);
  w.claimAllEnabledObject = enabled->gameObject();
  engine::RectTransform* disabled = MenuLayout::Stretched(*w.claimAllButton->gameObject(), "Disabled");
  MenuLayout::Image(disabled, "Menus/LockVeil")->SetType(engine::ImageType::Sliced);
  disabled->gameObject()->GetComponent<engine::Image>()->SetRaycastTarget(false);
  w.claimAllDisabledObject = disabled->gameObject();
  root.AddComponent<GUI::QuestsWindowPopup>()->SetWidgets(w);
}

// Builds one settings row, with the caption on the left and the switch on the right, and returns
// the SliderToggle that drives the switch. The row is centred on the panel at height y. Callers
// step y by 100 while a row is 90 tall, which leaves 10 between rows.
GUI::SliderToggle* Switch(engine::GameObject& parent, const char* name, float y, const char* captionKey) {
  engine::RectTransform* row = MenuLayout::Rect(parent, name, Middle, {0.0f, y}, {1000.0f, 90.0f});
  MenuLayout::Label(MenuLayout::Rect(*row->gameObject(), "Label", {0.0f, 0.5f}, {340.0f, 0.0f}, {680.0f, 80.0f}), 38.0f,
                    engine::TextAlignment::Left)
      ->SetText(MenuLayout::Localized(captionKey));
  engine::RectTransform* body =
      MenuLayout::Rect(*row->gameObject(), "Switch", {1.0f, 0.5f}, {-100.0f, 0.0f}, {180.0f, 80.0f});
  engine::Image* bodyImage = MenuLayout::Image(body, "Menus/Switch/Body");
  auto* toggle = body->gameObject()->AddComponent<engine::Toggle>();
  toggle->SetTargetGraphic(bodyImage);
  engine::RectTransform* knob =
      MenuLayout::Rect(*body->gameObject(), "Knob", {1.0f, 0.5f}, {0.0f, 0.0f}, {80.0f, 80.0f});
  // Anchor and pivot are both on the right edge, so at position zero the knob lies flush with the
  // body's right end. The body is 180 wide and the knob 80, which leaves 100 units free to its
  // left.
  knob->SetPivot({1.0f, 0.5f});
  MenuLayout::Image(knob, "Menus/Switch/Knob")->SetRaycastTarget(false);
  auto* slider = body->gameObject()->AddComponent<GUI::SliderToggle>();
  // The Toggle and the SliderToggle live on the same object; the slider gets the toggle, the body
  // to tint and the knob to move.
  slider->Setup(toggle, bodyImage, knob);
  slider->SetColors(MenuColors::Pink, MenuColors::Track);
  return slider;
}

void BuildSettingsDialog(engine::GameObject& root) {
  PopupLayout::Root(root);
  SettingsDialog::Widgets w;
  // The dark layer is created before the panel and carries a Button of its own, so presses beside
  // the panel can be told apart from presses on its controls.
  engine::Image* overlay = PopupLayout::Overlay(root, engine::Color{0.0f, 0.0f, 0.0f, 0.6f});
  w.overlayButton = overlay->gameObject()->AddComponent<engine::Button>();
  engine::GameObject& panel = *PopupLayout::Panel(root, {1200.0f, 960.0f})->gameObject();
  MenuLayout::Label(MenuLayout::Rect(panel, "Title", {0.5f, 1.0f}, {0.0f, -80.0f}, {900.0f, 90.0f}), 56.0f,
                    engine::TextAlignment::Center, MenuColors::Pink)
      ->SetText(MenuLayout::Localized("SETTINGS_TITLE"));
  w.musicSliderToggle = Switch(panel, "Music", 250.0f, "SETTINGS_MUSIC");
  w.soundSliderToggle = Switch(panel, "Sounds", 150.0f, "SETTINGS_SOUNDS");
  w.globalChatToggle = Switch(panel, "GlobalChat", 50.0f, "SETTINGS_GLOBAL_CHAT");
  w.transmitSoundInVoiceChatToggle = Switch(panel, "TransmitVoice", -50.0f, "SETTINGS_TRANSMIT_VOICE");
  w.receiveSoundInVoiceChatToggle = Switch(panel, "ReceiveVoice", -150.0f, "SETTINGS_RECEIVE_VOICE");
  // The player id and the version stay without text here; the dialog gets the labels through its
  // widgets. They are 50 tall and 50 apart, and the privacy button at -275 sits level with the
  // middle of the pair.
  w.playFabIdText = MenuLayout::Label(MenuLayout::Rect(panel, "PlayerId", Middle, {-250.0f, -250.0f}, {620.0f, 50.0f}),
                                      28.0f, engine::TextAlignment::Left, MenuColors::Dim);
  w.gameVersionText =
      MenuLayout::Label(MenuLayout::Rect(panel, "GameVersion", Middle, {-250.0f, -300.0f}, {620.0f, 50.0f}), 28.0f,
                        engine::TextAlignment::Left, MenuColors::Dim);
  w.privacyPolicyButton = MenuLayout::Button(panel, "PrivacyPolicyButton", Middle, {300.0f, -275.0f}, {420.0f, 90.0f},
                                             "SETTINGS_PRIVACY_POLICY", nullptr, 32.0f);
  // The link and unlink buttons take the same rect, so just one of them should be visible at a
  // time. They are not part of the dialog's widgets: the pair goes to GooglePlayLoginButton, which
  // sits on an object of its own and so does not depend on either button being active.
  engine::Button* logIn = MenuLayout::Button(panel, "LinkAccountButton", Middle, {-230.0f, -390.0f}, {440.0f, 100.0f},
                                             "SETTINGS_LINK_ACCOUNT", nullptr, 34.0f);
  engine::Button* logOut = MenuLayout::Button(panel, "UnlinkAccountButton", Middle, {-230.0f, -390.0f},
                                              {440.0f, 100.0f}, "SETTINGS_UNLINK_ACCOUNT", nullptr, 34.0f);
  engine::GameObject* link = engine::GameObject::Create("AccountLink", &panel);
  link->AddComponent<GUI::GooglePlayLoginButton>()->SetButtons(logIn, logOut);
  w.closeButton =
      MenuLayout::Button(panel, "CloseButton", Middle, {300.0f, -390.0f}, {360.0f, 100.0f}, "SETTINGS_CLOSE");
  root.AddComponent<SettingsDialog>()->SetWidgets(w);
}

} // namespace

// Hands the builders over as functions, keyed by path. The row goes under the same constant that
// BuildQuestsWindow gives its spawner; the two dialogs go under paths derived from their classes.
void MenuDialogTemplates::Register() {
  engine::TemplateRegistry::Register(QUEST_VIEW, BuildQuestView);
  engine::TemplateRegistry::Register(DialogPath<GUI::QuestsWindowPopup>(), BuildQuestsWindow);
  engine::TemplateRegistry::Register(DialogPath<SettingsDialog>(), BuildSettingsDialog);
}

} // namespace Marivel::Game
