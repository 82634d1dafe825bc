/*
 * Builds the level tile's templates and fills a tile with a GameLevel: song, number, marker
 * family, best rating and lock state. Awake remembers the template's text colours, Show binds the
 * level and the click, and RefreshTextColors chooses between those colours and the inactive one by
 * asking IsOpen, which depends on the current game mode. The static functions that turn enum
 * values into localization keys and sprite names also serve the level details panel, and return an
 * empty string when they have no answer.
 */
#include "menus/chapters/LevelView.h"

#include "engine/core/Debug.h"
#include "engine/core/TemplateRegistry.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/common/EnumNames.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/extensions/StringExtensions.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/popups/PopupLayout.h"
#include "foundation/tables/RatingRecord.h"
#include "foundation/tables/TDB.h"
#include "progression/chapters/LevelsDatabase.h"
#include "progression/chapters/LevelsUtils.h"

namespace Marivel::MainMenu {

using Common::Container::ContainerManager;
using Localization::LocalizationManager;

// Lays out one tile on an empty root and hands its parts to the view. The two variants differ only
// in the difficulty label.
void LevelView::BuildTemplate(engine::GameObject& root, bool withDifficulty) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->SetSizeDelta({420.0f, 200.0f});
  auto* back = root.AddComponent<engine::Image>();
  back->SetSprite("Road/LevelTile");
  auto* view = root.AddComponent<LevelView>();
  view->button = root.AddComponent<engine::Button>();
  // The tile's background is the graphic that the button works with.
  view->button->SetTargetGraphic(back);
  engine::RectTransform* glow = PopupLayout::Rect(root, "Highlight", {0.0f, 0.0f}, {420.0f, 200.0f});
  auto* glowImage = glow->gameObject()->AddComponent<engine::Image>();
  glowImage->SetSprite("Road/TileHighlight");
  // The glow covers the whole tile, so it must not catch pointer input meant for the button; the
  // rank and lock pictures are set the same way.
  glowImage->SetRaycastTarget(false);
  view->highlight = glow->gameObject();
  view->levelNumberText = PopupLayout::Label(root, "LevelNumber", {-150.0f, 30.0f}, {96.0f, 80.0f}, 56.0f);
  view->levelNameText = PopupLayout::Label(root, "LevelName", {40.0f, 42.0f}, {300.0f, 56.0f}, 26.0f);
  view->levelModeText = PopupLayout::Label(root, "LevelMode", {40.0f, -10.0f}, {300.0f, 44.0f}, 26.0f);
  // Without the label difficultyLevelText stays empty, which is why each later use of it is
  // checked for null.
  if (withDifficulty) {
    view->difficultyLevelText = PopupLayout::Label(root, "DifficultyLevel", {40.0f, -56.0f}, {300.0f, 40.0f}, 24.0f);
  }
  engine::RectTransform* rank = PopupLayout::Rect(root, "Rank", {-150.0f, -52.0f}, {72.0f, 72.0f});
  // Parent and image are one object here, so ShowRank switches the picture itself.
  view->rankParent = rank->gameObject();
  view->rankImage = rank->gameObject()->AddComponent<engine::Image>();
  view->rankImage->SetSprite("Ratings/C");
  view->rankImage->SetRaycastTarget(false);
  engine::RectTransform* lock = PopupLayout::Rect(root, "Lock", {150.0f, -50.0f}, {72.0f, 72.0f});
  auto* lockImage = lock->gameObject()->AddComponent<engine::Image>();
  lockImage->SetSprite("Road/Lock");
  lockImage->SetRaycastTarget(false);
  view->lockParent = lock->gameObject();
}

// Must run before either template is requested by name. The second name is the first with
// "WithDifficulty" appended.
void LevelView::RegisterTemplates() {
  engine::TemplateRegistry::Register(TEMPLATE, [](engine::GameObject& root) { BuildTemplate(root, false); });
  engine::TemplateRegistry::Register(std::string(TEMPLATE) + "WithDifficulty",
                                     [](engine::GameObject& root) { BuildTemplate(root, true); });
}

// Marker types beyond these three give an empty key.
std::string LevelView::QTETypeKey(QTEType type) {
  switch (type) {
  case QTEType::Bubble: return "DANCEATTRIBUTESVIEW_BUBBLENAMETEXT";
  case QTEType::Waterfall: return "DANCEATTRIBUTESVIEW_WATERFALLNAMETEXT";
  case QTEType::Reflect: return "DANCEATTRIBUTESVIEW_REFLECTNAMETEXT";
  default: return {};
  }
}

std::string LevelView::DifficultyKey(StageDifficulty difficulty) {
  // With no default branch, compilers that check enum switches can point out a newly added
  // difficulty; a value outside the enum falls through to the empty key.
  switch (difficulty) {
  case StageDifficulty::Easy: return "DANCEVALLEY_EASYLABEL";
  case StageDifficulty::Medium: return "DANCEVALLEY_MEDIUMLABEL";
  case StageDifficulty::Hard: return "DANCEVALLEY_HARDLABEL";
  }
  return {};
}

// Built like DifficultyKey: an unlisted value yields an empty key.
std::string LevelView::DanceTypeKey(DanceType type) {
  switch (type) {
  case DanceType::RockNRoll: return "DANCETYPE_ROCKNROLL";
  case DanceType::HipHop: return "DANCETYPE_HIPHOP";
  case DanceType::Latino: return "DANCETYPE_LATINO";
  }
  return {};
}

// Scans the rating table from the top and takes the first row with this letter. A missing table
// and a missing row both give an empty string, so callers test for that before setting a sprite.
std::string LevelView::RatingSprite(RatingLetters letter) {
  using Data::TableDatabase::Records::RatingRecord;
  if (const auto table = Quorin::TableDatabase::Core::TDB::RuntimeInstance().GetTable<RatingRecord>()) {
    for (const auto& row : table->Records()) {
      if (row != nullptr && row->RatingLetter() == letter) {
        return row->RatingSprite();
      }
    }
  }
  return {};
}

// Records the colours of an open level. This has to happen before RefreshTextColors first runs,
// which would otherwise overwrite them with the inactive colour or apply colours never read from
// the texts.
void LevelView::Awake() {
  BaseTargetViewer::Awake();
  if (engine::Text* text = levelNameText.Get()) levelNameOriginalColor = text->GetColor();
  if (engine::Text* text = levelNumberText.Get()) levelNumberOriginalColor = text->GetColor();
  if (engine::Text* text = levelModeText.Get()) levelModeOriginalColor = text->GetColor();
  if (engine::Text* text = difficultyLevelText.Get()) difficultyLevelOriginalColor = text->GetColor();
  SetHighlightEnabled(false);
}

// Drops the click handler, which points at this tile, and then the tile's own subscribers before
// the base cleans up.
void LevelView::OnDestroy() {
  if (engine::Button* own = button.Get()) {
    own->OnClick().RemoveAllListeners();
  }
  OnLevelButtonClickedEvent.Clear();
  BaseTargetViewer::OnDestroy();
}

// Can be called repeatedly to reuse a tile for another level. The base call comes first because
// IsOpen and the click handler read target, not the parameter.
void LevelView::Show(const GameLevelPtr& level) {
  BaseTargetViewer::Show(level);
  if (level == nullptr) {
    return;
  }
  const Chapter* chapter = LevelsDatabase::GetChapterByLevelId(level->Id);
  if (engine::Text* text = levelNameText.Get()) {
    text->SetText(level->StageMusicInfo.Artist + " - " + level->StageMusicInfo.Name);
  }
  // Counted from one within the chapter: index 0 is shown as number 1, while a level with no
  // chapter gets 0.
  SetLevelNumberText(chapter != nullptr ? chapter->GetIndexOfLevel(level->Id) + 1 : 0);
  if (engine::Text* text = levelModeText.Get()) {
    text->SetText(LocalizationManager::GetLocalizedString(QTETypeKey(level->QTEType)));
  }
  if (engine::Text* text = difficultyLevelText.Get()) {
    text->SetText(LocalizationManager::GetLocalizedString(DifficultyKey(level->StageMusicInfo.Difficulty)));
  }
  RefreshTextColors();
  if (engine::Button* own = button.Get()) {
    // Replaces the handler of the level shown before, so a reused tile raises its event once per
    // click.
    own->OnClick().RemoveAllListeners();
    // Reads target at the moment of the click. The handler is bound for locked levels too, so the
    // subscriber has to decide what a locked tile does.
    own->OnClick().AddListener([this] { OnLevelButtonClickedEvent.Invoke(target); });
  }
  const auto best = LevelsUtils::GetCompletedLevelWithHighestRating(level->Id);
  // A level never completed shows no rank at all.
  ShowRank(best.has_value());
  if (best) {
    const std::string sprite = RatingSprite(best->Rating);
    // A rating without a sprite in the table is logged with the level's id and letter, and the
    // image keeps its sprite.
    if (sprite.empty()) {
      engine::Debug::LogError("Level " + std::to_string(level->Id) + " has invalid letter " +
                              Common::EnumName(best->Rating));
    } else if (engine::Image* image = rankImage.Get()) {
      image->SetSprite(sprite);
    }
  }
}

// A hidden tile no longer reports clicks; the next Show binds the button again.
void LevelView::Hide() {
  BaseTargetViewer::Hide();
  if (engine::Button* own = button.Get()) {
    own->OnClick().RemoveAllListeners();
  }
}

void LevelView::SetHighlightEnabled(bool value) {
  if (engine::GameObject* shown = highlight.Get()) {
    shown->SetActive(value);
  }
}

void LevelView::ShowRank(bool value) {
  if (engine::GameObject* shown = rankParent.Get()) {
    shown->SetActive(value);
  }
}

void LevelView::SetLevelNumberText(int number) {
  if (engine::Text* text = levelNumberText.Get()) {
    text->SetText(StringExtensions::PadZero(number));
  }
}

// Switches the button off but leaves its handler. Show binds a new handler without enabling the
// button, so the tile stays unclickable.
void LevelView::DisableButton() {
  if (engine::Button* own = button.Get()) {
    own->SetEnabled(false);
  }
}

// A tile without a level counts as locked. Dance valley and story each have their own unlock rule;
// in other modes, or with no application manager, every level is open.
bool LevelView::IsOpen() const {
  if (target == nullptr) {
    return false;
  }
  const auto app = ContainerManager::Find<Application::ApplicationManager>();
  const GameMode mode = app != nullptr ? app->CurrentGameMode : GameMode::None;
  if (mode == GameMode::DanceValley) {
    return LevelsUtils::IsDanceValleyLevelUnlocked(*target);
  }
  if (mode == GameMode::Story) {
    return LevelsUtils::IsStoryLevelUnlocked(*target);
  }
  return true;
}

// Asks once and applies the answer to the lock and all texts, so they cannot disagree. The result
// is not kept: after a change of mode or progress this has to run again.
void LevelView::RefreshTextColors() {
  const bool open = IsOpen();
  if (engine::GameObject* lock = lockParent.Get()) {
    lock->SetActive(!open);
  }
  if (engine::Text* text = levelNameText.Get()) text->SetColor(open ? levelNameOriginalColor : nonActiveTextColor);
  if (engine::Text* text = levelNumberText.Get()) text->SetColor(open ? levelNumberOriginalColor : nonActiveTextColor);
  if (engine::Text* text = levelModeText.Get()) text->SetColor(open ? levelModeOriginalColor : nonActiveTextColor);
  if (engine::Text* text = difficultyLevelText.Get()) {
    text->SetColor(open ? difficultyLevelOriginalColor : nonActiveTextColor);
  }
}

} // namespace Marivel::MainMenu
