#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "foundation/events/Callback.h"
#include "foundation/tables/QTEType.h"
#include "hud/settings/MarkerType.h"
#include "hud/settings/PreviewAnimations.h"

namespace Marivel::GUI {

class ISlotRowView;

namespace QTEMarkers {
class BaseEventView;
}

// The appearance dialog's preview: sample markers of the family chosen last, in its chosen sprite
// set, acted out by that family's looping animation over a copy of its slot row in the chosen
// design, each showing its chosen tap effect when it lands. A new choice re-initialises the
// family's samples (their effect copies are replaced, never added to) and replaces the row copy
// (the old one is destroyed first).
class PreviewScreen final : public engine::Component {
public:
  struct Parts {
    engine::GameObject* slotHolder = nullptr;
    QTEMarkers::BaseEventView* tapLineGraphicComponent = nullptr;
    QTEMarkers::BaseEventView* swipeLineGraphicComponent = nullptr;
    QTEMarkers::BaseEventView* holdLineGraphicComponent = nullptr;
    QTEMarkers::BaseEventView* tapReflectGraphicComponent = nullptr;
    QTEMarkers::BaseEventView* tapBubbleGraphicComponent = nullptr;
  };
  void SetParts(const Parts& parts);

  void OnModeChanged(QTEType type);
  // Called by the preview animations when a sample lands.
  void WaterfallTapEffect(MarkerType type);
  void ReflectTapEffect(MarkerType type);
  void BubbleTapEffect(MarkerType type);

  QTEType ShownFamily() const { return shown; }
  engine::GameObject* SlotRowCopy() const { return qteSlotsView.Get(); }
  int SlotRowCopies() const;
  QTEMarkers::BaseEventView* SampleOf(PreviewAnimations::Sample sample) const;

protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

private:
  void Use(const std::shared_ptr<engine::AnimatorController>& controller);
  void InitSample(QTEMarkers::BaseEventView* sample);
  void ReplaceSlotRow(QTEType type);
  void ShowEffectOf(PreviewAnimations::Sample sample);
  void Animate(const PreviewAnimations::Animation& animation, float time);
  engine::Vector3 StartOf(const PreviewAnimations::Track& track) const;
  engine::Vector3 TargetOf(const PreviewAnimations::Track& track) const;

  engine::Ref<engine::GameObject> slotHolder;
  engine::Ref<QTEMarkers::BaseEventView> tapLineGraphicComponent;
  engine::Ref<QTEMarkers::BaseEventView> swipeLineGraphicComponent;
  engine::Ref<QTEMarkers::BaseEventView> holdLineGraphicComponent;
  engine::Ref<QTEMarkers::BaseEventView> tapReflectGraphicComponent;
  engine::Ref<QTEMarkers::BaseEventView> tapBubbleGraphicComponent;
  // The three looping animations, and the animator that plays the one in use.
  std::shared_ptr<engine::AnimatorController> waterfallAnimator;
  std::shared_ptr<engine::AnimatorController> reflectAnimator;
  std::shared_ptr<engine::AnimatorController> bubbleAnimator;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::GameObject> qteSlotsView;
  ISlotRowView* qteSlotsRow = nullptr;
  QTEType shown = QTEType::Waterfall;
  float lastTime = -1.0f;
  Common::EventsSystem::Callback<QTEType> listener;
};

} // namespace Marivel::GUI
