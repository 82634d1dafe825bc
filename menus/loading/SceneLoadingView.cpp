/*
 * Runs the loading curtain: its registration, a randomly chosen tip, a stepwise progress bar and a
 * fade at the end. Init makes the view reachable through the container, Show raises it and sets
 * how many shares fill the bar, and ReportActionCompleted moves the bar on by one share. Hide
 * fades the group out, and only when that fade completes are the slider, the tip picture and the
 * shown flag reset for the next use. Tween and refresh callbacks hold weak references, since the
 * view or its widgets may be gone when they run.
 */
#include "menus/loading/SceneLoadingView.h"

#include "engine/core/Debug.h"
#include "engine/core/Invoke.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/random/Random.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/tables/TDB.h"
#include "foundation/tables/TipImageRecord.h"
#include "foundation/tables/TipMessageRecord.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

#include <algorithm>

namespace Marivel::MainMenu {
namespace {

using Common::Container::ContainerManager;

} // namespace

void SceneLoadingView::Init() {
  auto manager = ContainerManager::Contains<Application::ApplicationManager>()
                     ? ContainerManager::Get<Application::ApplicationManager>()
                     : nullptr;
  if (engine::Canvas* ownCanvas = canvas.Get()) {
    ownCanvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    // Without an application manager the canvas gets a null camera, and the rest of the set-up
    // still goes ahead.
    ownCanvas->SetWorldCamera(manager != nullptr ? manager->UICamera() : nullptr);
  }
  if (engine::CanvasGroup* group = canvasGroup.Get()) {
    group->SetAlpha(1.0f);
  }
  engine::GameObject::DontDestroyOnLoad(gameObject());
  // The view lives on its scene object; the registry only borrows it (see OnDestroy).
  std::shared_ptr<SceneLoadingView> borrowed(this, [](SceneLoadingView*) {});
  ContainerManager::AddOrReplace<SceneLoadingView>(borrowed);
  // Both entries share one borrowed pointer, so callers that know only the interface reach the
  // same view as those that ask for the concrete type.
  ContainerManager::AddOrReplace<Application::ISceneLoadingView>(borrowed);
}

void SceneLoadingView::Show(int steps) {
  if (engine::GameObject* content = objectToHide.Get()) {
    content->SetActive(true);
  }
  isShown = true;
  target = steps;
  if (engine::CanvasGroup* group = canvasGroup.Get()) {
    // The fade in Hide leaves the group at 0, so without this line a second showing would be
    // active but invisible.
    group->SetAlpha(1.0f);
  }
  PlaceTip();
  // One more share for the inventory refresh that a logged-in player's curtain reports.
  target = steps + 1;
  // The refresh is requested only when both functions are set and the login check says yes. For
  // Show(4) the target is 5: four outside reports bring the bar to 0.8 and the refresh callback
  // adds the last 0.2.
  if (isClientLoggedIn && refreshInventoryAndCurrencies && isClientLoggedIn()) {
    engine::Ref<SceneLoadingView> self = this;
    engine::SafeInvoke("inventory refresh", refreshInventoryAndCurrencies, std::function<void()>([self] {
                         if (SceneLoadingView* view = self.Get()) {
                           view->ReportActionCompleted();
                         }
                       }));
  }
}

// Starts from the default look, with the tip text hidden and the standard picture visible, and
// swaps them only after a tip picture has been created. Any early return therefore leaves a
// complete curtain, not a half-filled one.
void SceneLoadingView::PlaceTip() {
  if (engine::Text* tip = tipMessage.Get()) {
    tip->gameObject()->SetActive(false);
  }
  if (engine::GameObject* picture = femaleCharacter.Get()) {
    picture->SetActive(true);
  }
  // Outside a game mode no tip is picked. The main menu sets the mode to None on entry, so a
  // curtain raised from there keeps the default picture unless a mode has been chosen by then.
  if (!ContainerManager::Contains<Application::ApplicationManager>() ||
      ContainerManager::Get<Application::ApplicationManager>()->CurrentGameMode == GameMode::None) {
    return;
  }
  using Marivel::Data::TableDatabase::Records::TipMessageRecord;
  auto table = Quorin::TableDatabase::Core::TDB::RuntimeInstance().GetTable<TipMessageRecord>();
  if (table == nullptr || table->Records().empty()) {
    return;
  }
  const auto& records = table->Records();
  const auto& record = records[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(records.size())))];
  if (engine::Text* tip = tipMessage.Get(); tip != nullptr && record != nullptr) {
    // The text is written while its object is still inactive; it becomes visible at the end,
    // together with the picture.
    tip->SetText(Localization::LocalizationManager::GetLocalizedString(record->Tip()));
  }

  using Marivel::Data::TableDatabase::Records::TipImageRecord;
  const QTEType family = ContainerManager::Get<Application::ApplicationManager>()->GetQTEType();
  auto images = Quorin::TableDatabase::Core::TDB::RuntimeInstance().GetTable<TipImageRecord>();
  if (images == nullptr) {
    return;
  }
  // Filtering first means the random pick is made only among pictures for the current QTE type,
  // and the empty check below keeps the pick from running on an empty list.
  std::vector<const TipImageRecord*> matching;
  for (const auto& image : images->Records()) {
    if (image != nullptr && image->QTEType() == family) {
      matching.push_back(image.get());
    }
  }
  if (matching.empty()) {
    return;
  }
  const TipImageRecord* image =
      matching[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(matching.size())))];
  if (image->Template().empty()) {
    return;
  }
  engine::RectTransform* parent = tipObjectParent.Get();
  engine::GameObject* picture =
      engine::TemplateRegistry::Instantiate(image->Template(), parent != nullptr ? parent->gameObject() : nullptr);
  if (picture == nullptr) {
    return;
  }
  // A picture left from a showing that never faded out makes way for this one.
  if (engine::GameObject* previous = currentTipObject.Get()) {
    engine::Object::Destroy(previous);
  }
  currentTipObject = picture;
  picture->SetActive(true);
  picture->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  if (engine::Text* tip = tipMessage.Get()) {
    tip->gameObject()->SetActive(true);
  }
  if (engine::GameObject* defaultPicture = femaleCharacter.Get()) {
    defaultPicture->SetActive(false);
  }
}

// Adds one share to the bar by animating from the current value. With a target of 5, a report at
// 0.2 runs the slider to 0.4 over progressBarSmoothness seconds.
void SceneLoadingView::ReportActionCompleted() {
  engine::Slider* slider = progressSlider.Get();
  if (slider == nullptr) {
    engine::Debug::LogError("'" + GetName() + "' has invalid 'progressSlider' value", this);
    return;
  }
  // Fast reports never lose a step: the running step lands first.
  if (fillingTween && fillingTween->IsActive()) {
    // The next goal is computed from the slider's present value. If the running step were left at
    // 0.13 on its way to 0.2, the new goal would be 0.33 instead of 0.4.
    fillingTween->Complete();
  }
  // A report made before any Show finds a target of 0; the lower bound of 1 avoids a division by
  // zero and makes that share the whole bar.
  const float share = 1.0f / static_cast<float>(std::max(target, 1));
  engine::Ref<engine::Slider> ref = slider;
  auto tween = platform::tween::Tweens::To<float>([ref] { return ref ? ref->Value() : 0.0f; },
                                                  [ref](float value) {
                                                    if (ref) {
                                                      ref->SetValue(value);
                                                    }
                                                  },
                                                  slider->Value() + share, progressBarSmoothness);
  tween->SetEase(platform::tween::Ease::Linear);
  tween->SetTarget(slider);
  fillingTween = tween;
}

void SceneLoadingView::Hide() {
  if (fillingTween) {
    // The fill has to stop before the fade. By default a step takes 0.3 seconds and the fade 0.1,
    // so a step still running would write to the slider after the reset to 0 below.
    fillingTween->Kill();
    fillingTween.reset();
  }
  engine::CanvasGroup* group = canvasGroup.Get();
  engine::Ref<engine::CanvasGroup> groupRef = group;
  auto fade = platform::tween::Tweens::To<float>([groupRef] { return groupRef ? groupRef->Alpha() : 0.0f; },
                                                 [groupRef](float alpha) {
                                                   if (groupRef) {
                                                     groupRef->SetAlpha(alpha);
                                                   }
                                                 },
                                                 0.0f, fadeTime);
  fade->SetTarget(this);
  engine::Ref<SceneLoadingView> self = this;
  // The clean-up waits for the end of the fade so that the bar and the tip do not vanish while the
  // curtain is still visible. IsShown stays true until then.
  fade->OnComplete([self] {
    SceneLoadingView* view = self.Get();
    if (view == nullptr) {
      return;
    }
    if (engine::Slider* slider = view->progressSlider.Get()) {
      // Show does not touch the slider, so this reset is what makes the next showing begin with an
      // empty bar.
      slider->SetValue(0.0f);
    }
    if (engine::GameObject* tipObject = view->currentTipObject.Get()) {
      engine::Object::Destroy(tipObject);
    }
    view->currentTipObject.Reset();
    if (engine::GameObject* content = view->objectToHide.Get()) {
      content->SetActive(false);
    }
    view->isShown = false;
  });
  fadeTween = fade;
}

void SceneLoadingView::OnDestroy() {
  // The registry must not keep a view that is gone.
  if (ContainerManager::Contains<SceneLoadingView>() && ContainerManager::Get<SceneLoadingView>().get() == this) {
    ContainerManager::Remove<SceneLoadingView>();
  }
  // Each entry is checked by itself: Init replaces existing entries, so another view may already
  // hold one of them, and that one must stay.
  if (ContainerManager::Contains<Application::ISceneLoadingView>() &&
      ContainerManager::Get<Application::ISceneLoadingView>().get() ==
          static_cast<Application::ISceneLoadingView*>(this)) {
    ContainerManager::Remove<Application::ISceneLoadingView>();
  }
}

} // namespace Marivel::MainMenu
