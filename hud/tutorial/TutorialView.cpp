/*
 * Runs one tutorial step on the overlay. Show copies the record, docks the panel, fills in the
 * text and portrait, raises the blocker if the step asks for it and restarts the animation clock;
 * Update then advances that clock and retries the search for a pointed object not found at first.
 * Presses and the search timeout both end in CompleteShownStep, which asks the tutorial manager to
 * complete the step. Lifting an object changes its canvas, so the lifted flag and the saved
 * sorting values must stay paired until HideScreenBlocker restores them.
 */
#include "hud/tutorial/TutorialView.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/tables/DockingHelper.h"
#include "hud/tutorial/TutorialManager.h"
#include "platform/tween/Ease.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <tuple>
#include <vector>

namespace Marivel::GUI::Tutorial {
namespace {

// Characters, not bytes: the Russian texts are two bytes a letter.
int CountCharacters(const std::string& text) {
  // UTF-8 continuation bytes have the top bits 10 and are skipped. The bytes D0 AF count as one
  // character: D0 is counted, AF is not.
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Stops at the lead byte of the character after the last wanted one, so a multi-byte letter is not
// split. For bytes D0 AF D0 B1 and count 1 it stops at offset 2. Count 0 gives an empty string,
// and a count past the end gives the whole text.
std::string FirstCharacters(const std::string& text, int count) {
  std::size_t end = 0;
  int seen = 0;
  while (end < text.size()) {
    if ((text[end] & 0xC0) != 0x80) {
      if (seen == count) {
        break;
      }
      ++seen;
    }
    ++end;
  }
  return text.substr(0, end);
}

// Where an object is drawn among the others, as presses find it: by its sorting canvas's layer and
// order, then later in the hierarchy over earlier.
struct DrawPlace {
  int layer = 0;
  int order = 0;
  std::vector<int> path;
  bool operator<(const DrawPlace& other) const {
    return std::tie(layer, order, path) < std::tie(other.layer, other.order, other.path);
  }
};

DrawPlace DrawPlaceOf(engine::GameObject& object) {
  DrawPlace place;
  if (auto* canvas = object.GetComponentInParent<engine::Canvas>()) {
    if (engine::Canvas* sorting = canvas->SortingCanvas()) {
      place.layer = sorting->SortingLayer();
      place.order = sorting->SortingOrder();
    }
  }
  // Sibling indices are collected from the object up to its root and then reversed, so comparison
  // starts at the root. Path {0, 2, 1} beats {0, 1, 5} at the second index, and a child beats its
  // parent because a prefix compares as smaller.
  for (const engine::GameObject* node = &object; node != nullptr; node = node->Parent()) {
    place.path.push_back(node->GetSiblingIndex());
  }
  std::reverse(place.path.begin(), place.path.end());
  return place;
}

// The shown object of that name drawn on top: screens stacked on each other may each hold one
// (the team window's Start over the level details' Start it was opened from).
engine::GameObject* TopmostShown(std::string_view name) {
  engine::GameObject* best = nullptr;
  DrawPlace bestPlace;
  std::function<void(engine::GameObject*)> visit = [&](engine::GameObject* node) {
    // Nothing under an inactive object is shown, so the whole branch is skipped.
    if (!node->ActiveInHierarchy()) {
      return;
    }
    if (node->GetName() == name) {
      DrawPlace place = DrawPlaceOf(*node);
      // Strictly greater, so of two equal places the first one visited stays.
      if (best == nullptr || bestPlace < place) {
        best = node;
        bestPlace = std::move(place);
      }
    }
    for (int i = 0; i < node->ChildCount(); ++i) {
      visit(node->GetChild(i));
    }
  };
  engine::SceneManager::ForEachLoadedRoot(visit);
  return best;
}

void SetScale(engine::GameObject* object, float scale) {
  if (object != nullptr) {
    object->transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
  }
}

engine::GameObject* ObjectOf(const engine::Component* component) {
  return component != nullptr ? component->gameObject() : nullptr;
}

} // namespace

void TutorialView::Awake() {
  for (PointerEntry& entry : pointers) {
    if (Pointer* pointer = entry.pointer.Get()) {
      pointer->Hide();
    }
  }
}

void TutorialView::SetParts(const Parts& parts) {
  panel = parts.panel;
  panelBackground = parts.panelBackground;
  portrait = parts.portrait;
  portraitBlock = parts.portraitBlock;
  okButton = parts.okButton;
  okCaption = parts.okCaption;
  panelButton = parts.panelButton;
  screenBlocker = parts.screenBlocker;
  targetObjectHolder = parts.targetObjectHolder;
  if (engine::GameObject* blocker = screenBlocker.Get()) {
    blocker->SetActive(false);
  }
}

void TutorialView::AddPointer(PointerType type, Pointer* pointer) {
  if (pointer == nullptr) {
    return;
  }
  pointer->Hide();
  pointers.push_back(PointerEntry{type, pointer});
}

void TutorialView::SetTiming(float fadeIn, float letterType, float buttonsDelay) {
  fadeInTime = fadeIn;
  letterTypeTime = letterType;
  buttonsShowDelay = buttonsDelay;
}

// Null when no pointer of that type was added or when the added one is destroyed; callers have to
// check.
Pointer* TutorialView::GetPointerOfType(PointerType type) const {
  for (const PointerEntry& entry : pointers) {
    if (entry.type == type) {
      return entry.pointer.Get();
    }
  }
  return nullptr;
}

void TutorialView::SwitchToCameraMode(engine::Camera* camera) {
  if (engine::Canvas* own = canvas.Get()) {
    own->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    own->SetWorldCamera(camera);
  }
}

void TutorialView::SwitchToOverlayMode() {
  if (engine::Canvas* own = canvas.Get()) {
    own->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
  }
}

// Pivot and both anchors get the same point, which pins the panel to that point of its parent
// without stretching it. With an unknown docking the panel stays where it was.
void TutorialView::Dock(const TutorialRecord& record) {
  engine::RectTransform* rect = panel.Get();
  if (rect == nullptr) {
    return;
  }
  const auto& infos = Marivel::Data::DockingHelper::DefaultDockingInfo();
  const auto info = infos.find(record.Docking());
  if (info == infos.end()) {
    engine::Debug::LogWarning("TutorialView: step " + std::to_string(record.Id()) + " has an unknown docking");
    return;
  }
  rect->SetPivot(info->second.pivot);
  rect->SetAnchorMin(info->second.pivot);
  rect->SetAnchorMax(info->second.pivot);
  rect->SetAnchoredPosition(Marivel::Data::DockingHelper::AnchoredPosition(record.Docking(), record.PositionOffset()));
}

// The target is set first because ShowScreenBlocker and the search read the step from it. It is a
// copy, so the step stays valid whatever happens to the caller's record.
void TutorialView::Show(const TutorialRecord& record) {
  target = std::make_shared<TutorialRecord>(record);
  if (engine::GameObject* content = objectToHide.Get()) {
    content->SetActive(true);
  }
  Dock(record);

  fullText = Localization::LocalizationManager::GetLocalizedString(record.Message());
  if (engine::Image* image = portrait.Get()) {
    image->SetSprite(record.Portrait());
  }
  if (engine::GameObject* block = portraitBlock.Get()) {
    block->SetActive(!record.Portrait().empty());
  }

  if (record.UseScreenBlocker()) {
    ShowScreenBlocker();
  } else {
    HideScreenBlocker();
  }

  // The count must be set before ApplyTyping, which compares it with the visible count to choose
  // between the whole text and a prefix.
  characterCount = CountCharacters(fullText);
  visibleCharacters = 0;
  ApplyTyping();

  const bool withOk = record.HasOkButton();
  if (engine::Text* caption = okCaption.Get()) {
    caption->SetText(Localization::LocalizationManager::GetLocalizedString(OK_TEXT_KEY));
  }
  // The listeners hold a weak reference, so a press that arrives after the view is destroyed does
  // nothing.
  const auto watch = engine::Ref<TutorialView>(this);
  if (engine::Button* ok = okButton.Get()) {
    ok->gameObject()->SetActive(withOk);
    // The same button serves one step after another; without the removal a single press would run
    // a handler for each earlier Show as well.
    ok->OnClick().RemoveAllListeners();
    ok->OnClick().AddListener([watch] {
      if (TutorialView* view = watch.Get()) {
        view->OnOkButtonClicked();
      }
    });
  }
  if (engine::Button* button = panelButton.Get()) {
    // The panel stays in place as a picture; only its press goes with the OK button.
    button->SetInteractable(withOk);
    button->OnClick().RemoveAllListeners();
    button->OnClick().AddListener([watch] {
      if (TutorialView* view = watch.Get()) {
        view->OnPanelClicked();
      }
    });
  }
  if (engine::Image* background = panelBackground.Get()) {
    // A panel that cannot be pressed lets presses through to the screen under it.
    background->SetRaycastTarget(withOk);
  }
  // Applying the first frame at once keeps the previous step's scales and colour from showing
  // until the next Update.
  elapsed = 0.0f;
  animating = true;
  ApplyAnimation();
}

void TutorialView::ApplyTyping() {
  if (engine::Text* label = messageText.Get()) {
    label->SetText(visibleCharacters >= characterCount ? fullText : FirstCharacters(fullText, visibleCharacters));
  }
}

// The panel fades in, the text types, a short pause, then the OK button grows.
void TutorialView::ApplyAnimation() {
  // The whole picture is computed from elapsed. With the default times and 20 characters, the
  // panel grows until 0.3 s, the text types until 1.3 s, and the OK button grows from 1.4 s to 1.7
  // s. A zero fade time counts as finished, which avoids the division.
  const float fade = fadeInTime > 0.0f ? std::clamp(elapsed / fadeInTime, 0.0f, 1.0f) : 1.0f;
  const float grown = platform::tween::EaseEvaluate(platform::tween::Ease::InOutExpo, fade);
  SetScale(portraitBlock.Get(), grown);
  SetScale(ObjectOf(panelButton.Get()), grown);
  if (engine::Image* background = panelBackground.Get()) {
    background->SetColor(engine::Color(1.0f, 1.0f, 1.0f, grown));
  }
  const float typingTime = letterTypeTime * static_cast<float>(characterCount);
  const float typed = elapsed - fadeInTime;
  int visible = characterCount;
  // With a zero letter time typingTime is 0, so this branch is entered just for negative typed
  // values and the division is not reached.
  if (typed < typingTime) {
    visible = typed <= 0.0f ? 0 : static_cast<int>(typed / letterTypeTime);
  }
  // The count does not go back. After a tap has shown the whole text, rounding in elapsed -
  // fadeInTime could otherwise take the last letter away again.
  visible = std::max(visible, visibleCharacters);
  if (visible != visibleCharacters) {
    visibleCharacters = std::min(visible, characterCount);
    ApplyTyping();
  }
  const float okStart = fadeInTime + typingTime + buttonsShowDelay;
  const float ok = fadeInTime > 0.0f ? std::clamp((elapsed - okStart) / fadeInTime, 0.0f, 1.0f) : 1.0f;
  SetScale(ObjectOf(okButton.Get()), platform::tween::EaseEvaluate(platform::tween::Ease::InOutExpo, ok));
  // Sets the exact end values and stops the per-frame work.
  if (elapsed >= okStart + fadeInTime) {
    animating = false;
    SetScale(portraitBlock.Get(), 1.0f);
    SetScale(ObjectOf(panelButton.Get()), 1.0f);
    SetScale(ObjectOf(okButton.Get()), 1.0f);
    if (engine::Image* background = panelBackground.Get()) {
      background->SetColor(engine::Color::White());
    }
  }
}

void TutorialView::Update() {
  if (animating) {
    // Unscaled time keeps the step animating when the game's time scale is zero.
    elapsed += engine::Time::UnscaledDeltaTime();
    ApplyAnimation();
  }
  if (!searching || target == nullptr) {
    return;
  }
  if (LiftPointedObject()) {
    searching = false;
    return;
  }
  searchElapsed += engine::Time::UnscaledDeltaTime();
  // With an OK button the player can still leave the step, so the search goes on without a limit.
  if (searchElapsed < UNREACHABLE_STEP_SECONDS || target->HasOkButton()) {
    return;
  }
  // Cleared before completing, so the timeout fires once and not again on the following frames.
  searching = false;
  engine::Debug::LogWarning("TutorialView: step " + std::to_string(target->Id()) + " blocks the screen, has no OK " +
                            "button and its object \"" + target->PointedObjectName() +
                            "\" is not there; the step is completed so the player can go on");
  CompleteShownStep();
}

// With the default times and 20 characters, a tap at 0.5 s moves the clock to 1.3 s, and the OK
// button starts to grow at 1.4 s. A second tap in that pause already counts as OK, because
// IsTyping is false by then. Steps without an OK button ignore the tap.
void TutorialView::OnPanelClicked() {
  if (target == nullptr || !target->HasOkButton()) {
    return;
  }
  if (IsTyping()) {
    // Jump to the end of the typing; the pause and the OK button follow.
    elapsed = std::max(elapsed, fadeInTime + letterTypeTime * static_cast<float>(characterCount));
    visibleCharacters = characterCount;
    ApplyTyping();
    ApplyAnimation();
    return;
  }
  OnOkButtonClicked();
}

void TutorialView::OnOkButtonClicked() {
  if (TutorialEffectHelper* helper = tutorialHelper.Get()) {
    helper->ShowHelp(false);
  }
  CompleteShownStep();
}

// Leaves the decision to the manager and does not close the overlay itself. Without a manager
// nobody else would close it, so it hides here rather than leave the player behind the blocker.
void TutorialView::CompleteShownStep() {
  if (target == nullptr) {
    return;
  }
  const auto manager = Common::Container::ContainerManager::Find<Marivel::Tutorial::TutorialManager>();
  if (manager == nullptr) {
    engine::Debug::LogError("TutorialView: no tutorial manager; step " + std::to_string(target->Id()) +
                            " cannot be completed, the overlay is closed");
    Hide();
    return;
  }
  manager->CompleteTutorial(target->Id(), false);
}

void TutorialView::ShowScreenBlocker() {
  if (target == nullptr) {
    return;
  }
  // A second lift would overwrite the saved sorting values, and the earlier object would stay
  // above the blocker.
  if (lifted) {
    // The previous step's object goes back first.
    HideScreenBlocker();
  }
  Pointer* pointer = GetPointerOfType(target->PointerType());
  if (pointer != nullptr) {
    if (target->PointerType() != PointerType::None) {
      pointer->Show();
    } else {
      pointer->Hide();
    }
  }
  // Has to be set before LiftPointedObject, which attaches this pointer to the object it finds.
  activePointer = target->PointerType() != PointerType::None ? pointer : nullptr;
  if (engine::GameObject* blocker = screenBlocker.Get()) {
    blocker->SetActive(true);
  }
  // Gives the new step its full two seconds, whatever the previous search had used up.
  searchElapsed = 0.0f;
  searching = false;
  if (!LiftPointedObject()) {
    engine::Debug::LogWarning("There are no object with the name \"" + target->PointedObjectName() +
                              "\" in this scene; id: " + std::to_string(target->Id()));
    // The screen may still be building it: looked for again on the next frames.
    searching = true;
  }
}

// Returns false and changes nothing when the step names no object or none of that name is shown,
// so both cases lead to the same search and timeout. On success the object's canvas gets order 98
// by default, above the order 90 that TutorialOverlayTemplate gives the overlay, and so it draws
// over the blocker.
bool TutorialView::LiftPointedObject() {
  if (target->PointedObjectName().empty()) {
    return false;
  }
  engine::GameObject* found = TopmostShown(target->PointedObjectName());
  if (found == nullptr) {
    return false;
  }
  targetObject = found;
  engine::Canvas* own = found->GetComponent<engine::Canvas>();
  // Remembers whether the canvas was the object's own, because the undo restores an own canvas but
  // destroys an added one.
  hasCanvas = own != nullptr;
  if (hasCanvas) {
    previousSortingOrder = own->SortingOrder();
    previousOverride = own->OverridesSorting();
  } else {
    own = found->AddComponent<engine::Canvas>();
  }
  own->SetOverrideSorting(engine::OverrideSorting::Yes);
  own->SetSortingOrder(targetSortingOrder);
  lifted = true;
  if (Pointer* pointer = activePointer.Get()) {
    // As a child of the object the pointer follows it when it moves; scale and offset come from
    // the record and are applied after the new parent is set.
    pointer->SetParent(found->transform());
    const engine::Vector3 scale = target->CursorScale();
    pointer->SetScale(scale.x, scale.y, scale.z);
    pointer->SetOffset(target->CursorOffset().x, target->CursorOffset().y);
  }
  tutorialHelper = found->GetComponentInChildren<TutorialEffectHelper>(engine::IncludeInactive::Yes);
  if (TutorialEffectHelper* helper = tutorialHelper.Get()) {
    helper->ShowHelp(true);
  }
  return true;
}

void TutorialView::HideScreenBlocker() {
  searching = false;
  if (Pointer* pointer = activePointer.Get()) {
    pointer->Hide();
    // The pointer returns to the overlay; left under the lifted object, it would be destroyed
    // together with that object's screen.
    pointer->SetParent(targetObjectHolder.Get() != nullptr ? targetObjectHolder.Get() : gameObject()->transform());
    pointer->ResetScale();
  }
  activePointer = nullptr;
  if (engine::GameObject* blocker = screenBlocker.Get()) {
    blocker->SetActive(false);
  }
  // The object may have been destroyed with its screen, in which case there is nothing to restore.
  // Clearing the flag first makes a repeated call harmless to the sorting values.
  engine::GameObject* liftedObject = lifted ? targetObject.Get() : nullptr;
  lifted = false;
  if (liftedObject == nullptr) {
    return;
  }
  if (engine::Canvas* own = liftedObject->GetComponent<engine::Canvas>()) {
    if (hasCanvas) {
      own->SetSortingOrder(previousSortingOrder);
      own->SetOverrideSorting(previousOverride ? engine::OverrideSorting::Yes : engine::OverrideSorting::No);
    } else {
      // Removed at once, so that lifting the same object again in this frame does not find the
      // added canvas and take it for the object's own.
      engine::Object::DestroyImmediate(own);
    }
  }
}

// The target is dropped last; from then on TargetId gives -1, and late presses on the panel or OK
// complete nothing.
void TutorialView::Hide() {
  HideScreenBlocker();
  animating = false;
  if (engine::GameObject* content = objectToHide.Get()) {
    content->SetActive(false);
  }
  target = nullptr;
}

bool TutorialView::IsShown() const {
  const engine::GameObject* content = objectToHide.Get();
  return content != nullptr && content->ActiveSelf();
}

} // namespace Marivel::GUI::Tutorial
