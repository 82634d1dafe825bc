#pragma once

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundation/ui/BaseViewer.h"
#include "hud/battle/ISlotRowView.h"
#include "hud/slots/SlotRowParts.h"
#include "platform/tween/Tween.h"

#include <vector>

namespace Marivel {
class LiveSettings;
}

namespace Marivel::GUI::QTEMarkers::QTESlots {

// A slot row: the places Waterfall and Reflect markers start from and travel to. It builds its
// target slots once, when it wakes, from the slot design chosen at that moment; the starting slots
// are set on the template. Indices come from level files: anything outside the row (negative or
// past the end) answers the zero vector or none.
class QTESlotsView : public Common::GUI::BaseViewer, public GUI::ISlotRowView {
public:
  static constexpr float DEFAULT_SLOT_HEIGHT = SlotRowParts::DEFAULT_SLOT_HEIGHT;

  void SetStartingSlots(std::vector<engine::Transform*> slots);

  void Show() override { BaseViewer::Show(); }
  void Hide() override { BaseViewer::Hide(); }

  virtual engine::Vector3 GetStartingSlotPosition(int index) override;
  virtual engine::Vector3 GetTargetSlotPosition(int index) override;
  engine::Transform* GetTargetSlot(int index) override;
  virtual engine::Transform* GetStartSlot(int index);
  float GetSlotHeight() const override;
  void SetColor(engine::Color color) override;
  void StartPulsating(float rate) override;
  virtual void StopPulsating();
  float GetEdgePosition(int) const override { return 0.0f; }

  int TargetSlotCount() const { return static_cast<int>(targetSlots.size()); }
  const std::vector<engine::Ref<engine::Image>>& Highlights() const { return highlights; }
  const std::vector<engine::Ref<engine::CanvasGroup>>& PulsatingCanvasGroups() const {
    return pulsatingHighlightsCanvasGroups;
  }

protected:
  void Awake() override;
  void OnDestroy() override;
  virtual void InitTargetSlots() {}

  static engine::Transform* At(const std::vector<engine::Ref<engine::Transform>>& slots, int index);

  std::vector<engine::Ref<engine::Transform>> startingSlots;
  std::vector<engine::Ref<engine::Transform>> targetSlots;
  std::vector<engine::Ref<engine::Image>> highlights;
  std::vector<engine::Ref<engine::Image>> pulsatingHighlights;
  std::vector<engine::Ref<engine::CanvasGroup>> pulsatingHighlightsCanvasGroups;
  const LiveSettings* liveSettings = nullptr;

private:
  std::vector<platform::tween::TweenPtr> pulses;
};

} // namespace Marivel::GUI::QTEMarkers::QTESlots
