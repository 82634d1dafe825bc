/*
 * Builds the Reflect row from the chosen design: a target slot, a highlight piece and side
 * effects, each placed under the view. The slot and images go into the base class lists, while the
 * effects are kept here, so colouring has to reach both.
 */
#include "hud/slots/ReflectQTESlotsView.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "foundation/application/LiveSettings.h"
#include "hud/slots/Highlightable.h"
#include "hud/slots/SideParticlesHolder.h"
#include "hud/slots/SlotRowParts.h"

namespace Marivel::GUI::QTEMarkers::QTESlots {

void ReflectQTESlotsView::SetEdges(engine::Transform* left, engine::Transform* right) {
  // The order matters: index 0 is the left edge and index 1 the right one when a direction is
  // looked up.
  edges = {engine::Ref<engine::Transform>(left), engine::Ref<engine::Transform>(right)};
}

float ReflectQTESlotsView::GetEdgePosition(int direction) const { return SlotRowParts::EdgeX(edges, direction); }

void ReflectQTESlotsView::SetColor(engine::Color color) {
  SlotRowParts::ColourEffects(effects, color);
  // The base class colours the highlight images; it knows nothing of the effects.
  QTESlotsView::SetColor(color);
}

void ReflectQTESlotsView::InitTargetSlots() {
  const auto* design = liveSettings != nullptr ? liveSettings->ReflectSlot() : nullptr;
  if (design == nullptr) {
    engine::Debug::LogWarning("Reflect slot row: no slot design is chosen; the row has no target slot");
    return;
  }
  if (engine::GameObject* slot = engine::TemplateRegistry::Instantiate(design->targetSlot, gameObject())) {
    targetSlots.emplace_back(slot->transform());
  }
  if (engine::GameObject* copy = engine::TemplateRegistry::Instantiate(design->highlightable, gameObject())) {
    if (auto* piece = copy->GetComponent<Highlightable>()) {
      for (const auto& image : piece->Highlights()) {
        highlights.push_back(image);
      }
    }
  }
  // The base class empties only its own lists before this call, so effects left from an earlier
  // build are dropped here.
  effects.clear();
  if (engine::GameObject* copy = engine::TemplateRegistry::Instantiate(design->gfx, gameObject())) {
    if (auto* holder = copy->GetComponent<SideParticlesHolder>()) {
      effects = holder->Effects();
    }
  }
}

} // namespace Marivel::GUI::QTEMarkers::QTESlots
