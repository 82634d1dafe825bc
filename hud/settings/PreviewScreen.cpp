/*
 * Plays sample markers over a copied slot row by reading an animator's clock and placing the
 * samples itself. Awake fetches the controllers and subscribes to the choice broadcasts, and Start
 * puts the Waterfall loop in place. Each broadcast then sets up a sample again, replaces the row
 * and switches the controller. Update turns the clock into seconds of the loop, and Animate shows,
 * moves and hides samples by their tracks and fires the landing effects. The last clock value
 * links one frame to the next, so it has to be reset whenever the controller changes.
 */
#include "hud/settings/PreviewScreen.h"

#include "engine/random/Random.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "hud/battle/ISlotRowView.h"
#include "hud/feedback/EventFeedbackView.h"
#include "hud/markers/BaseEventView.h"
#include "hud/markers/IGraphicComponent.h"
#include "hud/markers/SlotMarkerGraphicComponent.h"
#include "hud/markers/bubble/BaseBubbleGraphicComponent.h"
#include "hud/settings/LiveSettingsAccess.h"
#include "hud/slots/SlotTemplates.h"

#include <algorithm>
#include <cmath>

namespace Marivel::GUI {
namespace {

using QTEMarkers::BaseEventView;
using Sample = PreviewAnimations::Sample;

// The looks of the combo levels a sample may wear.
constexpr int MIN_COMBO_LOOK = 1;
// Inclusive, which is why InitSample passes one more as the upper bound.
constexpr int MAX_COMBO_LOOK = 49;

// The sample's look, on the view's own object (a sample never goes through a pool's set-up).
QTEMarkers::IGraphicComponent* GraphicOf(BaseEventView* view) {
  return view != nullptr ? view->gameObject()->GetComponent<QTEMarkers::IGraphicComponent>() : nullptr;
}

// The two graphic families share no interface for their effect view, so both are tried. A null
// view, or a graphic of neither kind, gives null and no effect is shown.
EventFeedbackView* FeedbackOf(BaseEventView* view) {
  QTEMarkers::IGraphicComponent* graphic = GraphicOf(view);
  if (auto* slotMarker = dynamic_cast<QTEMarkers::SlotMarkerGraphicComponent*>(graphic)) {
    return slotMarker->GetEventFeedbackView();
  }
  if (auto* bubble = dynamic_cast<QTEMarkers::Bubble::BaseBubbleGraphicComponent*>(graphic)) {
    return bubble->GetEventFeedbackView();
  }
  return nullptr;
}

// A sample is never shown through its marker's own fade-in: the preview draws its pictures opaque
// (all but its touch areas and the ability badge, which the samples do not carry).
void Reveal(BaseEventView& sample) {
  for (engine::Graphic* graphic : sample.gameObject()->GetComponentsInChildren<engine::Graphic>()) {
    const std::string& name = graphic->gameObject()->GetName();
    if (name.find("Interactable") == std::string::npos && name.find("AbilityIcon") == std::string::npos) {
      graphic->SetColor(graphic->GetColor().WithAlpha(1.0f));
    }
  }
}

// Whether the loop's clock passed `at` between two frames, also across the loop's end.
bool Passed(float from, float to, float at) {
  if (from < 0.0f) {
    return false;
  }
  return from <= to ? (from < at && at <= to) : (at > from || at <= to);
}

} // namespace

void PreviewScreen::SetParts(const Parts& parts) {
  slotHolder = parts.slotHolder;
  tapLineGraphicComponent = parts.tapLineGraphicComponent;
  swipeLineGraphicComponent = parts.swipeLineGraphicComponent;
  holdLineGraphicComponent = parts.holdLineGraphicComponent;
  tapReflectGraphicComponent = parts.tapReflectGraphicComponent;
  tapBubbleGraphicComponent = parts.tapBubbleGraphicComponent;
}

void PreviewScreen::Awake() {
  waterfallAnimator = PreviewAnimations::Waterfall().controller;
  reflectAnimator = PreviewAnimations::Reflect().controller;
  bubbleAnimator = PreviewAnimations::Bubble().controller;
  animator = gameObject()->GetComponent<engine::Animator>();
  if (!animator) {
    animator = gameObject()->AddComponent<engine::Animator>();
  }
  // Kept in a member because OnDestroy must hand the same callback back to the dispatcher.
  listener = Common::EventsSystem::Callback<QTEType>([this](const QTEType& type) { OnModeChanged(type); });
  Common::EventsSystem::EventHolder<LiveSettingsEvents>::Dispatcher().AddListener(LiveSettingsEvents::ModeChanged,
                                                                                  listener);
}

void PreviewScreen::Start() {
  // Comes first because it sets the shown family, which picks the row built at the end of this
  // method. It also gives the animator a controller, without which OnModeChanged ignores
  // broadcasts.
  Use(waterfallAnimator);
  for (BaseEventView* sample :
       {tapLineGraphicComponent.Get(), swipeLineGraphicComponent.Get(), holdLineGraphicComponent.Get(),
        tapReflectGraphicComponent.Get(), tapBubbleGraphicComponent.Get()}) {
    InitSample(sample);
  }
  // The row the first animation plays over; the reports of opening replace it.
  ReplaceSlotRow(shown);
}

void PreviewScreen::OnDestroy() {
  Common::EventsSystem::EventHolder<LiveSettingsEvents>::Dispatcher().RemoveListener(LiveSettingsEvents::ModeChanged,
                                                                                     listener);
}

// Counts the children of the holder, not the stored copy; without a holder it is 0.
int PreviewScreen::SlotRowCopies() const {
  const engine::GameObject* holder = slotHolder.Get();
  return holder != nullptr ? holder->ChildCount() : 0;
}

BaseEventView* PreviewScreen::SampleOf(Sample sample) const {
  switch (sample) {
  case Sample::TapLine: return tapLineGraphicComponent.Get();
  case Sample::SwipeLine: return swipeLineGraphicComponent.Get();
  case Sample::HoldLine: return holdLineGraphicComponent.Get();
  case Sample::TapReflect: return tapReflectGraphicComponent.Get();
  case Sample::TapBubble: return tapBubbleGraphicComponent.Get();
  }
  return nullptr;
}

// Makes the controller current and takes the shown family from its animation. An unknown
// controller leaves the family as it was.
void PreviewScreen::Use(const std::shared_ptr<engine::AnimatorController>& controller) {
  if (const PreviewAnimations::Animation* animation = PreviewAnimations::Of(controller)) {
    shown = animation->family;
  }
  if (engine::Animator* player = animator.Get()) {
    player->SetRuntimeAnimatorController(controller);
  }
  // Forgets the old loop's clock. If it stood at 0.5 and the new loop began at 0.0, the step would
  // look like a wrap and a hit at 1.0 would fire at once.
  lastTime = -1.0f;
}

void PreviewScreen::InitSample(BaseEventView* sample) {
  QTEMarkers::IGraphicComponent* graphic = GraphicOf(sample);
  if (graphic == nullptr) {
    return;
  }
  // A sample is only looked at: it never takes a touch.
  sample->SetIsInteractable(false);
  graphic->Init(*sample);
  // Left hidden so that Animate switches it on at its time, which is also when its pictures are
  // made opaque.
  sample->gameObject()->SetActive(false);
  graphic->UpdateSprites(engine::Random::Range(MIN_COMBO_LOOK, MAX_COMBO_LOOK + 1));
}

void PreviewScreen::ReplaceSlotRow(QTEType type) {
  if (engine::GameObject* copy = qteSlotsView.Get()) {
    // Destroyed at once, so the holder never has the old and the new row together.
    engine::Object::DestroyImmediate(copy);
  }
  qteSlotsView = nullptr;
  // A plain pointer into the copy just destroyed, so it must be cleared with it. For Bubble it
  // stays null, and the positions fall back to the holder.
  qteSlotsRow = nullptr;
  engine::GameObject* holder = slotHolder.Get();
  if (holder == nullptr || (type != QTEType::Waterfall && type != QTEType::Reflect)) {
    return;
  }
  // A screen-sized copy built from the chosen design, of which only the family's row shows.
  engine::GameObject* copy = engine::GameObject::Create("SlotRowCopy", holder);
  copy->AddComponent<engine::RectTransform>()->SetSizeDelta({1920.0f, 1080.0f});
  const auto rows = QTEMarkers::QTESlots::SlotTemplates::BuildRows(*copy);
  ISlotRowView* keep = type == QTEType::Waterfall ? rows.line : rows.reflect;
  ISlotRowView* drop = type == QTEType::Waterfall ? rows.reflect : rows.line;
  if (drop != nullptr) {
    drop->Hide();
  }
  if (keep != nullptr) {
    keep->Show();
  }
  qteSlotsView = copy;
  qteSlotsRow = keep;
}

// Does nothing until Start has given the animator a controller. The order matters: the sample
// takes its new look and the row is rebuilt before the loop that uses them is put in place.
void PreviewScreen::OnModeChanged(QTEType type) {
  engine::Animator* player = animator.Get();
  if (player == nullptr || player->RuntimeAnimatorController() == nullptr) {
    return;
  }
  switch (type) {
  case QTEType::Bubble:
    InitSample(tapBubbleGraphicComponent.Get());
    ReplaceSlotRow(type);
    Use(bubbleAnimator);
    break;
  case QTEType::Reflect:
    InitSample(tapReflectGraphicComponent.Get());
    ReplaceSlotRow(type);
    Use(reflectAnimator);
    break;
  case QTEType::Waterfall:
    InitSample(tapLineGraphicComponent.Get());
    ReplaceSlotRow(type);
    Use(waterfallAnimator);
    break;
  default: break;
  }
  // The other family's samples leave with its animation.
  for (const Sample sample :
       {Sample::TapLine, Sample::SwipeLine, Sample::HoldLine, Sample::TapReflect, Sample::TapBubble}) {
    if (BaseEventView* view = SampleOf(sample)) {
      // Samples of the current family are hidden too, so the next frame that shows one counts as a
      // fresh appearance and reveals it again.
      view->gameObject()->SetActive(false);
    }
  }
  player->Rebind();
}

void PreviewScreen::ShowEffectOf(Sample sample) {
  if (EventFeedbackView* feedback = FeedbackOf(SampleOf(sample))) {
    // Moved first, so the effect plays where the sample is now and not where it last landed.
    feedback->transform()->SetPosition(SampleOf(sample)->transform()->Position());
    feedback->ShowEffect(false);
  }
}

void PreviewScreen::WaterfallTapEffect(MarkerType type) {
  switch (type) {
  case MarkerType::Tap: ShowEffectOf(Sample::TapLine); break;
  case MarkerType::Hold: ShowEffectOf(Sample::HoldLine); break;
  case MarkerType::Swipe: ShowEffectOf(Sample::SwipeLine); break;
  // No sample exists for this kind, so there is nothing to play.
  case MarkerType::Double: break;
  }
}

void PreviewScreen::ReflectTapEffect(MarkerType type) {
  if (type == MarkerType::Tap) {
    ShowEffectOf(Sample::TapReflect);
  }
}

void PreviewScreen::BubbleTapEffect(MarkerType type) {
  if (type == MarkerType::Tap) {
    ShowEffectOf(Sample::TapBubble);
  }
}

// Without a row the start equals the target, so a Bubble sample stays in place while it fades in.
engine::Vector3 PreviewScreen::StartOf(const PreviewAnimations::Track& track) const {
  if (qteSlotsRow != nullptr) {
    return qteSlotsRow->GetStartingSlotPosition(track.slot);
  }
  return TargetOf(track);
}

engine::Vector3 PreviewScreen::TargetOf(const PreviewAnimations::Track& track) const {
  if (qteSlotsRow != nullptr) {
    if (shown == QTEType::Reflect) {
      // The one Reflect slot spans the field: the sample lands on it below where it started.
      engine::Vector3 target = qteSlotsRow->GetTargetSlotPosition(0);
      // The Reflect track names slot 1, so x comes from starting slot 1 and the rest from target
      // slot 0.
      target.x = qteSlotsRow->GetStartingSlotPosition(track.slot).x;
      return target;
    }
    return qteSlotsRow->GetTargetSlotPosition(track.slot);
  }
  // With no row the sample sits at the holder, or at this object if there is no holder.
  const engine::GameObject* holder = slotHolder.Get();
  return holder != nullptr ? holder->transform()->Position() : gameObject()->transform()->Position();
}

void PreviewScreen::Animate(const PreviewAnimations::Animation& animation, float time) {
  for (const PreviewAnimations::Track& track : animation.tracks) {
    BaseEventView* sample = SampleOf(track.sample);
    if (sample == nullptr) {
      continue;
    }
    // The end is excluded: a sample gone at 1.1 is already hidden at exactly 1.1.
    const bool visible = time >= track.appear && time < track.gone;
    if (sample->gameObject()->ActiveSelf() != visible) {
      sample->gameObject()->SetActive(visible);
      if (visible) {
        Reveal(*sample);
      }
    }
    if (visible) {
      // The hold sample at 1.0 s gives (1.0 - 0.6) / (1.4 - 0.6) = 0.5, halfway to its slot. A
      // track whose hit is not after its appearance counts as arrived, which also avoids dividing
      // by zero.
      const float travel = track.hit > track.appear ? (time - track.appear) / (track.hit - track.appear) : 1.0f;
      // Keeps the sample resting on its slot between hit and gone, when travel exceeds 1.
      const float along = std::clamp(travel, 0.0f, 1.0f);
      const engine::Vector3 from = StartOf(track);
      const engine::Vector3 to = TargetOf(track);
      sample->transform()->SetPosition(from + (to - from) * along);
      if (auto* group = sample->gameObject()->GetComponent<engine::CanvasGroup>()) {
        // Fades in over the first quarter of the way: travel 0.125 gives alpha 0.5, and from 0.25
        // on it is opaque.
        group->SetAlpha(std::min(1.0f, travel * 4.0f));
      }
    }
    // Tested whether or not the sample is visible, so a long frame from 0.7 to 1.2 still counts
    // the tap's landing at 0.8.
    if (Passed(lastTime, time, track.hit)) {
      switch (animation.family) {
      case QTEType::Waterfall: WaterfallTapEffect(track.type); break;
      case QTEType::Reflect: ReflectTapEffect(track.type); break;
      default: BubbleTapEffect(track.type); break;
      }
    }
  }
}

void PreviewScreen::Update() {
  engine::Animator* player = animator.Get();
  const PreviewAnimations::Animation* animation =
      player != nullptr ? PreviewAnimations::Of(player->RuntimeAnimatorController()) : nullptr;
  // Written as a negated comparison so that a length that is not a number is refused along with
  // zero and negative ones.
  if (animation == nullptr || !(animation->length > 0.0f)) {
    return;
  }
  const engine::AnimatorStateInfo info = player->GetCurrentAnimatorStateInfo();
  // Normalised time counts whole loops, so only its fraction is used: 2.25 in the 3 s loop gives
  // 0.75 s.
  const float time = (info.normalizedTime - std::floor(info.normalizedTime)) * animation->length;
  Animate(*animation, time);
  // Stored only after Animate, which compares every track against the previous frame's time.
  lastTime = time;
}

} // namespace Marivel::GUI
