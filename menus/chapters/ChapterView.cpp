/*
 * Builds and drives one chapter's card in the carousel. Show stores the chapter, fills the picture
 * and name, and asks IsUnlocked whether to draw the lock and disable the button. A press is passed
 * on through OnClickEvent with the stored chapter. The highlight and the scale are set separately
 * from outside, as the carousel's centre moves.
 */
#include "menus/chapters/ChapterView.h"

#include "engine/core/Debug.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/RectTransform.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "menus/chapters/MenuPictures.h"
#include "foundation/popups/PopupLayout.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "progression/account/PlayerAccount.h"
#include "progression/chapters/LevelsDatabase.h"

#include <algorithm>

namespace Marivel::MainMenu {

namespace tw = platform::tween;
using Common::Container::ContainerManager;

void ChapterView::BuildTemplate(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->SetSizeDelta({560.0f, 560.0f});
  auto* view = root.AddComponent<ChapterView>();
  // The body is what scales; the root keeps its place in the carousel's layout.
  engine::RectTransform* body = PopupLayout::Rect(root, "Body", {0.0f, 0.0f}, {560.0f, 560.0f});
  // SetBodyScale also takes the body from this field, so the object that is hidden and the one
  // that scales have to stay the same.
  view->SetObjectToHide(body->gameObject());
  auto* frame = body->gameObject()->AddComponent<engine::Image>();
  frame->SetSprite("Road/ChapterCard");
  view->button = body->gameObject()->AddComponent<engine::Button>();
  view->button->SetTargetGraphic(frame);
  engine::RectTransform* glow = PopupLayout::Rect(*body->gameObject(), "Highlight", {0.0f, 0.0f}, {600.0f, 600.0f});
  auto* glowImage = glow->gameObject()->AddComponent<engine::Image>();
  glowImage->SetSprite("Road/ChapterHighlight");
  // The glow, picture and lock lie over the frame, so they ignore touches and leave them to the
  // button.
  glowImage->SetRaycastTarget(false);
  glow->gameObject()->SetActive(false);
  view->highlight = glow->gameObject();
  view->chapterImage = PopupLayout::Rect(*body->gameObject(), "Picture", {0.0f, 50.0f}, {480.0f, 320.0f})
                           ->gameObject()
                           ->AddComponent<engine::Image>();
  view->chapterImage->SetPreserveAspect(true);
  view->chapterImage->SetRaycastTarget(false);
  view->nameText = PopupLayout::Label(*body->gameObject(), "Name", {0.0f, -180.0f}, {500.0f, 90.0f}, 44.0f);
  engine::RectTransform* lock = PopupLayout::Rect(*body->gameObject(), "Lock", {0.0f, 50.0f}, {160.0f, 160.0f});
  auto* lockImage = lock->gameObject()->AddComponent<engine::Image>();
  lockImage->SetSprite("Road/Lock");
  lockImage->SetRaycastTarget(false);
  view->lockObject = lock->gameObject();
}

void ChapterView::RegisterTemplate() {
  engine::TemplateRegistry::Register(TEMPLATE, [](engine::GameObject& root) { BuildTemplate(root); });
}

// Reads the stored chapter, so Show must have run first. Chapter 3 is open when 2 is in
// CompletedChapters; chapter 1 looks for 0, and with no such chapter in its mode it is open.
bool ChapterView::IsUnlocked() const {
  const int previousId = target.Id - 1;
  const Chapter* previous = LevelsDatabase::GetChapterById(previousId, target.GameMode);
  if (previous == nullptr) {
    return true;
  }
  // A chapter without levels offers nothing to complete, so it is logged and does not block the
  // one after it.
  if (previous->LevelsIds.empty()) {
    engine::Debug::LogError("Chapter " + std::to_string(previousId) + " does not have any storyGameLevels!");
    return true;
  }
  const auto app = ContainerManager::Find<Application::ApplicationManager>();
  const auto account = app != nullptr ? app->PlayerAccountAs<PlayerAccount>() : nullptr;
  // Without an application or account no progress can be read, and the chapter counts as locked.
  return account != nullptr && std::find(account->CompletedChapters.begin(), account->CompletedChapters.end(),
                                         previousId) != account->CompletedChapters.end();
}

void ChapterView::Show(const Chapter& chapter) {
  BaseTargetViewer::Show(chapter);
  if (engine::Button* own = button.Get()) {
    // A card can be shown again for another chapter; removing the old listener keeps one press to
    // one event.
    own->OnClick().RemoveAllListeners();
    own->OnClick().AddListener([this] { OnClickEvent.Invoke(target); });
  }
  // With an empty address the card keeps the picture it already has.
  if (!chapter.IconAddressable.empty()) {
    MenuPictures::Show(chapter.IconAddressable, chapterImage.Get());
  }
  if (engine::Text* text = nameText.Get()) {
    text->SetText(chapter.LocalizedName());
  }
  // Worked out once per Show for both the lock and the button, so the two agree. After a chapter
  // is completed the card has to be shown again to open.
  const bool unlocked = IsUnlocked();
  if (engine::GameObject* lock = lockObject.Get()) {
    lock->SetActive(!unlocked);
  }
  if (engine::Button* own = button.Get()) {
    own->SetInteractable(unlocked);
  }
}

void ChapterView::Hide() {
  if (engine::Button* own = button.Get()) {
    own->OnClick().RemoveAllListeners();
  }
  BaseTargetViewer::Hide();
}

void ChapterView::ShowHighlight(bool value) {
  if (engine::GameObject* glow = highlight.Get()) {
    glow->SetActive(value);
  }
}

void ChapterView::SetBodyScale(float x, float y) {
  engine::GameObject* body = objectToHide.Get();
  if (body == nullptr) {
    return;
  }
  // The carousel may move on before the last scaling ends. The old tween is stopped first, so two
  // do not pull on the same scale; SetTarget below ties the new one to the transform, which is how
  // the next Kill finds it.
  tw::Tweens::Kill(body->transform());
  tw::TransformTweens::Scale(body->transform(), engine::Vector3{x, y, 0.0f}, scaleDuration)
      ->SetTarget(body->transform());
}

void ChapterView::OnDestroy() {
  OnClickEvent.Clear();
  BaseTargetViewer::OnDestroy();
}

} // namespace Marivel::MainMenu
