#pragma once

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundation/ui/BaseViewer.h"
#include "hud/battle/ISlotRowView.h"
#include "platform/tween/Tween.h"

#include <vector>

namespace Marivel::GUI::QTEMarkers::QTESlots {

// A slot row whose slots are placed by hand in the scene: the same queries as the rows built from
// the player's slot design, over the starting slots, target slots and highlights its template
// sets. The event tutorial's demonstration travels to such a row, so it looks the same whatever
// design the player picked. Indices outside the row answer the zero vector or none.
class TutorialQTESlotsView : public Common::GUI::BaseViewer, public GUI::ISlotRowView {
public:
  struct Slots {
    std::vector<engine::Transform*> startingSlots;
    std::vector<engine::Transform*> targetSlots;
    std::vector<engine::Image*> highlights;
    std::vector<engine::Image*> pulsatingHighlights;
  };
  void SetSlots(const Slots& slots);

  void Show() override { BaseViewer::Show(); }
  void Hide() override { BaseViewer::Hide(); }

  engine::Vector3 GetStartingSlotPosition(int index) override;
  engine::Vector3 GetTargetSlotPosition(int index) override;
  engine::Transform* GetTargetSlot(int index) override;
  virtual engine::Transform* GetStartSlot(int index);
  float GetSlotHeight() const override;
  void SetColor(engine::Color color) override;
  void StartPulsating(float rate) override;
  virtual void StopPulsating();
  float GetEdgePosition(int) const override { return 0.0f; }

  int TargetSlotCount() const { return static_cast<int>(targetSlots.size()); }
  const std::vector<engine::Ref<engine::CanvasGroup>>& PulsatingCanvasGroups() const {
    return pulsatingHighlightsCanvasGroups;
  }

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  std::vector<engine::Ref<engine::Transform>> startingSlots;
  std::vector<engine::Ref<engine::Transform>> targetSlots;
  std::vector<engine::Ref<engine::Image>> highlights;
  std::vector<engine::Ref<engine::Image>> pulsatingHighlights;
  std::vector<engine::Ref<engine::CanvasGroup>> pulsatingHighlightsCanvasGroups;
  std::vector<platform::tween::TweenPtr> pulses;
};

} // namespace Marivel::GUI::QTEMarkers::QTESlots
