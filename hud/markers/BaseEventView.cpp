/*
 * Passes each call on a marker to its graphic and location components and times the end of a
 * showing. Init looks both up, and later calls test the pointers, so a marker without one of them
 * still runs the other. Show hands the target to both; answers come back through OnInteract or
 * Finish and leave as a score on interact. Hide builds a tween sequence that ends in CompleteHide,
 * which raises hidden and then drops its subscribers. Show, Hide and Dispose cancel a sequence
 * that is still pending.
 */
#include "hud/markers/BaseEventView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "hud/markers/IGraphicComponent.h"
#include "hud/markers/ILocationComponent.h"
#include "platform/tween/Tweens.h"

namespace Marivel::GUI::QTEMarkers {

// The graphic component is initialised before the location component is looked up, so during its
// first Init LocationComponent() is still null.
void BaseEventView::Init() {
  graphicComponent = gameObject()->GetComponent<IGraphicComponent>();
  if (graphicComponent != nullptr) {
    graphicComponent->Init(*this);
  }
  locationComponent = gameObject()->GetComponent<ILocationComponent>();
  if (locationComponent != nullptr) {
    locationComponent->Init(*this);
  }
}

void BaseEventView::Show(const EventModelPtr& target) {
  // A fade-out still running from the previous showing must not hide this one.
  KillHideSequence();
  // Runs before the components work, because they are given Target() and not the parameter.
  BaseTargetViewer<EventModelPtr>::Show(target);
  if (locationComponent != nullptr) {
    locationComponent->Work(Target(), *this);
  }
  if (graphicComponent != nullptr) {
    graphicComponent->Work(Target(), *this);
  }
}

void BaseEventView::UpdateGraphics(int comboLevel) {
  if (graphicComponent != nullptr) {
    (void)graphicComponent->UpdateSprites(comboLevel);
  }
}

// Goes to the location component only: the graphic component is the caller, and its own Shown
// calls this method, so passing it back would recurse without end.
void BaseEventView::Shown() {
  if (locationComponent != nullptr) {
    locationComponent->Shown(Target(), *this);
  }
}

void BaseEventView::SecondPass() {
  if (locationComponent != nullptr) {
    locationComponent->SecondPass(Target(), *this);
  }
  if (graphicComponent != nullptr) {
    graphicComponent->SecondPass(Target(), *this);
  }
}

// The cast gives null for a null argument or a view of another type, and that null is passed on to
// the component's Link.
void BaseEventView::Link(IEventView* anotherView) {
  if (graphicComponent != nullptr) {
    graphicComponent->Link(dynamic_cast<BaseEventView*>(anotherView));
  }
}

void BaseEventView::Unlink() {
  if (graphicComponent != nullptr) {
    graphicComponent->Unlink();
  }
}

void BaseEventView::SetLocation(engine::Vector3 position) {
  if (locationComponent != nullptr) {
    locationComponent->SetLocation(position);
  }
}

// A ratio of 0.8 at this moment is raised as 0.8; with no graphic component the answer is -1, a
// miss.
void BaseEventView::Finish() { interact.Invoke(graphicComponent != nullptr ? graphicComponent->GetScore() : -1.0f); }

void BaseEventView::OnInteract(float score) {
  if (interact.HasSubscribers()) {
    interact.Invoke(score);
  }
}

void BaseEventView::Hide() {
  // A second Hide restarts the wait instead of leaving two sequences that each end the showing.
  KillHideSequence();
  hideSequence = platform::tween::Tweens::CreateSequence();
  if (graphicComponent != nullptr) {
    // The component returns null when it has nothing to fade, and the sequence then holds only the
    // wait.
    if (platform::tween::TweenPtr fade = graphicComponent->Hide()) {
      hideSequence->Append(fade);
    }
  }
  // With a fade of 0.5 s, CompleteHide runs 0.5 + 1.3 = 1.8 s after Hide; without a fade it runs
  // after 1.3 s.
  hideSequence->AppendInterval(HIDDEN_DELAY);
  hideSequence->SetTarget(this);
  // The callback holds a plain pointer to this view, so the sequence must not outlive it;
  // OnDestroy reaches KillHideSequence through Dispose.
  hideSequence->OnComplete([this] { CompleteHide(); });
}

void BaseEventView::CompleteHide() {
  // Dropped before the event is raised, so subscribers already see IsHiding() as false.
  hideSequence.reset();
  // The event type is read from the target, so hidden is raised before the base Hide forgets it.
  // With no target nothing is raised, but the clean-up below still runs.
  if (Target() != nullptr && hidden.HasSubscribers()) {
    hidden.Invoke(Target()->EventType(), this);
  }
  BaseTargetViewer<EventModelPtr>::Hide();
  hidden.Clear();
}

bool BaseEventView::IsHiding() const { return hideSequence != nullptr && hideSequence->IsActive(); }

// Cancels a pending hide without running CompleteHide, so subscribers of hidden stay registered
// for the next one.
void BaseEventView::KillHideSequence() {
  if (hideSequence != nullptr) {
    hideSequence->Kill();
    hideSequence.reset();
  }
}

void BaseEventView::ShowResultEffect(const EventResult& result) {
  if (graphicComponent != nullptr) {
    graphicComponent->ShowResultEffect(result);
  }
}

void BaseEventView::ShowAbilityEffect(const std::string& abilityName) {
  if (graphicComponent != nullptr) {
    graphicComponent->ShowAbilityEffect(abilityName);
  }
}

void BaseEventView::SimulateTap() {
  if (graphicComponent != nullptr) {
    graphicComponent->OnPointerDown(TapData(IconPosition(), IconPosition(), Icon()));
  }
}

void BaseEventView::SimulateRelease() {
  if (graphicComponent != nullptr) {
    graphicComponent->OnPointerUp(TapData(IconPosition(), IconPosition(), Icon()));
  }
}

void BaseEventView::SimulateDrag() {
  if (graphicComponent != nullptr) {
    graphicComponent->OnDrag(TapData(IconPosition(), IconPosition(), Icon()));
  }
}

void BaseEventView::SimulateTap(const TapData& eventData) {
  if (graphicComponent != nullptr) {
    graphicComponent->OnPointerDown(eventData);
  }
}

void BaseEventView::SimulateRelease(const TapData& eventData) {
  if (graphicComponent != nullptr) {
    graphicComponent->OnPointerUp(eventData);
  }
}

void BaseEventView::SimulateDrag(const TapData& eventData) {
  if (graphicComponent != nullptr) {
    graphicComponent->OnDrag(eventData);
  }
}

void BaseEventView::Dispose() {
  // Both events are emptied first, so a score raised while the components shut down reaches no
  // subscriber.
  interact.Clear();
  hidden.Clear();
  KillHideSequence();
  if (graphicComponent != nullptr) {
    graphicComponent->Dispose();
  }
  if (locationComponent != nullptr) {
    locationComponent->Dispose();
  }
}

void BaseEventView::OnDestroy() {
  BaseTargetViewer<EventModelPtr>::OnDestroy();
  Dispose();
}

bool BaseEventView::InteractedOnce() const { return graphicComponent != nullptr && graphicComponent->InteractedOnce(); }

bool BaseEventView::StoppedInteractingOnce() const {
  return graphicComponent != nullptr && graphicComponent->StoppedInteractingOnce();
}

engine::GameObject* BaseEventView::Icon() const {
  return graphicComponent != nullptr ? graphicComponent->Icon() : nullptr;
}

engine::GameObject* BaseEventView::SecondIcon() const {
  return graphicComponent != nullptr ? graphicComponent->SecondIcon() : nullptr;
}

engine::Vector3 BaseEventView::IconPosition() const {
  return graphicComponent != nullptr ? graphicComponent->IconPosition() : engine::Vector3{};
}

engine::Vector3 BaseEventView::SecondPosition() const {
  return graphicComponent != nullptr ? graphicComponent->SecondPosition() : engine::Vector3{};
}

// Gives 0 when the view's transform is not a RectTransform, since only that type has an anchored
// position.
float BaseEventView::BodyXPosition() const {
  const auto* rect = dynamic_cast<const engine::RectTransform*>(transform());
  return rect != nullptr ? rect->AnchoredPosition().x : 0.0f;
}

void BaseEventView::SetIsInteractable(bool value) {
  // Because an equal value returns here, the component's starting state has to be set elsewhere:
  // MarkerGraphicComponent::Init does it by reading IsInteractable().
  if (isInteractable == value) {
    return;
  }
  isInteractable = value;
  if (graphicComponent != nullptr) {
    graphicComponent->TurnInteractable(value);
  }
}

} // namespace Marivel::GUI::QTEMarkers
