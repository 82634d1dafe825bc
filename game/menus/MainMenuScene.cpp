/*
 * Builds the main menu from code: the city picture, six mode tiles with locks, a column of side
 * buttons, the track name and the top bar. Later siblings are drawn over earlier ones, so the
 * order of creation is also the stacking order. Build gathers the buttons in one record and gives
 * it to MainMenuManager at the end, together with the canvas, the bar and the buildings. The
 * quests, settings and music parts carry components of their own.
 */
#include "game/menus/MainMenuScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "foundation/widgets/LevelRequiredView.h"
#include "foundation/widgets/LockableButton.h"
#include "game/menus/TopBarLayout.h"
#include "menus/layout/MenuLayout.h"
#include "menus/mainmenu/MainMenuManager.h"
#include "menus/quests/QuestsButton.h"
#include "menus/settings/SettingsButton.h"
#include "menus/topbar/TopBarMusicPlayer.h"

#include <algorithm>

namespace Marivel::Game {

using engine::Vector2;

namespace {

constexpr Vector2 Middle{0.5f, 0.5f};

engine::Button* SideButton(engine::GameObject& parent, const char* name, float y, const char* captionKey,
                           const char* icon) {
  engine::Text* caption = nullptr;
  engine::Button* button =
      MenuLayout::Button(parent, name, {1.0f, 0.5f}, {-190.0f, y}, {340.0f, 104.0f}, captionKey, &caption, 34.0f);
  // The caption is moved 34 to the right and made 120 narrower, 340 - 120 = 220, to leave room for
  // the icon. With centred pivots it runs from 94 to 314 and the icon from 24 to 88.
  caption->GetRectTransform()->SetAnchoredPosition({34.0f, 0.0f});
  caption->GetRectTransform()->SetSizeDelta({-120.0f, -16.0f});
  MenuLayout::Image(MenuLayout::Rect(*button->gameObject(), "Icon", {0.0f, 0.5f}, {56.0f, 0.0f}, {64.0f, 64.0f}), icon)
      ->SetPreserveAspect(true);
  return button;
}

} // namespace

// A tile holds two buttons: one on the tile picture and one on the lock veil above it. While the
// veil is shown it takes the touch, so the tile's own button is not reached.
GUI::LockableButton* MainMenuScene::BuildLockableButton(engine::GameObject& parent, const char* name, float x, float y,
                                                        float width, float height, const char* captionKey,
                                                        const char* icon) {
  engine::RectTransform* rect = MenuLayout::Rect(parent, name, Middle, {x, y}, {width, height});
  engine::GameObject& root = *rect->gameObject();
  engine::Image* tile = MenuLayout::Image(MenuLayout::Stretched(root, "Tile"), "Menus/ModeTile");
  // Sliced drawing keeps the border of the picture at its own size, which matters because tiles
  // run from 360 by 200 to 500 by 560.
  tile->SetType(engine::ImageType::Sliced);
  auto* button = tile->gameObject()->AddComponent<engine::Button>();
  button->SetTargetGraphic(tile);
  engine::RectTransform* unlocked = MenuLayout::Stretched(root, "Unlocked");
  // The icon's box is a square of half the tile's height, 280 for the 560 high story tile and 100
  // for a 200 high one.
  engine::Image* art = MenuLayout::Image(
      MenuLayout::Rect(*unlocked->gameObject(), "Icon", Middle, {0.0f, 28.0f}, {height * 0.5f, height * 0.5f}), icon);
  art->SetPreserveAspect(true);
  art->SetRaycastTarget(false);
  engine::Text* label =
      MenuLayout::Label(MenuLayout::Rect(root, "Label", {0.5f, 0.0f}, {0.0f, 52.0f}, {width - 40.0f, 70.0f}), 42.0f,
                        engine::TextAlignment::Center);
  label->SetText(MenuLayout::Localized(captionKey));

  // The lock lies over the tile while the mode is closed; touching it explains why.
  engine::RectTransform* lockRect = MenuLayout::Stretched(root, "Lock");
  engine::Image* veil = MenuLayout::Image(lockRect, "Menus/LockVeil");
  veil->SetType(engine::ImageType::Sliced);
  auto* lockButton = lockRect->gameObject()->AddComponent<engine::Button>();
  lockButton->SetTargetGraphic(veil);
  // The lock in the middle, what it waits for above it, the mode's name (dimmed) below.
  const float lockSize = std::min(96.0f, height * 0.3f);
  // The size is 0.3 of the tile's height but at most 96: 200 gives 60, 280 gives 84, and 560 would
  // give 168 and is cut to 96.
  MenuLayout::Image(MenuLayout::Rect(*lockRect->gameObject(), "LockIcon", Middle, {0.0f, 10.0f}, {lockSize, lockSize}),
                    "Menus/Lock")
      ->SetRaycastTarget(false);
  engine::Text* tag = MenuLayout::Label(
      MenuLayout::Rect(*lockRect->gameObject(), "NameTag", {0.5f, 1.0f}, {0.0f, -34.0f}, {width - 40.0f, 50.0f}), 30.0f,
      engine::TextAlignment::Center, MenuColors::Gold);

  // The hint stands above the tile and is 80 wider. For a 200 high tile its offset is 100 + 50 =
  // 150, so with a centred pivot its 90 of height start 5 above the tile's edge.
  engine::RectTransform* hintRect =
      MenuLayout::Rect(root, "LevelRequired", Middle, {0.0f, height / 2.0f + 50.0f}, {width + 80.0f, 90.0f});
  MenuLayout::Panel(hintRect);
  engine::Text* hintText =
      MenuLayout::Label(MenuLayout::Stretched(*hintRect->gameObject(), "Text"), 32.0f, engine::TextAlignment::Center);
  hintText->GetRectTransform()->SetSizeDelta({-40.0f, -12.0f});
  auto* hint = hintRect->gameObject()->AddComponent<LevelRequiredView>();
  hint->SetLevelRequiredText(hintText);

  auto* lockable = root.AddComponent<GUI::LockableButton>();
  lockable->SetButton(button);
  lockable->SetLockButton(lockButton);
  lockable->SetUnlockedObject(unlocked->gameObject());
  lockable->SetTextLabel(label);
  lockable->SetLockedNameTagLabel(tag);
  lockable->SetLevelRequiredView(hint);
  lockable->SetHideOnAwake(false);
  return lockable;
}

void MainMenuScene::Build(engine::Scene&) {
  engine::GameObject* root = engine::GameObject::Create("MainMenu");
  engine::Canvas* canvas = MenuLayout::Canvas(*root, 0);
  MenuLayout::Image(MenuLayout::Stretched(*root, "Background"), "", MenuColors::Night);
  engine::RectTransform* buildings = MenuLayout::Stretched(*root, "Buildings");
  MenuLayout::Image(buildings, "Menus/MainMenu/City");

  engine::RectTransform* modes = MenuLayout::Stretched(*root, "Modes");
  engine::GameObject& m = *modes->gameObject();
  MainMenu::MainMenuManager::Buttons buttons;
  buttons.story = BuildLockableButton(m, "StoryButton", -430.0f, 60.0f, 500.0f, 560.0f, "MAINMENU_STORY_BUTTON",
                                      "Menus/Modes/Story");
  buttons.danceValley = BuildLockableButton(m, "DanceValleyButton", 80.0f, 200.0f, 440.0f, 280.0f,
                                            "MAINMENU_DANCEVALLEY_BUTTON", "Menus/Modes/DanceValley");
  buttons.multiplayer = BuildLockableButton(m, "MultiplayerButton", 80.0f, -100.0f, 440.0f, 280.0f,
                                            "MAINMENU_MULTIPLAYER_BUTTON", "Menus/Modes/Multiplayer");
  // Creation order matters for the bottom row, because its hints reach up over the larger tiles:
  // the Characters hint, at -370 + 150 = -220, falls on the lower edge of the Story tile, 60 - 280
  // = -220. As a later sibling it is drawn on top.
  buttons.characters = BuildLockableButton(m, "CharactersButton", -560.0f, -370.0f, 360.0f, 200.0f,
                                           "MAINMENU_CHARACTERS_BUTTON", "Menus/Modes/Characters");
  buttons.market = BuildLockableButton(m, "MarketButton", -180.0f, -370.0f, 360.0f, 200.0f, "MAINMENU_MARKET_BUTTON",
                                       "Menus/Modes/Market");
  buttons.danceLibrary = BuildLockableButton(m, "DanceLibraryButton", 200.0f, -370.0f, 360.0f, 200.0f,
                                             "MAINMENU_DANCELIBRARY_BUTTON", "Menus/Modes/DanceLibrary");

  engine::RectTransform* side = MenuLayout::Stretched(*root, "SideButtons");
  engine::GameObject& s = *side->gameObject();
  // Side buttons are 104 high and set 120 apart, from 250 down to -230, which leaves gaps of 16.
  engine::Button* quests = SideButton(s, "QuestsButton", 250.0f, "MAINMENU_QUESTS_BUTTON", "Menus/Icons/Quests");
  // The badge hangs under the quests button near its top right corner, so it moves and hides with
  // it.
  engine::RectTransform* indicator =
      MenuLayout::Rect(*quests->gameObject(), "Indicator", {1.0f, 1.0f}, {-14.0f, -14.0f}, {56.0f, 56.0f});
  MenuLayout::Image(indicator, "Menus/Badge");
  engine::Text* count =
      MenuLayout::Label(MenuLayout::Stretched(*indicator->gameObject(), "Count"), 30.0f, engine::TextAlignment::Center);
  auto* questsButton = quests->gameObject()->AddComponent<GUI::QuestsButton>();
  questsButton->SetButton(quests);
  questsButton->SetIndicator(indicator->gameObject(), count);
  buttons.quests = questsButton;
  buttons.dailyRewards =
      SideButton(s, "DailyRewardsButton", 130.0f, "MAINMENU_DAILYREWARDS_BUTTON", "Menus/Icons/DailyRewards");
  buttons.friendsList = SideButton(s, "FriendsListButton", 10.0f, "MAINMENU_FRIENDS_BUTTON", "Menus/Icons/Friends");
  buttons.changeName =
      SideButton(s, "ChangeNameButton", -110.0f, "MAINMENU_CHANGENAME_BUTTON", "Menus/Icons/ChangeName");
  engine::Button* settings =
      SideButton(s, "SettingsButton", -230.0f, "MAINMENU_SETTINGS_BUTTON", "Menus/Icons/Settings");
  // Settings is not part of the record given to the manager; the button is wired to its own
  // component instead.
  settings->gameObject()->AddComponent<GUI::SettingsButton>()->SetButton(settings);

  // The track now playing, along the bottom.
  engine::RectTransform* musicRect =
      MenuLayout::Rect(*root, "MusicName", {0.5f, 0.0f}, {-200.0f, 32.0f}, {900.0f, 44.0f});
  engine::Text* music = MenuLayout::Label(musicRect, 30.0f, engine::TextAlignment::Center, MenuColors::Dim);
  musicRect->gameObject()->AddComponent<GUI::TopBarMusicPlayer>()->SetMusicNameText(music);

  GUI::TopBarView* topBar = TopBarLayout::Build(*root);
  auto* manager = root->AddComponent<MainMenu::MainMenuManager>();
  // Setup needs the finished record, so it stands after the last button is stored.
  manager->Setup(canvas, topBar, topBar->Bar(), buttons, buildings->gameObject());
}

} // namespace Marivel::Game
