/*
 * Builds the battle HUD in code as a tree of scene objects and registers the builders for the HUD
 * and for a single score row. BuildBattleUI creates the canvas layers from back to front and calls
 * a helper for each widget; a helper hangs its objects under the layer it is given and wires the
 * widget's component through setters. What the HUD component needs later is gathered in one
 * SceneParts value, filled either by the helpers or from their results. It is handed over in the
 * last step, so a part must be stored before then to reach the HUD.
 */
#include "hud/battle/HudTemplates.h"
#include "hud/slots/SlotTemplates.h"
#include "hud/slots/TutorialLineQTESlotsView.h"
#include "hud/slots/TutorialReflectQTESlotsView.h"
#include "hud/slots/TutorialSlotsViewTemplate.h"
#include "hud/tutorial/QTETaskView.h"
#include "hud/tutorial/QTETutorialPointer.h"
#include "hud/tutorial/TutorialHudTemplate.h"
#include "hud/tutorial/TutorialInstructionView.h"
#include "hud/tutorial/TutorialMixMessageView.h"

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "foundation/popups/PopupLayout.h"
#include "foundation/ui/ViewSpawner.h"
#include "foundation/ui/ViewersController.h"
#include "hud/widgets/AudioPlayerView.h"
#include "hud/battle/BattleUIManager.h"
#include "hud/result/ScoreScreenView.h"
#include "hud/rewards/StageInfoRewardView.h"
#include "engine/platform/Application.h"
#include "engine/ui/InputField.h"
#include "hud/debug/MarkerOffsetDebugInputField.h"
#include "hud/debug/MeshDisablingButtons.h"
#include "hud/widgets/AbilityPopup.h"
#include "hud/widgets/ScoreProgressView.h"
#include "hud/result/PostMatchAnimationHandler.h"
#include "hud/widgets/ScoreView.h"
#include "hud/widgets/SinglePlayerScoreView.h"
#include "foundation/localization/LocalizationManager.h"
#include "hud/widgets/BreakAnnouncementView.h"
#include "hud/widgets/DanceHPView.h"
#include "hud/widgets/DanceProgressView.h"
#include "hud/widgets/EventComboView.h"
#include "hud/widgets/GameInfoView.h"
#include "hud/widgets/ShowtimeView.h"

#include <string>

namespace Marivel::GUI {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// The HUD is laid out on a 1920 × 1080 reference screen.
constexpr Vector2 REFERENCE = engine::Screen::ReferenceResolution;
// The layer of the event tutorial's demonstration, seen by its own camera only.
constexpr int EVENT_TUTORIAL_LAYER = 8;

// Uses one point as both anchor and pivot, so the position is the offset from a point of the
// parent to the same point of the box. With {1, 1} and {-30, -150} the box's top right corner lies
// 30 left of and 150 below the parent's top right corner. The position is set again at the end
// because it is measured between anchor and pivot, which have just changed.
RectTransform* Anchored(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size) {
  RectTransform* rect = PopupLayout::Rect(parent, name, position, size);
  rect->SetAnchors(anchor, anchor);
  rect->SetPivot(anchor);
  rect->SetAnchoredPosition(position);
  return rect;
}

// Pictures made here do not take part in raycasts, so a large background does not catch the
// touches meant for a control. The image is returned for callers that go on to set its type or
// enabled state.
engine::Image* ImageOn(RectTransform& rect, const std::string& sprite, Color color = Color::White()) {
  auto* image = rect.gameObject()->AddComponent<engine::Image>();
  image->SetSprite(sprite);
  image->SetColor(color);
  image->SetRaycastTarget(false);
  return image;
}

// Each layer is a nested canvas with its own sorting order, so layers stack by number and not by
// their place in the tree: markers at 10, the regular HUD at 20, the end of the game at 30 and the
// tutorial at 40. A new layer needs a number that fits between these.
GameObject* CanvasLayer(GameObject& root, const std::string& name, int sortingOrder) {
  RectTransform* rect = PopupLayout::Stretched(root, name);
  auto* canvas = rect->gameObject()->AddComponent<engine::Canvas>();
  canvas->SetOverrideSorting(engine::OverrideSorting::Yes);
  canvas->SetSortingOrder(sortingOrder);
  return rect->gameObject();
}

EventComboView* BuildCombo(GameObject& regular, BattleUIManager::SceneParts& parts) {
  // The two placements are empty rectangles that only mark where the counter can stand: at the
  // right edge above the middle for one player, at the left edge below it for multiplayer.
  parts.singlePlayerComboPlacement =
      Anchored(regular, "SinglePlayerComboPlacement", {1.0f, 0.5f}, {-40.0f, 120.0f}, {260.0f, 200.0f});
  parts.multiplayerComboPlacement =
      Anchored(regular, "MultiplayerComboPlacement", {0.0f, 0.5f}, {40.0f, -180.0f}, {260.0f, 200.0f});
  // Repeats the anchor, offset and size of the single-player placement, so the counter starts in
  // that spot. Change both together, or the counter will start away from its placement.
  RectTransform* rect = Anchored(regular, "EventComboView", {1.0f, 0.5f}, {-40.0f, 120.0f}, {260.0f, 200.0f});
  parts.eventComboRect = rect;
  auto* view = rect->gameObject()->AddComponent<EventComboView>();
  auto* gfx = rect->gameObject()->AddComponent<engine::CanvasGroup>();
  // The counter starts invisible, and the group keeps it from blocking touches at any alpha.
  gfx->SetAlpha(0.0f);
  gfx->SetBlocksRaycasts(false);
  view->SetGfx(gfx);
  ImageOn(*PopupLayout::Stretched(*rect->gameObject(), "Back"), "HUD/ComboBack");
  engine::Text* count = PopupLayout::Label(*rect->gameObject(), "ComboCount", {0.0f, 20.0f}, {240.0f, 120.0f}, 96.0f);
  count->SetText("0");
  view->SetComboCountText(count);
  engine::Text* lower = PopupLayout::Label(*rect->gameObject(), "Multiplier", {0.0f, -70.0f}, {240.0f, 50.0f}, 40.0f);
  lower->SetText("1.0");
  view->SetLowerDigit(lower);
  view->SetFadeInDuration(0.3f);
  return view;
}

void BuildShowtime(GameObject& regular) {
  RectTransform* rect = Anchored(regular, "ShowtimeView", {0.5f, 1.0f}, {0.0f, -140.0f}, {420.0f, 90.0f});
  auto* view = rect->gameObject()->AddComponent<ShowtimeView>();
  engine::Image* bar = ImageOn(*PopupLayout::Rect(*rect->gameObject(), "Progress", {0.0f, -30.0f}, {400.0f, 16.0f}),
                               "HUD/ShowtimeProgress");
  // The fill amount only has an effect on an image of the filled type; at 0 the bar starts empty.
  bar->SetType(engine::ImageType::Filled);
  bar->SetFillAmount(0.0f);
  view->SetProgressImage(bar);
  for (int i = 0; i < 3; ++i) {
    // The stars stand at x = -120, 0 and 120 and are added from left to right, so the order in the
    // view matches the order on the screen. Each starts in the view's inactive colour.
    engine::Image* star = ImageOn(*PopupLayout::Rect(*rect->gameObject(), "Star" + std::to_string(i),
                                                     {-120.0f + 120.0f * static_cast<float>(i), 10.0f}, {64.0f, 64.0f}),
                                  "HUD/ShowtimeStar", ShowtimeView::Inactive);
    view->AddStar(star);
  }
  view->SetStarFadeTime(0.3f);
}

BreakAnnouncementView* BuildBreakBanner(GameObject& regular) {
  // The holder stays active while the banner inside it is switched off. The view sits on the
  // banner itself, the same object it is given to hide, so whoever shows it must go through the
  // returned pointer and not rely on the view running while hidden.
  RectTransform* holder = PopupLayout::Stretched(regular, "BreakAnnouncement");
  RectTransform* banner = PopupLayout::Rect(*holder->gameObject(), "Banner", {0.0f, 120.0f}, {900.0f, 260.0f});
  auto* view = banner->gameObject()->AddComponent<BreakAnnouncementView>();
  view->SetImage(ImageOn(*banner, "BreakAnnouncements/Break_1"));
  view->SetObjectToHide(banner->gameObject());
  view->SetFadeInTime(0.2f);
  view->SetPunch(0.2f);
  // Switched off only after the picture, the object to hide and the timings are wired, so the
  // banner is complete when it is first shown.
  banner->gameObject()->SetActive(false);
  return view;
}

AbilityPopup* BuildAbilityPopup(GameObject& regular) {
  // A zero offset from the top centre puts the panel flush with the upper edge of the screen.
  RectTransform* rect = Anchored(regular, "AbilityPopup", {0.5f, 1.0f}, {0.0f, 0.0f}, {760.0f, 120.0f});
  auto* view = rect->gameObject()->AddComponent<AbilityPopup>();
  ImageOn(*PopupLayout::Stretched(*rect->gameObject(), "Back"), "HUD/AbilityPopup");
  engine::Text* message = PopupLayout::Label(*rect->gameObject(), "Message", {0.0f, 0.0f}, {720.0f, 100.0f}, 40.0f);
  // Rich text lets one message mix styles, such as a coloured name inside plain words; without it
  // the tags would appear as characters.
  message->SetRichText(true);
  view->SetMessage(message);
  view->SetNotificationDuration(1.5f);
  view->SetInfoDuration(3.0f);
  return view;
}

GameInfoView* BuildGameInfo(GameObject& regular) {
  RectTransform* rect = Anchored(regular, "GameInfoView", {0.5f, 0.5f}, {0.0f, 180.0f}, {1100.0f, 300.0f});
  auto* view = rect->gameObject()->AddComponent<GameInfoView>();
  auto* group = rect->gameObject()->AddComponent<engine::CanvasGroup>();
  // The panel covers a wide strip in the middle of the screen, so it must let touches through
  // while it is visible.
  group->SetBlocksRaycasts(false);
  view->SetCanvasGroup(group);
  ImageOn(*PopupLayout::Stretched(*rect->gameObject(), "Back"), "HUD/InfoPanel", Color{0.0f, 0.0f, 0.0f, 0.55f});
  // Song and level information are two sheets stretched over the same panel. Each has a parent
  // object of its own, so the view can switch a whole sheet at once; shown together, their texts
  // would overlap.
  RectTransform* song = PopupLayout::Stretched(*rect->gameObject(), "SongInfo");
  view->SetArtistNameText(PopupLayout::Label(*song->gameObject(), "Artist", {0.0f, 60.0f}, {1000.0f, 70.0f}, 48.0f));
  view->SetSongNameText(PopupLayout::Label(*song->gameObject(), "Song", {0.0f, -40.0f}, {1000.0f, 100.0f}, 72.0f));
  view->SetSongInfoParent(song->gameObject());
  RectTransform* level = PopupLayout::Stretched(*rect->gameObject(), "LevelInfo");
  view->SetLetterToPassText(
      PopupLayout::Label(*level->gameObject(), "LetterToPass", {0.0f, 0.0f}, {1000.0f, 120.0f}, 72.0f));
  view->SetLevelInfoParent(level->gameObject());
  view->SetTimings(1.0f, 3.0f, 3.0f);
  view->SetObjectToHide(rect->gameObject());
  rect->gameObject()->SetActive(false);
  return view;
}

DanceHPView* BuildDanceHP(GameObject& regular) {
  RectTransform* rect = Anchored(regular, "DanceHPView", {0.0f, 1.0f}, {40.0f, -40.0f}, {520.0f, 60.0f});
  auto* view = rect->gameObject()->AddComponent<DanceHPView>();
  auto* slider = rect->gameObject()->AddComponent<engine::Slider>();
  // The slider serves only as a display here: its value is set from code, and the player cannot
  // drag it.
  slider->SetInteractable(false);
  ImageOn(*PopupLayout::Stretched(*rect->gameObject(), "Background"), "HUD/HPBack", Color{0.1f, 0.1f, 0.1f, 0.8f});
  RectTransform* fillArea = PopupLayout::Stretched(*rect->gameObject(), "FillArea");
  RectTransform* fill = PopupLayout::Stretched(*fillArea->gameObject(), "Fill");
  // The slider resizes this rectangle as its value changes. Both fill pictures depend on it, one
  // on the rectangle itself and one stretched over it as a child, so they shrink and grow
  // together.
  slider->SetFillRect(fill);
  view->SetProgressBarSlider(slider);
  // Deep enough that the white figures over the bar read at every fill.
  const Color low{0.78f, 0.14f, 0.14f, 1.0f};
  const Color mid{0.8f, 0.5f, 0.06f, 1.0f};
  const Color high{0.12f, 0.6f, 0.25f, 1.0f};
  // Full at the start: the colours of a full bar until the first change.
  engine::Image* bottom = ImageOn(*fill, "HUD/HPFill", high);
  engine::Image* top =
      ImageOn(*PopupLayout::Stretched(*fill->gameObject(), "TopFill"), "HUD/HPFillTop", high.WithAlpha(0.8f));
  view->SetFillImages(top, bottom);
  // The first gradient passes through the middle colour and is opaque; the second blends straight
  // from low to high at alpha 0.8. At half fill the first gives {0.8, 0.5, 0.06}, while a linear
  // blend in the second gives about {0.45, 0.37, 0.2}.
  view->SetGradients(engine::Gradient({{low, 0.0f}, {mid, 0.5f}, {high, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}}),
                     engine::Gradient({{low.WithAlpha(1.0f), 0.0f}, {high, 1.0f}}, {{0.8f, 0.0f}, {0.8f, 1.0f}}));
  view->SetProgressText(PopupLayout::Label(*rect->gameObject(), "Progress", {0.0f, 0.0f}, {500.0f, 56.0f}, 36.0f));
  return view;
}

// One mark per dance level the dancers climb through while the player keeps hitting.
constexpr int FRAGMENT_MARKS = 6;

// Nothing from this widget is stored in the scene parts, so the HUD component holds no reference
// to it.
void BuildDanceProgress(GameObject& regular) {
  RectTransform* rect = Anchored(regular, "DanceProgressView", {0.5f, 0.0f}, {0.0f, 40.0f}, {900.0f, 40.0f});
  auto* view = rect->gameObject()->AddComponent<DanceProgressView>();
  auto* slider = rect->gameObject()->AddComponent<engine::Slider>();
  slider->SetInteractable(false);
  ImageOn(*PopupLayout::Stretched(*rect->gameObject(), "Background"), "HUD/ProgressBack",
          Color{0.1f, 0.1f, 0.1f, 0.6f});
  RectTransform* fill = PopupLayout::Stretched(*rect->gameObject(), "Fill");
  ImageOn(*fill, "HUD/ProgressFill");
  slider->SetFillRect(fill);
  view->SetTimingSlider(slider);
  for (int i = 0; i < FRAGMENT_MARKS; ++i) {
    // Spreads the marks evenly with the first and last on the ends of the 900 wide bar: x = -450,
    // -270, -90, 90, 270, 450. Dividing by the count less one needs at least two marks; a single
    // mark would give 0 / 0. The 450 and 900 must follow the bar's width.
    const float x = -450.0f + 900.0f * static_cast<float>(i) / static_cast<float>(FRAGMENT_MARKS - 1);
    RectTransform* markRect =
        PopupLayout::Rect(*rect->gameObject(), "Fragment" + std::to_string(i), {x, 0.0f}, {48.0f, 48.0f});
    auto* mark = markRect->gameObject()->AddComponent<FragmentView>();
    engine::Image* active = ImageOn(*PopupLayout::Stretched(*markRect->gameObject(), "Active"), "HUD/FragmentActive",
                                    FragmentView::Inactive);
    engine::Image* highlighted = ImageOn(*PopupLayout::Stretched(*markRect->gameObject(), "Highlighted"),
                                         "HUD/FragmentHighlighted", FragmentView::Inactive);
    // Both icons fill the same mark and start disabled, so a mark shows nothing until its view
    // enables one of them.
    active->SetEnabled(false);
    highlighted->SetEnabled(false);
    mark->SetIcons(active, highlighted);
    view->AddFragmentView(mark);
  }
}

engine::Button* ResultButton(GameObject& parent, const std::string& name, Vector2 position, float width,
                             const char* key, engine::Text** captionOut = nullptr) {
  // Stays null if the button comes without a caption, and captionOut then receives null as well. A
  // null key leaves the caption's text alone, for a caller that sets it later through captionOut.
  // The text for a key is looked up once, when the button is built.
  engine::Text* caption = nullptr;
  engine::Button* button = PopupLayout::ButtonWithCaption(parent, name, position, {width, 110.0f}, &caption);
  if (caption != nullptr && key != nullptr) {
    caption->SetText(Localization::LocalizationManager::GetLocalizedString(key));
  }
  if (captionOut != nullptr) {
    *captionOut = caption;
  }
  return button;
}

// The result screen on the end-of-game layer: the panel with the letter, the score and the
// accuracy rows on the left, the rewards on the right, the leave buttons along the bottom.
void BuildScoreScreen(GameObject& gameEnd, BattleUIManager::SceneParts& parts) {
  RectTransform* rect = PopupLayout::Stretched(gameEnd, "ScoreScreenView");
  auto* view = rect->gameObject()->AddComponent<ScoreScreenView>();
  ImageOn(*PopupLayout::Stretched(*rect->gameObject(), "Background"), "HUD/ResultBackground");
  // Two sets of parts are filled side by side: this one for the result screen's own view, and the
  // HUD's for the buttons that the HUD itself answers.
  ScoreScreenView::Parts screen;
  screen.titleText = PopupLayout::Label(*rect->gameObject(), "Title", {0.0f, 440.0f}, {1200.0f, 110.0f}, 80.0f);
  RectTransform* chapter = PopupLayout::Rect(*rect->gameObject(), "ChapterName", {0.0f, 350.0f}, {1200.0f, 60.0f});
  screen.chapterNameTextParent = chapter->gameObject();
  screen.chapterNameText = PopupLayout::Label(*chapter->gameObject(), "Text", {0.0f, 0.0f}, {1200.0f, 60.0f}, 40.0f);
  // Stands at the same height as the chapter name, 350, so the two would overlap if both were
  // shown. The chapter name has a parent object through which it can be hidden as a whole.
  screen.multiplayerPositionText =
      PopupLayout::Label(*rect->gameObject(), "Place", {0.0f, 350.0f}, {600.0f, 60.0f}, 48.0f);

  RectTransform* panel = PopupLayout::Rect(*rect->gameObject(), "ScorePanel", {-420.0f, 60.0f}, {900.0f, 500.0f});
  ImageOn(*panel, "HUD/ScorePanel");
  screen.scorePanel = panel;
  RectTransform* letterHolder = PopupLayout::Rect(*panel->gameObject(), "Letter", {-250.0f, 100.0f}, {220.0f, 220.0f});
  screen.ratingEffect = PopupLayout::Stretched(*letterHolder->gameObject(), "RatingEffect")->gameObject();
  ImageOn(*screen.ratingEffect->GetComponent<RectTransform>(), "HUD/RatingGlow");
  // Index n is the letter of value n: no letter (0), then C, B, A and S.
  screen.ratingLetters.push_back(nullptr);
  // The order of this list sets the indexes: C lands at 1, B at 2, A at 3 and S at 4, after the
  // null at 0. All four pictures fill the same square, so reordering the list would show the wrong
  // letter without any error.
  for (const char* letter : {"C", "B", "A", "S"}) {
    RectTransform* image = PopupLayout::Stretched(*letterHolder->gameObject(), std::string("Letter") + letter);
    ImageOn(*image, std::string("Ratings/") + letter);
    screen.ratingLetters.push_back(image->gameObject());
  }
  engine::Text* scoreCaption =
      PopupLayout::Label(*panel->gameObject(), "ScoreCaption", {170.0f, 170.0f}, {460.0f, 50.0f}, 36.0f);
  scoreCaption->SetText(Localization::LocalizationManager::GetLocalizedString("SCORE_SCREEN_VIEW_SCORE"));
  screen.scoreText = PopupLayout::Label(*panel->gameObject(), "Score", {170.0f, 80.0f}, {460.0f, 120.0f}, 96.0f);

  auto* accuracy = panel->gameObject()->AddComponent<AccuracyResultsView>();
  screen.accuracyResultsView = accuracy;
  // Row i takes its label from keys[i] and its colour from colors[i]. A further row needs an entry
  // in both arrays, a higher loop bound, a place in the column layout and a matching argument to
  // SetTexts.
  const char* keys[] = {"SCORE_SCREEN_VIEW_PERFECT", "SCORE_SCREEN_VIEW_GREAT", "SCORE_SCREEN_VIEW_GOOD",
                        "SCORE_SCREEN_VIEW_BAD",     "SCORE_SCREEN_VIEW_MISS",  "SCORE_SCREEN_VIEW_MAX_COMBO"};
  const Color colors[] = {Color{1.0f, 0.84f, 0.3f, 1.0f},   Color{0.45f, 0.95f, 0.5f, 1.0f},
                          Color{0.4f, 0.9f, 1.0f, 1.0f},    Color{1.0f, 0.4f, 0.4f, 1.0f},
                          Color{0.78f, 0.78f, 0.85f, 1.0f}, Color{1.0f, 0.55f, 0.9f, 1.0f}};
  // Kept beside the screen's own list for SetTexts below, which takes the texts in the reverse of
  // the row order: max combo first, perfect last.
  std::vector<engine::Text*> scores;
  for (int i = 0; i < 6; ++i) {
    // Two columns of three rows under the letter and the score.
    const float column = i < 3 ? -220.0f : 220.0f;
    // The rows of a column lie at y = -50, -106 and -162. For i = 4, the misses, the column is 220
    // and i % 3 is 1, so the label stands at {150, -106} and its number at {350, -106}.
    const float y = -50.0f - 56.0f * static_cast<float>(i % 3);
    engine::Text* label = PopupLayout::Label(*panel->gameObject(), std::string("AccuracyLabel") + std::to_string(i),
                                             {column - 70.0f, y}, {260.0f, 48.0f}, 32.0f);
    label->SetText(Localization::LocalizationManager::GetLocalizedString(keys[i]));
    engine::Text* score = PopupLayout::Label(*panel->gameObject(), std::string("AccuracyScore") + std::to_string(i),
                                             {column + 130.0f, y}, {120.0f, 48.0f}, 32.0f);
    screen.accuracyLabels.push_back(label);
    screen.accuracyScores.push_back(score);
    screen.accuracyColors.push_back(colors[i]);
    scores.push_back(score);
  }
  // Perfect, great, good, bad, miss, max combo, as the rows read.
  accuracy->SetTexts(scores[5], scores[4], scores[3], scores[2], scores[1], scores[0]);

  RectTransform* rewards = PopupLayout::Rect(*rect->gameObject(), "Rewards", {480.0f, 20.0f}, {760.0f, 260.0f});
  auto* rewardRow = rewards->gameObject()->AddComponent<StageInfoRewardView>();
  screen.stageInfoRewardViewTop = rewardRow;

  RectTransform* menu = PopupLayout::Stretched(*rect->gameObject(), "MainMenu");
  // Back and retry hang under this group, so its alpha and interactivity apply to both. The next
  // level button below is a child of the screen instead and is not affected by the group.
  screen.mainMenu = menu->gameObject()->AddComponent<engine::CanvasGroup>();
  parts.backButtons.push_back(
      ResultButton(*menu->gameObject(), "BackButton", {-600.0f, -430.0f}, 400.0f, "SCORE_SCREEN_VIEW_BACK"));
  parts.restartButtons.push_back(
      ResultButton(*menu->gameObject(), "RetryButton", {-160.0f, -430.0f}, 400.0f, "SCORE_SCREEN_VIEW_RETRY"));
  // No key is passed because the text depends on the level offered; the caption goes to the
  // screen's parts to be filled in later. The button stays hidden until there is a level to offer.
  // At x = 400 and 600 wide it starts at 100, to the right of the retry button, which ends at 40.
  screen.nextLevelButton = ResultButton(*rect->gameObject(), "NextLevelButton", {400.0f, -430.0f}, 600.0f, nullptr,
                                        &screen.nextLevelButtonText);
  screen.nextLevelButton->gameObject()->SetActive(false);
  // Comes after the last field is filled, since the view receives the whole set in this one call.
  view->SetParts(screen);
  parts.scoreScreenView = view;
  // The screen is switched off in addition to its layer, so both objects must be active before it
  // can be seen.
  rect->gameObject()->SetActive(false);
}

// At the end of the match the score bar comes down the screen and grows while the letter reached
// pulses; in multiplayer the local player's row leaves the list for the top of the screen.
void BuildPostMatchAnimations(GameObject& regular, RectTransform& bar, ScoreProgressView& scoreProgress,
                              BattleUIManager::SceneParts& parts) {
  // The handler sits on the regular canvas and not on the bar, so it does not go inactive with the
  // bar, which starts switched off.
  auto* handler = regular.AddComponent<PostMatchAnimationHandler>();
  handler->SetScoreProgressView(&scoreProgress);
  UIAnimationData bringBarDown;
  bringBarDown.duration = 1.0f;
  bringBarDown.targetScale = {1.25f, 1.25f};
  bringBarDown.targetPivot = {0.5f, 1.0f};
  bringBarDown.objectToMove = &bar;
  // The target is an empty rectangle with the bar's size, read now, so the bar must already have
  // its final size. From -50 to -140 the bar travels 90 down, and at scale 1.25 its 700 by 36
  // become 875 by 45.
  bringBarDown.targetObject = Anchored(regular, "ScoreProgressTarget", {0.5f, 1.0f}, {0.0f, -140.0f}, bar.SizeDelta());
  handler->singlePlayerAnimations.push_back(bringBarDown);
  // No object to move is set: the score rows are spawned after the HUD is built, so the local
  // player's row has to be supplied before this animation plays.
  UIAnimationData raiseRow;
  raiseRow.duration = 1.0f;
  raiseRow.targetScale = {1.3f, 1.3f};
  raiseRow.targetPivot = {0.5f, 1.0f};
  raiseRow.targetObject = Anchored(regular, "PlaceRowTarget", {0.5f, 1.0f}, {0.0f, -60.0f}, {460.0f, 64.0f});
  handler->multiPlayerAnimations.push_back(raiseRow);
  parts.postMatchAnimationHandler = handler;
}

// The score bar along the top with its letter dividers, and the score under the pause button.
void BuildScoreWidgets(GameObject& regular, BattleUIManager::SceneParts& parts) {
  RectTransform* bar = Anchored(regular, "ScoreProgressView", {0.5f, 1.0f}, {0.0f, -50.0f}, {700.0f, 36.0f});
  auto* view = bar->gameObject()->AddComponent<ScoreProgressView>();
  auto* slider = bar->gameObject()->AddComponent<engine::Slider>();
  slider->SetInteractable(false);
  ImageOn(*PopupLayout::Stretched(*bar->gameObject(), "Background"), "HUD/ScoreBarBack");
  RectTransform* fillArea = PopupLayout::Stretched(*bar->gameObject(), "FillArea");
  RectTransform* fill = PopupLayout::Stretched(*fillArea->gameObject(), "Fill");
  ImageOn(*fill, "HUD/ScoreBarFill");
  slider->SetFillRect(fill);
  RectTransform* dividers = PopupLayout::Stretched(*bar->gameObject(), "Dividers");
  // The dividers get the bar's width and hang from its left end, so x runs from 0 at the start of
  // the bar to 700 at its end, and the middle is at 350. A change to the bar's width must be
  // repeated here.
  dividers->SetSizeDelta({700.0f, 36.0f});
  dividers->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
  dividers->SetPivot({0.0f, 0.5f});
  dividers->SetAnchoredPosition({0.0f, 0.0f});
  view->SetParts(slider, dividers);
  parts.scoreProgressView = view;
  bar->gameObject()->SetActive(false);
  // Needs the bar with its size set and the view with its parts, so it follows both. Switching the
  // bar off just before does not matter, because only its rectangle is read.
  BuildPostMatchAnimations(regular, *bar, *view, parts);

  // The pause button reaches from 30 to 140 below the top edge, so an offset of 150 leaves a gap
  // of 10 under it.
  RectTransform* score = Anchored(regular, "SinglePlayerScoreView", {1.0f, 1.0f}, {-30.0f, -150.0f}, {420.0f, 70.0f});
  auto* scoreView = score->gameObject()->AddComponent<SinglePlayerScoreView>();
  scoreView->SetScoreText(PopupLayout::Label(*score->gameObject(), "Score", {0.0f, 0.0f}, {420.0f, 70.0f}, 56.0f));
  parts.singlePlayerScoreView = scoreView;
}

// Debug builds only: the marker-offset field and switches for the stage's parts, bottom left.
void BuildDebugPanels(GameObject& regular) {
  // Above the music view.
  RectTransform* panel = Anchored(regular, "DebugPanels", {0.0f, 0.0f}, {30.0f, 150.0f}, {340.0f, 260.0f});
  RectTransform* fieldRect = PopupLayout::Rect(*panel->gameObject(), "MarkerOffset", {0.0f, 95.0f}, {320.0f, 60.0f});
  ImageOn(*fieldRect, "UI/InputField");
  auto* field = fieldRect->gameObject()->AddComponent<engine::InputField>();
  field->SetTextComponent(PopupLayout::Label(*fieldRect->gameObject(), "Text", {0.0f, 0.0f}, {300.0f, 56.0f}, 30.0f));
  panel->gameObject()->AddComponent<MarkerOffsetDebugInputField>()->SetInputField(field);
  RectTransform* toggles = PopupLayout::Rect(*panel->gameObject(), "MeshToggles", {0.0f, 20.0f}, {320.0f, 60.0f});
  auto* buttons = toggles->gameObject()->AddComponent<MeshDisablingButtons>();
  buttons->AddEntry("Environment", "stage");
  buttons->AddEntry("Characters", "dancers");
}

void BuildBattleUI(GameObject& root) {
  RectTransform* rootRect = root.AddComponent<RectTransform>();
  rootRect->SetSizeDelta(REFERENCE);
  // The component is added first but stays without its parts until the end of this function;
  // nothing in between may call on it.
  auto* hud = root.AddComponent<BattleUIManager>();
  BattleUIManager::SceneParts parts;

  // Markers: the canvas their positions are expressed in, with the two pool containers.
  GameObject* qte = CanvasLayer(root, "QTECanvas", 10);
  auto* qteCanvas = qte->GetComponent<engine::Canvas>();
  auto* qteRect = qte->GetComponent<RectTransform>();
  // Replaces the stretched anchors with a single centre point, so the size set next is the full
  // size and not a margin added to the parent's. Marker positions therefore refer to 1920 by 1080
  // units whatever the size of the parent.
  qteRect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  qteRect->SetSizeDelta(REFERENCE);
  parts.qteCanvas = qteRect;
  // The Waterfall and Reflect slot rows, under the markers.
  const auto rows = QTEMarkers::QTESlots::SlotTemplates::BuildRows(*qte);
  parts.lineQTESlotsView = rows.line;
  parts.reflectQTESlotsView = rows.reflect;
  // Pooled markers and ability effects get separate containers, both under the marker canvas, so
  // they share its coordinates and its sorting order.
  parts.eventViewsPoolContainer = PopupLayout::Stretched(*qte, "EventViewsPool")->gameObject();
  parts.eventAbilityVisualEffectsPoolContainer = PopupLayout::Stretched(*qte, "AbilityEffectsPool")->gameObject();
  parts.reactionTextTransform = Anchored(*qte, "ReactionText", {0.5f, 0.5f}, {0.0f, 260.0f}, {600.0f, 120.0f});

  // The in-battle HUD, faded as one by Show and Hide.
  GameObject* regular = CanvasLayer(root, "RegularCanvas", 20);
  auto* regularCanvas = regular->GetComponent<engine::Canvas>();
  parts.regularCanvas = regular;
  auto* regularGroup = regular->AddComponent<engine::CanvasGroup>();
  parts.regularUICanvas = regularGroup;
  parts.viewersController = regular->AddComponent<Common::GUI::ViewersController>();
  AudioPlayerView::Build(*regular);
  engine::Text* pauseCaption = nullptr;
  engine::Button* pause =
      PopupLayout::ButtonWithCaption(*regular, "PauseButton", {0.0f, 0.0f}, {110.0f, 110.0f}, &pauseCaption);
  // The button helper has already placed the object, so the anchoring that Anchored does for new
  // rectangles is repeated by hand: the top right corner, 30 in from both edges.
  RectTransform* pauseRect = pause->gameObject()->GetComponent<RectTransform>();
  pauseRect->SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
  pauseRect->SetPivot({1.0f, 1.0f});
  pauseRect->SetAnchoredPosition({-30.0f, -30.0f});
  if (auto* image = pause->gameObject()->GetComponent<engine::Image>()) {
    image->SetSprite("HUD/PauseButton");
  }
  pauseCaption->SetText("II");
  parts.pauseButton = pause;

  // Starts 120 below the top edge, 20 under the dance HP bar, which ends at 100.
  RectTransform* scoreRows = Anchored(*regular, "ScoreViews", {0.0f, 1.0f}, {40.0f, -120.0f}, {460.0f, 300.0f});
  auto* layout = scoreRows->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  layout->SetSpacing(8.0f);
  // The spawner makes rows from the score row template and puts them under this rectangle, where
  // the layout group stacks them 8 apart. That template must be registered before the first row is
  // spawned.
  auto* spawner = scoreRows->gameObject()->AddComponent<Common::GUI::ViewSpawner>();
  spawner->SetTargetTransform(scoreRows);
  spawner->SetTemplate(ScoreView::TEMPLATE);
  parts.scoreViewsSpawner = spawner;

  // The returned view is not kept; the HUD gets only the counter's rectangle and the two
  // placements, through the parts.
  BuildCombo(*regular, parts);
  BuildShowtime(*regular);
  parts.breakAnnouncementView = BuildBreakBanner(*regular);
  parts.abilityPopup = BuildAbilityPopup(*regular);
  parts.gameInfoView = BuildGameInfo(*regular);
  parts.danceHPView = BuildDanceHP(*regular);
  BuildDanceProgress(*regular);
  BuildScoreWidgets(*regular, parts);
  if (engine::Application::ShowsDebugPanels()) {
    BuildDebugPanels(*regular);
  }

  // The end of the song: the pair of dancers, the reaction effects and the result screen's layer.
  GameObject* gameEnd = CanvasLayer(root, "GameEndCanvas", 30);
  auto* gameEndCanvas = gameEnd->GetComponent<engine::Canvas>();
  parts.gameEndCanvas = gameEnd;
  parts.endSongObject = PopupLayout::Stretched(*gameEnd, "EndSong")->gameObject();
  parts.successReactionEffect = PopupLayout::Stretched(*gameEnd, "SuccessReactionEffect")->gameObject();
  parts.failReactionEffect = PopupLayout::Stretched(*gameEnd, "FailReactionEffect")->gameObject();
  // Both effects start off on their own account, so switching on the end-of-game layer does not
  // show them. The end-of-song object has no such switch here and appears with the layer.
  parts.successReactionEffect->SetActive(false);
  parts.failReactionEffect->SetActive(false);
  BuildScoreScreen(*gameEnd, parts);
  gameEnd->SetActive(false);

  // The event tutorial's layer: its demonstration markers and the camera that draws them into the
  // event tutorial window's picture (the layer is seen by that camera only).
  GameObject* tutorial = CanvasLayer(root, "EventTutorialLayer", 40);
  const auto tutorialRows = QTEMarkers::QTESlots::TutorialSlotsViewTemplate::BuildRows(*tutorial);
  parts.tutorialLineQTESlotsView = tutorialRows.line;
  parts.tutorialReflectQTESlotsView = tutorialRows.reflect;
  parts.eventTutorialEventViewsContainer = PopupLayout::Stretched(*tutorial, "EventViews");
  // The tutorial's widgets are spread over two layers, so the builder receives both the regular
  // canvas and the tutorial's.
  const TutorialHudTemplate::Parts tutorialParts = TutorialHudTemplate::Build(*regular, *tutorial);
  parts.qteTaskView = tutorialParts.taskView;
  parts.tutorialInstructionView = tutorialParts.instructionView;
  parts.tutorialMixMessageView = tutorialParts.mixMessageView;
  parts.qteTutorialPointer = tutorialParts.pointer;
  GameObject* cameraObject = GameObject::Create("EventTutorialCamera", &root);
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->SetProjection(engine::CameraProjection::Orthographic);
  // One world unit a reference pixel, as on the screen.
  camera->SetOrthographicSize(REFERENCE.y * 0.5f);
  camera->SetDepth(5.0f);
  // The mask has one bit for each layer: 1 << 8 is 256, so this camera draws layer 8 and nothing
  // else.
  camera->SetCullingMask(1 << EVENT_TUTORIAL_LAYER);
  // Reaches only the objects that exist at this moment, so it must follow everything built under
  // the tutorial layer. A marker spawned into the container later does not get its layer from this
  // call.
  tutorial->SetLayerRecursively(EVENT_TUTORIAL_LAYER);
  auto* tutorialCanvas = tutorial->GetComponent<engine::Canvas>();
  tutorialCanvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
  tutorialCanvas->SetWorldCamera(camera);
  parts.eventTutorialUICamera = camera;

  // The tutorial canvas is left out because it has its own camera. These three are only put into
  // camera mode here; they receive no camera in this function, and the list gives the HUD access
  // to them for that.
  parts.defaultUICameraCanvases = {qteCanvas, regularCanvas, gameEndCanvas};
  for (engine::Canvas* canvas : parts.defaultUICameraCanvases) {
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
  }
  // Must stay last: a part assigned to the local value after this call would not reach the HUD.
  hud->SetSceneParts(parts);
}

} // namespace

// Run this before a battle HUD is created. The two belong together, since the HUD's score list
// spawns its rows by the second name. Registering only stores the builders; the objects are made
// when a template is instantiated.
void HudTemplates::RegisterBattleHudTemplates() {
  engine::TemplateRegistry::Register(BATTLE_UI, [](GameObject& root) { BuildBattleUI(root); });
  engine::TemplateRegistry::Register(ScoreView::TEMPLATE, [](GameObject& root) { ScoreView::BuildTemplate(root); });
}

} // namespace Marivel::GUI
