/*
 * Builds the panel for one story level, fills it from a GameLevel and turns its button clicks into
 * events for the host. Build creates the object tree inactive and stores the parts, Show binds
 * buttons, texts, rewards, music and tutorials to a level, and Hide undoes the bindings so that
 * the next Show starts clean. The achievements listener and the tutorial subscription are kept as
 * integer handles where 0 means none, and both must be released before the panel goes, as their
 * callbacks hold a raw pointer to it. Parts are read through references that may be empty, so each
 * use checks for null first.
 */
#include "menus/chapters/LevelDetailsPopup.h"

#include "backend/content/PlayFabContentManager.h"
#include "engine/core/Debug.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/localization/LocalizedText.h"
#include "foundation/popups/PopupLayout.h"
#include "hud/settings/LiveSettingsDialog.h"
#include "hud/tutorial/TutorialManager.h"
#include "menus/chapters/AdditionalLevelRewardsPopup.h"
#include "menus/chapters/MenuSounds.h"
#include "menus/chapters/MenuTutorials.h"
#include "menus/chapters/PanelSlide.h"
#include "menus/layout/MenuLayout.h"
#include "menus/topbar/TopBarView.h"
#include "progression/chapters/LevelsDatabase.h"
#include "progression/chapters/LevelsUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Marivel::MainMenu {

using Common::Container::ContainerManager;
using Localization::LocalizationManager;

namespace {

// Makes one centred text row of the card; callers choose only its height and font size, so rows
// stay equal in width.
engine::Text* Line(engine::GameObject& parent, const std::string& name, float y, float size) {
  engine::Text* text = PopupLayout::Label(parent, name, {0.0f, y}, {820.0f, 64.0f}, size);
  return text;
}

} // namespace

// Creates the whole tree under the parent and returns the popup still hidden. The chapter's top
// bar is not part of it: SetChapterTopBarView has to supply that before Show can write a title.
LevelDetailsPopup* LevelDetailsPopup::Build(engine::GameObject& parent) {
  engine::RectTransform* panel = PopupLayout::Stretched(parent, "LevelDetailsPopup");
  engine::GameObject& root = *panel->gameObject();
  // Hidden until shown; it wakes with its parts set.
  root.SetActive(false);
  auto* popup = root.AddComponent<LevelDetailsPopup>();
  // The base viewer shows and hides this root, so everything below it, the back and settings
  // buttons included, follows the panel.
  popup->SetObjectToHide(&root);
  popup->fadeGroup = root.AddComponent<engine::CanvasGroup>();
  engine::RectTransform* back = PopupLayout::Stretched(root, "Background");
  auto* dim = back->gameObject()->AddComponent<engine::Image>();
  dim->SetSprite("UI/Overlay");
  dim->SetColor(engine::Color{0.05f, 0.0f, 0.12f, 0.6f});
  // Kept as an object, because Show and Hide switch it and SetChapterTopBarView resizes it.
  popup->background = back->gameObject();
  popup->backButton =
      MenuLayout::CaptionButton(root, "BackButton", {-780.0f, 470.0f}, {260.0f, 96.0f}, "ROAD_BACK_BUTTON");
  // The avatar group is where the dancer stands beside the card.
  engine::RectTransform* avatar = PopupLayout::Rect(root, "AvatarGroup", {-600.0f, -40.0f}, {520.0f, 760.0f});
  MenuLayout::Picture(*avatar->gameObject(), "Spotlight", {0.0f, 0.0f}, {520.0f, 760.0f}, "Road/Spotlight");
  popup->avatarGroup = avatar->gameObject();
  engine::Image* card = PopupLayout::Panel(root, {1000.0f, 820.0f});
  // Moves the card to the right, leaving the left side to the avatar group placed at x -600.
  card->GetRectTransform()->SetAnchoredPosition({240.0f, -40.0f});
  engine::GameObject& body = *card->gameObject();
  popup->chapterNameText = Line(body, "ChapterName", 350.0f, 36.0f);
  popup->songNameText = Line(body, "SongName", 280.0f, 46.0f);
  popup->rhytmText = Line(body, "Rhythm", 210.0f, 32.0f);
  popup->difficultyText = Line(body, "Difficulty", 150.0f, 32.0f);
  popup->qteTypeText = Line(body, "QTEType", 90.0f, 32.0f);
  popup->danceTypeText = Line(body, "DanceType", 30.0f, 32.0f);
  engine::Text* passCaption =
      PopupLayout::Label(body, "LetterToPassCaption", {-300.0f, -50.0f}, {300.0f, 50.0f}, 28.0f);
  // Fixed captions carry their key in a LocalizedText, so Show has to fill only the texts that
  // depend on the level.
  passCaption->gameObject()->AddComponent<Localization::LocalizedText>()->SetKey("LEVELDETAILSPOPUP_LETTERTOPASS");
  popup->letterToPassImage = MenuLayout::Picture(body, "LetterToPass", {-300.0f, -120.0f}, {90.0f, 90.0f}, "Ratings/C");
  // Shares its position and size with the Unranked group below. Show activates exactly one of the
  // two, so they never appear together.
  engine::RectTransform* ranked = PopupLayout::Rect(body, "Ranked", {300.0f, -85.0f}, {300.0f, 160.0f});
  engine::Text* bestCaption =
      PopupLayout::Label(*ranked->gameObject(), "BestCaption", {0.0f, 35.0f}, {300.0f, 50.0f}, 28.0f);
  bestCaption->gameObject()->AddComponent<Localization::LocalizedText>()->SetKey("LEVELDETAILSPOPUP_BESTLETTER");
  // The letter here is only a starting picture; Show replaces it with the sprite of the best
  // rating reached.
  popup->bestLetterImage =
      MenuLayout::Picture(*ranked->gameObject(), "BestLetter", {0.0f, -35.0f}, {90.0f, 90.0f}, "Ratings/C");
  popup->rankedGroup = ranked->gameObject();
  engine::RectTransform* unranked = PopupLayout::Rect(body, "Unranked", {300.0f, -85.0f}, {300.0f, 160.0f});
  engine::Text* never = PopupLayout::Label(*unranked->gameObject(), "NotPlayed", {0.0f, 0.0f}, {300.0f, 80.0f}, 28.0f);
  never->gameObject()->AddComponent<Localization::LocalizedText>()->SetKey("LEVELDETAILSPOPUP_NOTPLAYED");
  popup->unrankedGroup = unranked->gameObject();
  engine::RectTransform* rewards = PopupLayout::Rect(body, "Rewards", {0.0f, -205.0f}, {900.0f, 130.0f});
  popup->rewardsView = rewards->gameObject()->AddComponent<StageInfoRewardView>();
  popup->rewardsView->SetTileSize(120.0f);
  popup->startButton = MenuLayout::CaptionButton(body, "StartButton", {260.0f, -362.0f}, {360.0f, 100.0f},
                                                 "LEVELDETAILSPOPUP_STARTBUTTON");
  popup->achievementsButton = MenuLayout::CaptionButton(body, "AchievementsButton", {-200.0f, -362.0f},
                                                        {360.0f, 100.0f}, "LEVELDETAILSPOPUP_ACHIEVEMENTSBUTTON");
  // Under the dancer's spotlight: the strip's corner holds the currencies.
  popup->liveSettingsButton = MenuLayout::CaptionButton(root, "LiveSettingsButton", {-600.0f, -340.0f}, {260.0f, 96.0f},
                                                        "LEVELDETAILSPOPUP_MARKERSBUTTON");
  root.SetActive(false);
  return popup;
}

// The rectangle that the slides move; null when the component has no object, so callers pass on
// whatever they get.
engine::RectTransform* LevelDetailsPopup::Panel() const {
  return gameObject() != nullptr ? gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

// Feeds the colour argument of the marker family text and drops alpha. The default
// qteTypeTextColor gives 253, 217 and 2, hence "FDD902".
std::string LevelDetailsPopup::HexRgb(engine::Color color) {
  // The clamp keeps a channel within two hex digits: 1.5 would otherwise become 383, printed as
  // 17F, and shift the digits after it.
  const auto channel = [](float value) {
    return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
  };
  // Six digits and the terminating zero take seven of the eight bytes.
  char text[8];
  std::snprintf(text, sizeof text, "%02X%02X%02X", channel(color.r), channel(color.g), channel(color.b));
  return text;
}

// Stores the bar that Show titles and fits the dim to it. The strip's height is read once, here,
// so a strip resized later needs another call. A null bar leaves the dim's size as it is.
void LevelDetailsPopup::SetChapterTopBarView(GUI::TopBarView* value) {
  chapterTopBarView = value;
  // The dim stops under the strip, which stays lit: it carries the panel's title.
  auto* strip = value != nullptr ? value->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
  auto* dim = background.Get() != nullptr ? background->GetComponent<engine::RectTransform>() : nullptr;
  if (strip != nullptr && dim != nullptr) {
    // The dim is stretched over the root, so a negative top offset pulls its upper edge down: a
    // strip 120 high gives -120.
    dim->SetOffsetMax({0.0f, -strip->SizeDelta().y});
  }
}

// Null until a bar has been set, and again once that bar is gone.
engine::Text* LevelDetailsPopup::TitleText() const {
  GUI::TopBarView* bar = chapterTopBarView.Get();
  return bar != nullptr ? bar->SceneNameText() : nullptr;
}

// Fills the panel and slides it in. It may be called again without a Hide between, so every
// listener or subscription made here first drops its predecessor.
void LevelDetailsPopup::Show(const GameLevelPtr& level) {
  BaseTargetViewer::Show(level);
  // A null level goes no further than the base: texts, music and listeners keep their state.
  if (level == nullptr) {
    return;
  }
  const auto tutorials = MenuTutorials::Manager();
  if (engine::Button* button = backButton.Get()) {
    // Clearing first keeps a second Show from making one click fire twice. It also removes
    // listeners that others put on this button, so hosts should use the panel's events instead.
    button->OnClick().RemoveAllListeners();
    button->OnClick().AddListener([this] { OnBackButton(); });
  }
  if (engine::Button* button = startButton.Get()) {
    button->OnClick().RemoveAllListeners();
    button->OnClick().AddListener([this] { OnStartButton(); });
  }
  if (engine::Button* button = liveSettingsButton.Get()) {
    button->OnClick().RemoveAllListeners();
    button->OnClick().AddListener([this] { OnLiveSettingsButton(); });
  }
  if (engine::Button* button = achievementsButton.Get()) {
    // Added, as the others are replaced: Hide takes it off again, so a panel shown twice holds one.
    if (achievementsListener != 0) {
      button->OnClick().RemoveListener(achievementsListener);
    }
    // The handle lets Hide remove this listener alone and leave others on the button in place.
    achievementsListener = button->OnClick().AddListener([this] { OnAchievementsButton(); });
  }
  const auto& music = level->StageMusicInfo;
  if (engine::Text* text = songNameText.Get()) text->SetText(music.Artist + " - " + music.Name);
  if (engine::Text* text = rhytmText.Get()) {
    text->SetText(LocalizationManager::GetFormatLocalizedString("LEVELDETAILSPOPUP_BPMTEXT", {music.Bpm}));
  }
  if (engine::Text* text = difficultyText.Get()) {
    text->SetText(LocalizationManager::GetLocalizedString(LevelView::DifficultyKey(music.Difficulty)));
  }
  if (engine::Text* text = qteTypeText.Get()) {
    // The format takes the colour's hex digits first and the translated marker name second;
    // swapping them would break the text.
    text->SetText(LocalizationManager::GetFormatLocalizedString(
        "LEVELDETAILSPOPUP_MODETEXT_FORMAT",
        {HexRgb(qteTypeTextColor), LocalizationManager::GetLocalizedString(LevelView::QTETypeKey(level->QTEType))}));
  }
  if (engine::Text* text = danceTypeText.Get()) {
    text->SetText(LocalizationManager::GetLocalizedString(LevelView::DanceTypeKey(level->DanceType)));
  }
  // The letter to pass is drawn from the level's dispersions. The first match ends the search, and
  // an empty sprite name leaves the image unchanged.
  for (const auto& dispersion : level->Dispersions) {
    if (dispersion.Letter() == level->LetterToPass) {
      const std::string sprite = LevelView::RatingSprite(dispersion.Letter());
      if (engine::Image* image = letterToPassImage.Get(); image != nullptr && !sprite.empty()) {
        image->SetSprite(sprite);
      }
      break;
    }
  }
  // An empty result means that no completed run was found, which selects the "not played" group
  // instead of the letter.
  const auto best = LevelsUtils::GetCompletedLevelWithHighestRating(level->Id);
  if (engine::GameObject* group = rankedGroup.Get()) group->SetActive(best.has_value());
  if (engine::GameObject* group = unrankedGroup.Get()) group->SetActive(!best.has_value());
  if (best) {
    const std::string sprite = LevelView::RatingSprite(best->Rating);
    if (engine::Image* image = bestLetterImage.Get(); image != nullptr && !sprite.empty()) {
      image->SetSprite(sprite);
    }
  }
  if (StageInfoRewardView* rewards = rewardsView.Get()) {
    rewards->Show(level->GetUniqueRewardsByLetter(RatingLetters::C));
  }
  const Chapter* chapter = LevelsDatabase::GetChapterByLevelId(level->Id);
  // Turns the index into a number counted from one, used by both the top bar and the chapter line:
  // index 4 reads "Level 5". A level without a chapter gets 0 and an empty chapter name.
  const int number = chapter != nullptr ? chapter->GetIndexOfLevel(level->Id) + 1 : 0;
  if (GUI::TopBarView* bar = chapterTopBarView.Get()) {
    // Not localized.
    bar->SetSceneName("Level " + std::to_string(number));
  }
  if (engine::Text* text = chapterNameText.Get()) {
    text->SetText(LocalizationManager::GetFormatLocalizedString(
        "LEVELDETAILSPOPUP_CHAPTERNAMETEXT_FORMAT",
        {chapter != nullptr ? chapter->LocalizedName() : std::string(), number}));
  }
  // Hide starts no other music, so the song goes on after the panel closes until something else is
  // played.
  MenuSounds::PlayMusic(music.Clip);
  if (tutorials != nullptr) {
    // Drops a subscription left by an earlier Show, so one completion cannot advance the chain
    // twice.
    if (tutorialSubscription != 0) {
      tutorials->TutorialCompleted.Remove(tutorialSubscription);
      tutorialSubscription = 0;
    }
    // Starts the chain 14, 15, 16 that OnTutorialCompleted carries on. Nothing is subscribed when
    // 14 is not shown.
    if (tutorials->ShowTutorial(14)) {
      tutorialSubscription = tutorials->TutorialCompleted.Add([this](int id) { OnTutorialCompleted(id); });
    }
  }
  // These ids stand outside the chain; OnStartButton completes the same three.
  MenuTutorials::Show({56, 130, 123});
  // A slide from an earlier back click may still be under way; it is ended first so that two
  // slides do not drive the same position and fade.
  PanelSlide::CompleteRunning(Panel(), fadeGroup.Get());
  PanelSlide::In(Panel(), fadeGroup.Get(), PanelSlide::DISTANCE);
  if (engine::GameObject* group = avatarGroup.Get()) group->SetActive(true);
  if (engine::GameObject* group = background.Get()) group->SetActive(true);
}

// Steps the tutorial chain. Completing 14 shows 15 and subscribes again, completing 15 shows 16
// with no further subscription, and any other id ends the chain.
void LevelDetailsPopup::OnTutorialCompleted(int id) {
  const auto tutorials = MenuTutorials::Manager();
  if (tutorials == nullptr) {
    return;
  }
  // Released before the next step is shown, so at most one subscription exists and the handle can
  // take the new one.
  if (tutorialSubscription != 0) {
    tutorials->TutorialCompleted.Remove(tutorialSubscription);
    tutorialSubscription = 0;
  }
  if (id == 15) {
    tutorials->ShowTutorial(16);
  } else if (id == 14 && tutorials->ShowTutorial(15)) {
    tutorialSubscription = tutorials->TutorialCompleted.Add([this](int next) { OnTutorialCompleted(next); });
  }
}

void LevelDetailsPopup::OnBackButton() {
  MenuSounds::PlayEffect("Click03_exit");
  // Raised before the slide, so the host reacts at once while the panel is still visible and Hide
  // has not yet run.
  OnBackButtonClickedEvent.Invoke();
  PanelSlide::CompleteRunning(Panel(), fadeGroup.Get());
  // The slide can outlast the panel. The reference turns empty when the popup is destroyed, and
  // the callback then does nothing, where a captured this would dangle.
  engine::Ref<LevelDetailsPopup> self(this);
  PanelSlide::Out(Panel(), fadeGroup.Get(), PanelSlide::DISTANCE, [self] {
    if (LevelDetailsPopup* popup = self.Get()) {
      popup->Hide();
    }
  });
}

// Completes the tutorials before telling the host, including 16, the chain's last step. The panel
// does not hide itself here; that is left to the host.
void LevelDetailsPopup::OnStartButton() {
  MenuTutorials::Complete({16, 56, 130, 123});
  OnStartButtonClickedEvent.Invoke();
}

void LevelDetailsPopup::OnLiveSettingsButton() {
  MenuSounds::PlayEffect("Enter_Sound");
  const auto dialogs = ContainerManager::Find<DialogManager>();
  // A missing dialog manager and a dialog that fails to open end in the same warning, and the
  // event below is raised either way.
  if (dialogs == nullptr || dialogs->OpenLiveSettingsDialog<GUI::LiveSettingsDialog>() == nullptr) {
    engine::Debug::LogWarning("LevelDetailsPopup: the marker appearance dialog could not be opened");
  }
  OnLiveSettingsButtonClickedEvent.Invoke();
}

void LevelDetailsPopup::OnAchievementsButton() {
  MenuSounds::PlayEffect("Enter_Sound");
  // The callback captures nothing of the panel and looks up the dialog manager when it runs, so it
  // does not depend on the panel still being there.
  PlayFabContentManager::GetAdditionalLevelRewards([](std::optional<LevelProgress> progress) {
    if (!progress) {
      engine::Debug::LogWarning("LevelDetailsPopup: no achievements were read");
      return;
    }
    if (const auto dialogs = ContainerManager::Find<DialogManager>()) {
      dialogs->OpenAdditionalLevelRewardsPopup(*progress);
    }
  });
  // Tells of the click, not of the result: it is raised whether or not the rewards could be read.
  OnAchievementsButtonClickedEvent.Invoke();
}

// Reverses Show. It can run on a panel never shown, as zero handles and missing parts are skipped.
void LevelDetailsPopup::Hide() {
  // Puts the slide back first, so the next Show does not start from a half-moved or faded panel.
  PanelSlide::Reset(Panel(), fadeGroup.Get());
  BaseTargetViewer::Hide();
  for (engine::Button* button : {backButton.Get(), startButton.Get(), liveSettingsButton.Get()}) {
    if (button != nullptr) {
      button->OnClick().RemoveAllListeners();
    }
  }
  if (engine::Button* button = achievementsButton.Get(); button != nullptr && achievementsListener != 0) {
    button->OnClick().RemoveListener(achievementsListener);
  }
  // Cleared even when the button is already gone, so a later Show does not try to remove a stale
  // handle.
  achievementsListener = 0;
  if (const auto tutorials = MenuTutorials::Manager(); tutorials != nullptr && tutorialSubscription != 0) {
    tutorials->TutorialCompleted.Remove(tutorialSubscription);
  }
  tutorialSubscription = 0;
  if (engine::GameObject* group = avatarGroup.Get()) group->SetActive(false);
  if (engine::GameObject* group = background.Get()) group->SetActive(false);
}

// The panel may be destroyed without a Hide, so the tutorial subscription is released here too;
// otherwise a later completion would call into a dead object.
void LevelDetailsPopup::OnDestroy() {
  if (const auto tutorials = MenuTutorials::Manager(); tutorials != nullptr && tutorialSubscription != 0) {
    tutorials->TutorialCompleted.Remove(tutorialSubscription);
  }
  tutorialSubscription = 0;
  OnBackButtonClickedEvent.Clear();
  OnStartButtonClickedEvent.Clear();
  OnLiveSettingsButtonClickedEvent.Clear();
  OnAchievementsButtonClickedEvent.Clear();
  BaseTargetViewer::OnDestroy();
}

} // namespace Marivel::MainMenu
