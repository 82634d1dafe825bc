/*
 * Builds a full-screen overlay in code and plays it when a level-up event arrives. Create
 * assembles the object tree with its content hidden; Start then binds the camera, registers the
 * overlay and subscribes to the event. An event passes through Show into the Display routine,
 * which waits for its moment, fills in the texts, waits out the duration and ends in Hide.
 * OnDestroy undoes the subscription and the registration that Start made.
 */
#include "menus/levelup/LevelUpDialog.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/events/EventHolder.h"
#include "foundation/analytics/GameEvents.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/popups/PopupLayout.h"
#include "progression/account/PlayerAccount.h"

#include <string>

namespace Marivel::MainMenu {

using Common::Container::ContainerManager;

namespace {
// Above the dialogs, below the loading curtain.
constexpr int SORTING_ORDER = 900;

engine::Image* Picture(engine::RectTransform& rect, const std::string& sprite) {
  auto* image = rect.gameObject()->AddComponent<engine::Image>();
  image->SetSprite(sprite);
  // With the raycast target off, taps go through to whatever lies beneath the overlay; the dim
  // sheet in Create is set the same way.
  image->SetRaycastTarget(false);
  return image;
}
} // namespace

// The caller gets a plain pointer and no ownership: the dialog is a component of the root object
// and goes when that object goes.
LevelUpDialog* LevelUpDialog::Create() {
  engine::GameObject* root = engine::GameObject::Create("LevelUpDialog");
  auto* rootRect = root->AddComponent<engine::RectTransform>();
  rootRect->SetSizeDelta(engine::Screen::ReferenceResolution);
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->SetOverrideSorting(engine::OverrideSorting::Yes);
  canvas->SetSortingOrder(SORTING_ORDER);
  canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
  auto* dialog = root->AddComponent<LevelUpDialog>();
  dialog->canvas = canvas;
  engine::RectTransform* content = PopupLayout::Stretched(*root, "Content");
  auto* dim = PopupLayout::Stretched(*content->gameObject(), "Dim")->gameObject()->AddComponent<engine::Image>();
  dim->SetSprite("UI/Overlay");
  dim->SetColor(engine::Color{0.0f, 0.0f, 0.0f, 0.55f});
  dim->SetRaycastTarget(false);
  engine::RectTransform* effect = PopupLayout::Rect(*content->gameObject(), "Effect", {0.0f, 0.0f}, {1200.0f, 640.0f});
  Picture(*effect, "HUD/LevelUpBurst");
  engine::RectTransform* leftovers =
      PopupLayout::Rect(*content->gameObject(), "Leftovers", {0.0f, 0.0f}, {1200.0f, 640.0f});
  leftovers->gameObject()->SetActive(false);
  dialog->titleText = PopupLayout::Label(*content->gameObject(), "Title", {0.0f, 190.0f}, {900.0f, 100.0f}, 72.0f);
  dialog->currentLevelText =
      PopupLayout::Label(*content->gameObject(), "CurrentLevel", {0.0f, 0.0f}, {720.0f, 150.0f}, 100.0f);
  dialog->effectObject = effect->gameObject();
  dialog->leftovers = leftovers->gameObject();
  dialog->content = content->gameObject();
  // Only the content child is switched off. The root stays active so that the component can start,
  // listen and run its routine while nothing is visible. IsShowing reads this same flag.
  content->gameObject()->SetActive(false);
  return dialog;
}

void LevelUpDialog::Start() {
  if (ContainerManager::Contains<Application::ApplicationManager>()) {
    if (engine::Canvas* own = canvas.Get()) {
      own->SetWorldCamera(ContainerManager::Get<Application::ApplicationManager>()->UICamera());
    }
  }
  // Display waits on this copy, so a change to effectDuration after Start no longer alters how
  // long the overlay stays.
  effectDurationDelay = effectDuration;
  engine::GameObject::DontDestroyOnLoad(gameObject());
  // The registry only borrows the overlay: it lives on its object.
  std::shared_ptr<LevelUpDialog> borrowed(this, [](LevelUpDialog*) {});
  ContainerManager::Add<LevelUpDialog>(borrowed);
  Common::EventsSystem::EventHolder<GameEvents>::Dispatcher().AddListener<int>(
      GameEvents::LevelUp, Common::EventsSystem::Callback<int>::Bind(this, &LevelUpDialog::Show));
  // Tells OnDestroy that there is a subscription to remove; an overlay destroyed before Start has
  // none.
  listening = true;
}

// Returns without waiting for the overlay to appear or finish. Each call starts a routine of its
// own.
void LevelUpDialog::Show(int currentLevel) { StartRoutine(Display(currentLevel)); }

engine::Routine LevelUpDialog::Display(int level) {
  // Suppression is tested only here, before anything is shown. Setting it while the overlay is
  // visible does not cut the showing short.
  co_await engine::WaitUntil{[this] { return engine::Time::TimeScale() > 0.0f && !isSuppressed; }};
  if (engine::GameObject* shown = content.Get()) {
    shown->SetActive(true);
  }
  if (engine::GameObject* effect = effectObject.Get()) {
    effect->SetActive(true);
  }
  // Written when shown: the overlay is made before the texts are downloaded.
  if (engine::Text* title = titleText.Get()) {
    title->SetText(Localization::LocalizationManager::GetLocalizedString("LEVEL_UP_DIALOG_TITLE"));
  }
  if (engine::Text* text = currentLevelText.Get()) {
    text->SetText(Localization::LocalizationManager::GetFormatLocalizedString("LEVEL_UP_DIALOG_LEVEL_TEMPLATE",
                                                                              {TwoDigits(level)}));
  }
  co_await engine::WaitForSeconds{effectDurationDelay};
  Hide();
}

// The zero is added for 0 to 9 only: 0 gives "00", 12 stays "12", 100 stays "100" and -3 stays
// "-3".
std::string LevelUpDialog::TwoDigits(int level) {
  return (level >= 0 && level < 10 ? "0" : "") + std::to_string(level);
}

void LevelUpDialog::Hide() {
  if (engine::GameObject* rest = leftovers.Get()) {
    rest->SetActive(false);
  }
  if (engine::GameObject* effect = effectObject.Get()) {
    effect->SetActive(false);
  }
  if (engine::Text* text = currentLevelText.Get()) {
    text->SetText("");
  }
  if (engine::GameObject* shown = content.Get()) {
    shown->SetActive(false);
  }
  // Raised after the content is inactive, so a listener that asks IsShowing gets false.
  // LastShowLevel still holds its earlier value at this point, because it is refreshed afterwards.
  OnHideEvent.Invoke();
  RefreshLastShownLevel();
}

// Takes the level from the account as it is now, not the number that Display was given. Without an
// application manager, an account or an experience model the result is 0.
void LevelUpDialog::RefreshLastShownLevel() {
  const auto app = ContainerManager::Contains<Application::ApplicationManager>()
                       ? ContainerManager::Get<Application::ApplicationManager>()
                       : nullptr;
  const auto account = app != nullptr ? app->PlayerAccountAs<PlayerAccount>() : nullptr;
  lastShowLevel = account != nullptr && account->ExperienceModel != nullptr ? account->ExperienceModel->Level : 0;
}

void LevelUpDialog::Dispose() { engine::Object::Destroy(gameObject()); }

void LevelUpDialog::OnDestroy() {
  if (listening) {
    Common::EventsSystem::EventHolder<GameEvents>::Dispatcher().RemoveListener<int>(
        GameEvents::LevelUp, Common::EventsSystem::Callback<int>::Bind(this, &LevelUpDialog::Show));
    listening = false;
  }
  // The entry is removed only if it is this very overlay, so a different one registered under the
  // same type keeps its place.
  if (ContainerManager::Contains<LevelUpDialog>() && ContainerManager::Get<LevelUpDialog>().get() == this) {
    ContainerManager::Remove<LevelUpDialog>();
  }
}

} // namespace Marivel::MainMenu
