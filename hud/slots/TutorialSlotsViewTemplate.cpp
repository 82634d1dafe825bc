#include "hud/slots/TutorialSlotsViewTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/popups/PopupLayout.h"
#include "hud/slots/QTESlot.h"
#include "hud/slots/SideParticlesHolder.h"
#include "hud/slots/SlotTemplates.h"
#include "hud/slots/TutorialLineQTESlotsView.h"
#include "hud/slots/TutorialReflectQTESlotsView.h"

#include <string>

namespace Marivel::GUI::QTEMarkers::QTESlots {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

constexpr int LINE_TARGET_SLOTS = 4;
// The window's picture shows the tutorial layer's whole screen, and the finger rests a finger's
// height below the slot it taps: the battle's rows sit too near the screen's foot for it, so the
// tutorial rows are placed higher. The Waterfall row rises with its starting slots; the Reflect
// target rises under starting slots left where the battle has them.
constexpr float LINE_RAISE = 200.0f;
constexpr float REFLECT_TARGET_Y = SlotTemplates::REFLECT_TARGET_Y + 80.0f;

// A copy of a design piece placed at `position` of `parent`, or none when the piece is unknown.
GameObject* Place(const char* piece, GameObject& parent, Vector2 position, float width = 0.0f) {
  GameObject* copy = engine::TemplateRegistry::Instantiate(piece, &parent);
  if (copy == nullptr) {
    return nullptr;
  }
  if (auto* rect = copy->GetComponent<RectTransform>()) {
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    if (width > 0.0f) {
      rect->SetSizeDelta({width, rect->SizeDelta().y});
    }
    rect->SetAnchoredPosition(position);
  }
  // The row lies over the battle's markers: it must never take their touches.
  for (engine::Image* image : copy->GetComponentsInChildren<engine::Image>(engine::IncludeInactive::Yes)) {
    image->SetRaycastTarget(false);
  }
  return copy;
}

void AddHighlights(GameObject* copy, std::vector<engine::Image*>& highlights) {
  if (auto* piece = copy != nullptr ? copy->GetComponent<Highlightable>() : nullptr) {
    for (const auto& image : piece->Highlights()) {
      highlights.push_back(image.Get());
    }
  }
}

TutorialLineQTESlotsView* BuildLine(GameObject& layer) {
  GameObject* line =
      PopupLayout::Rect(layer, "TutorialLineQTESlotsView", {0.0f, LINE_RAISE}, {0.0f, 0.0f})->gameObject();
  line->SetActive(false);
  TutorialQTESlotsView::Slots slots;
  GameObject* starts = PopupLayout::Rect(*line, "StartingSlots", {0.0f, 0.0f}, {0.0f, 0.0f})->gameObject();
  for (std::size_t i = 0; i < std::size(SlotTemplates::LINE_STARTS); ++i) {
    slots.startingSlots.push_back(
        PopupLayout::Rect(*starts, "StartingSlot" + std::to_string(i), SlotTemplates::LINE_STARTS[i], {0.0f, 0.0f}));
  }
  // Edge, slot, link, slot, wide link, slot, link, slot, mirrored edge, from left to right about the
  // row's middle; the links and edges first, so the slots are drawn over them.
  GameObject* row =
      PopupLayout::Rect(*line, "TargetRow", {SlotTemplates::ROW_X, SlotTemplates::ROW_Y}, {0.0f, 0.0f})->gameObject();
  const float slot = SlotTemplates::SLOT_SIZE.x;
  const float edge = SlotTemplates::EDGE_SIZE.x;
  std::vector<float> links;
  for (int i = 1; i < LINE_TARGET_SLOTS; ++i) {
    links.push_back(i == LINE_TARGET_SLOTS / 2 ? SlotTemplates::MIDDLE_LINK_WIDTH : SlotTemplates::LINK_SIZE.x);
  }
  float total = 2.0f * edge + slot * LINE_TARGET_SLOTS;
  for (const float link : links) {
    total += link;
  }
  std::vector<float> slotX;
  float x = -total * 0.5f;
  if (GameObject* left = Place(TutorialSlotsViewTemplate::LINE_EDGE, *row, {x + edge * 0.5f, 0.0f})) {
    AddHighlights(left, slots.highlights);
  }
  x += edge;
  for (int i = 0; i < LINE_TARGET_SLOTS; ++i) {
    slotX.push_back(x + slot * 0.5f);
    x += slot;
    if (i < static_cast<int>(links.size())) {
      AddHighlights(Place(TutorialSlotsViewTemplate::LINE_LINK, *row, {x + links[i] * 0.5f, 0.0f}, links[i]),
                    slots.highlights);
      x += links[i];
    }
  }
  if (GameObject* right = Place(TutorialSlotsViewTemplate::LINE_EDGE, *row, {x + edge * 0.5f, 0.0f})) {
    right->transform()->SetLocalScale({-1.0f, 1.0f, 1.0f});
    AddHighlights(right, slots.highlights);
  }
  for (int i = 0; i < LINE_TARGET_SLOTS; ++i) {
    const Vector2 at{slotX[static_cast<std::size_t>(i)], 0.0f};
    GameObject* copy = Place(TutorialSlotsViewTemplate::LINE_SLOT, *row, at);
    if (copy == nullptr) {
      // Without its art the slot still answers where it is and how tall.
      copy = PopupLayout::Rect(*row, "Slot", at, SlotTemplates::SLOT_SIZE)->gameObject();
    }
    copy->SetName("TargetSlot" + std::to_string(i));
    slots.targetSlots.push_back(copy->transform());
    if (auto* piece = copy->GetComponent<QTESlot>()) {
      AddHighlights(copy, slots.highlights);
      if (piece->PulsatingHighlight() != nullptr) {
        slots.pulsatingHighlights.push_back(piece->PulsatingHighlight());
      }
    }
  }
  auto* view = line->AddComponent<TutorialLineQTESlotsView>();
  view->SetHideOnAwake(false);
  view->SetSlots(slots);
  return view;
}

TutorialReflectQTESlotsView* BuildReflect(GameObject& layer) {
  GameObject* reflect =
      PopupLayout::Rect(layer, "TutorialReflectQTESlotsView", {0.0f, REFLECT_TARGET_Y}, {0.0f, 0.0f})->gameObject();
  reflect->SetActive(false);
  TutorialQTESlotsView::Slots slots;
  const float up = SlotTemplates::REFLECT_START_Y - REFLECT_TARGET_Y;
  for (std::size_t i = 0; i < std::size(SlotTemplates::REFLECT_STARTS_X); ++i) {
    slots.startingSlots.push_back(PopupLayout::Rect(*reflect, "StartingSlot" + std::to_string(i),
                                                    {SlotTemplates::REFLECT_STARTS_X[i], up}, {0.0f, 0.0f}));
  }
  std::vector<engine::Transform*> edges;
  for (const float side : {-1.0f, 1.0f}) {
    RectTransform* bar =
        PopupLayout::Rect(*reflect, side < 0.0f ? "LeftEdge" : "RightEdge",
                          {side * SlotTemplates::REFLECT_FIELD_HALF_WIDTH, up * 0.5f}, {24.0f, up + 220.0f});
    auto* image = bar->gameObject()->AddComponent<engine::Image>();
    image->SetSprite(SlotTemplates::REFLECT_FIELD_EDGE);
    image->SetRaycastTarget(false);
    image->SetColor(engine::Color::White().WithAlpha(0.5f));
    edges.push_back(bar);
  }
  GameObject* target = Place(TutorialSlotsViewTemplate::REFLECT_TARGET, *reflect, {0.0f, 0.0f});
  if (target == nullptr) {
    target = PopupLayout::Rect(*reflect, "TargetSlot", {0.0f, 0.0f},
                               {2.0f * SlotTemplates::REFLECT_FIELD_HALF_WIDTH, SlotTemplates::REFLECT_SLOT_HEIGHT})
                 ->gameObject();
  }
  slots.targetSlots.push_back(target->transform());
  AddHighlights(Place(TutorialSlotsViewTemplate::REFLECT_HIGHLIGHT, *reflect, {0.0f, 0.0f}), slots.highlights);
  std::vector<engine::ParticleSystem*> effects;
  if (GameObject* gfx = Place(TutorialSlotsViewTemplate::REFLECT_GFX, *reflect, {0.0f, 0.0f})) {
    if (auto* holder = gfx->GetComponent<SideParticlesHolder>()) {
      for (const auto& effect : holder->Effects()) {
        effects.push_back(effect.Get());
      }
    }
  }
  auto* view = reflect->AddComponent<TutorialReflectQTESlotsView>();
  view->SetHideOnAwake(false);
  view->SetSlots(slots);
  view->SetEdges(edges[0], edges[1]);
  view->SetEffects(effects);
  return view;
}

} // namespace

TutorialSlotsViewTemplate::Rows TutorialSlotsViewTemplate::BuildRows(GameObject& layer) {
  Rows rows;
  rows.line = BuildLine(layer);
  rows.reflect = BuildReflect(layer);
  return rows;
}

} // namespace Marivel::GUI::QTEMarkers::QTESlots
