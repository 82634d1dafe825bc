/*
 * Completes a list of levels on the backend, one at a time, with a single chosen rating. Show
 * builds a button per rating; a click starts the run, and then CompleteNextLevel and OnLevelDone
 * call each other through the backend's callbacks until the list ends or a request fails. The
 * running flag and currentLevelIndex hold the state of the run, and EndRun is its one exit for
 * both outcomes.
 */
#include "menus/cheats/CompleteLevelCheatsDialog.h"

#include "backend/cloudscript/PlayFabCloudScriptManager.h"
#include "backend/user/PlayFabUserManager.h"
#include "battle/manager/BattleManager.h"
#include "engine/core/Debug.h"
#include "engine/ui/Image.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/popups/ClickPreventerPopup.h"
#include "foundation/popups/PopupLayout.h"
#include "foundation/tables/RatingRecord.h"
#include "foundation/tables/TDB.h"
#include "menus/market/EconomyLayout.h"

namespace Marivel {

namespace {
// The same list goes with each completion request, whatever the level or rating.
const std::vector<int> ACHIEVEMENTS{101, 102, 103, 201, 202, 203, 301};
} // namespace

CompleteLevelCheatsDialog* CompleteLevelCheatsDialog::Build(engine::GameObject& parent) {
  engine::RectTransform* root = PopupLayout::Stretched(parent, "CompleteLevelCheatsDialog");
  auto* dialog = root->gameObject()->AddComponent<CompleteLevelCheatsDialog>();
  engine::Image* overlay = PopupLayout::Overlay(*root->gameObject(), engine::Color{0.0f, 0.0f, 0.0f, 0.6f});
  dialog->overlayButton = overlay->gameObject()->AddComponent<engine::Button>();
  engine::GameObject& panel = *PopupLayout::Panel(*root->gameObject(), {1200.0f, 640.0f})->gameObject();
  dialog->levelIdsText = PopupLayout::Label(panel, "LevelIds", {0.0f, 230.0f}, {1100.0f, 120.0f}, 30.0f);
  dialog->buttonRow = PopupLayout::Rect(panel, "RatingButtons", {0.0f, 40.0f}, {1000.0f, 180.0f})->gameObject();
  dialog->messageText = PopupLayout::Label(panel, "Message", {0.0f, -120.0f}, {1100.0f, 70.0f}, 30.0f);
  engine::RectTransform* bar = PopupLayout::Rect(panel, "Progress", {0.0f, -220.0f}, {900.0f, 30.0f});
  auto* track = bar->gameObject()->AddComponent<engine::Image>();
  track->SetSprite("UI/Loading/ProgressTrack");
  track->SetType(engine::ImageType::Sliced);
  engine::RectTransform* fill = PopupLayout::Stretched(*bar->gameObject(), "Fill");
  auto* fillImage = fill->gameObject()->AddComponent<engine::Image>();
  fillImage->SetSprite("UI/Loading/ProgressFill");
  fillImage->SetType(engine::ImageType::Sliced);
  auto* slider = bar->gameObject()->AddComponent<engine::Slider>();
  // The bar only displays progress, so the user can't drag it.
  slider->SetInteractable(false);
  slider->SetFillRect(fill);
  dialog->progressSlider = slider;
  dialog->loadingIcon = EconomyLayout::Spinner(panel, "LoadingIcon", {0.0f, 40.0f}, 120.0f);
  root->gameObject()->SetActive(false);
  return dialog;
}

void CompleteLevelCheatsDialog::Show(std::vector<std::shared_ptr<GameLevel>> value) {
  levels = std::move(value);
  gameObject()->SetActive(true);
  const auto watch = life.Watcher();
  if (engine::Button* overlay = overlayButton.Get()) {
    overlay->OnClick().RemoveAllListeners();
    overlay->OnClick().AddListener([this, watch] {
      // A click outside the panel is ignored during a run, so the dialog stays open until EndRun.
      if (watch.Alive() && !running) Hide();
    });
  }
  // Show can be called twice without a Hide between, so buttons from the earlier call are removed
  // before new ones are made.
  for (engine::Button* button : buttons) engine::Object::Destroy(button->gameObject());
  buttons.clear();
  using Data::TableDatabase::Records::RatingRecord;
  const auto table = Quorin::TableDatabase::Core::TDB::RuntimeInstance().GetTable<RatingRecord>();
  std::vector<std::pair<RatingLetters, std::string>> ratings;
  if (table != nullptr) {
    // The table's order is the order of the buttons from left to right.
    for (const auto& row : table->Records()) {
      if (row != nullptr) ratings.emplace_back(row->RatingLetter(), row->RatingSprite());
    }
  }
  // With no table or no usable rows, four built-in ratings are offered, with sprite paths made
  // from their names, such as "Ratings/S" for the last.
  if (ratings.empty()) {
    for (RatingLetters letter : {RatingLetters::C, RatingLetters::B, RatingLetters::A, RatingLetters::S}) {
      ratings.emplace_back(letter, "Ratings/" + std::string(Common::EnumName(letter)));
    }
  }
  if (engine::GameObject* row = buttonRow.Get()) {
    // Centres the row on x = 0. Four ratings start at -330 and go on to -110, 110 and 330. The
    // fallback above makes sure the list isn't empty, so size() - 1 can't wrap round.
    const float first = -0.5f * 220.0f * static_cast<float>(ratings.size() - 1);
    for (std::size_t i = 0; i < ratings.size(); ++i) {
      engine::RectTransform* rect =
          PopupLayout::Rect(*row, "RatingButton_" + std::string(Common::EnumName(ratings[i].first)),
                            {first + 220.0f * static_cast<float>(i), 0.0f}, {170.0f, 170.0f});
      auto* image = rect->gameObject()->AddComponent<engine::Image>();
      image->SetSprite("UI/Button");
      image->SetType(engine::ImageType::Sliced);
      auto* picture = PopupLayout::Rect(*rect->gameObject(), "Letter", {0.0f, 0.0f}, {130.0f, 130.0f})
                          ->gameObject()
                          ->AddComponent<engine::Image>();
      picture->SetSprite(ratings[i].second);
      picture->SetPreserveAspect(true);
      picture->SetRaycastTarget(false);
      auto* button = rect->gameObject()->AddComponent<engine::Button>();
      button->SetTargetGraphic(image);
      // Copied out because ratings is a local that is gone by the time the button is clicked.
      const RatingLetters letter = ratings[i].first;
      button->OnClick().AddListener([this, watch, letter] {
        if (watch.Alive()) OnButtonClick(letter);
      });
      buttons.push_back(button);
    }
  }
  if (LoadingIcon* icon = loadingIcon.Get()) icon->StopAnimating();
  if (engine::Text* label = messageText.Get()) label->SetText("");
  std::string ids;
  for (const auto& level : levels) {
    if (level == nullptr) continue;
    if (!ids.empty()) ids += " ";
    ids += std::to_string(level->Id);
  }
  if (engine::Text* label = levelIdsText.Get()) label->SetText("Stage Id: " + ids);
}

void CompleteLevelCheatsDialog::OnButtonClick(RatingLetters letter) {
  // A second click during a run would start a parallel chain over the same index. The empty test
  // also guards the first element access in CompleteNextLevel and the division in OnLevelDone.
  if (running || levels.empty()) return;
  running = true;
  // Each run starts from the first level, also after a failed one.
  currentLevelIndex = 0;
  if (engine::Slider* slider = progressSlider.Get()) slider->SetValue(0.0f);
  if (LoadingIcon* icon = loadingIcon.Get()) icon->Animate();
  if (engine::Text* label = messageText.Get()) label->SetText("");
  // The blocker is kept so that EndRun can close it; without a dialog manager the run goes on with
  // no blocker.
  if (const auto dialogs = Common::Container::ContainerManager::Find<DialogManager>()) {
    clickPreventer = dialogs->OpenClickPreventerPopup();
  }
  CompleteNextLevel(letter);
}

float CompleteLevelCheatsDialog::Progress() const { return progressSlider ? progressSlider->Value() : 0.0f; }

void CompleteLevelCheatsDialog::CompleteNextLevel(RatingLetters letter) {
  // The index must be below levels.size() here: OnButtonClick starts at 0 on a list that isn't
  // empty, and OnLevelDone checks the end before it continues.
  const auto level = levels[static_cast<std::size_t>(currentLevelIndex)];
  engine::Debug::Log("CompleteNextLevel: " + std::to_string(level->Id));
  const auto watch = life.Watcher();
  PlayFabCloudScriptManager::CompleteLevel(
      level->Id, letter, GameMode::Story, ACHIEVEMENTS,
      [this, watch, level, letter](const std::optional<std::vector<GameLevelReward>>& rewards) {
        if (!watch.Alive()) return;
        // A reply without rewards is passed on as an empty list. The continuation does nothing, so
        // the run moves on without waiting for it. The captured level pointer keeps the object
        // alive until this reply.
        BattleManager::OnLevelCompleted(rewards.value_or(std::vector<GameLevelReward>{}), *level, letter,
                                        [](std::vector<GameLevelReward>) {});
        OnLevelDone(letter);
      },
      [this, watch, level](const platform::playfab::PlayFabError& error) {
        if (!watch.Alive()) return;
        engine::Debug::LogWarning("Cheats: completing level " + std::to_string(level->Id) +
                                  " failed: " + error.ErrorMessage);
        // The first failure ends the run: later levels aren't tried, and those already completed
        // stay so.
        EndRun("CHEATS_COMPLETE_LEVELS_FAILED");
      });
}

void CompleteLevelCheatsDialog::OnLevelDone(RatingLetters letter) {
  ++currentLevelIndex;
  const int count = static_cast<int>(levels.size());
  // Every listed level is completed, the last one included.
  if (engine::Slider* slider = progressSlider.Get()) {
    // The index was raised first, so it counts finished levels: after the third of four the bar
    // shows 0.75, and after the last 1.
    slider->SetValue(static_cast<float>(currentLevelIndex) / static_cast<float>(count));
  }
  // Tested before the pause, so a run whose length is a multiple of FIXED_DELAY_AFTER ends at once
  // instead of waiting first.
  if (currentLevelIndex >= count) {
    EndRun("");
    return;
  }
  // After each batch of FIXED_DELAY_AFTER levels the next request is left to a routine that waits
  // FIXED_DELAY seconds. The handle is kept in pause so that Hide can stop it.
  if (currentLevelIndex % FIXED_DELAY_AFTER == 0) {
    StopRoutine(pause);
    pause = StartRoutine(ContinueAfterDelay(letter));
    return;
  }
  CompleteNextLevel(letter);
}

engine::Routine CompleteLevelCheatsDialog::ContinueAfterDelay(RatingLetters letter) {
  // Waits in real time, so a changed or stopped game time scale doesn't hold up the run.
  co_await engine::WaitForSecondsRealtime{FIXED_DELAY};
  CompleteNextLevel(letter);
}

// An empty key means success and closes the dialog; any other key is localized and shown. The
// account data is refreshed either way, since a failed run may already have completed some levels.
void CompleteLevelCheatsDialog::EndRun(const std::string& messageKey) {
  running = false;
  PlayFabUserManager::RefreshCompletedLevelsAndChapters(nullptr);
  PlayFabUserManager::RefreshInventoryAndCurrencies(nullptr);
  PlayFabUserManager::RefreshUserExperienceAndLevel(nullptr);
  if (LoadingIcon* icon = loadingIcon.Get()) icon->StopAnimating();
  // The blocker has to go on failure too, or the dialog left open couldn't be used.
  if (ClickPreventerPopup* blocker = clickPreventer.Get()) blocker->Close();
  clickPreventer = nullptr;
  if (messageKey.empty()) {
    Hide();
    return;
  }
  // A failed run stays open with the reason, so the developer sees where it stopped.
  if (engine::Text* label = messageText.Get()) {
    label->SetText(Localization::LocalizationManager::GetLocalizedString(messageKey));
  }
}

void CompleteLevelCheatsDialog::Hide() {
  // Stops a waiting pause, which would otherwise send the next level's request after the dialog
  // was closed.
  StopRoutine(pause);
  if (engine::Button* overlay = overlayButton.Get()) overlay->OnClick().RemoveAllListeners();
  for (engine::Button* button : buttons) {
    button->OnClick().RemoveAllListeners();
    engine::Object::Destroy(button->gameObject());
  }
  // The destroyed buttons must leave the list too, because the next Show goes through it and would
  // touch dead pointers.
  buttons.clear();
  gameObject()->SetActive(false);
}

} // namespace Marivel
