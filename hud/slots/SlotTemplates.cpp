/*
 * Registers a builder for each named piece in the slot design table and assembles the two battle
 * slot rows. Register walks the table and ties each template name to a function that fills an
 * empty root object when that piece is instantiated; the name serves as the sprite key too.
 * BuildRows makes only the fixed skeleton: holders, starting slots, field edges and the view
 * component with its settings. The two meet through the template registry, so Register has to run
 * before a piece can be instantiated by name.
 */
#include "hud/slots/SlotTemplates.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/tables/SlotsDesignRecord.h"
#include "foundation/tables/TDB.h"
#include "hud/slots/LineQTESlotsView.h"
#include "hud/slots/QTESlot.h"
#include "hud/slots/ReflectQTESlotsView.h"
#include "hud/slots/SideParticlesHolder.h"

#include <string>

namespace Marivel::GUI::QTEMarkers::QTESlots {

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

constexpr Vector2 SLOT = SlotTemplates::SLOT_SIZE;
constexpr Vector2 LINK = SlotTemplates::LINK_SIZE;
constexpr Vector2 EDGE = SlotTemplates::EDGE_SIZE;
constexpr float MIDDLE_LINK = SlotTemplates::MIDDLE_LINK_WIDTH;
constexpr float REFLECT_SLOT_HEIGHT = SlotTemplates::REFLECT_SLOT_HEIGHT;
const auto& LINE_STARTS = SlotTemplates::LINE_STARTS;
const auto& REFLECT_STARTS_X = SlotTemplates::REFLECT_STARTS_X;

// Both anchors sit at the parent's middle, so `position` is an offset from there and the size does
// not follow the parent. This is why holders of size zero work as plain origins for their
// children.
RectTransform* Rect(GameObject& parent, const std::string& name, Vector2 size, Vector2 position = {}) {
  auto* rect = GameObject::Create(name, &parent)->AddComponent<RectTransform>();
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return rect;
}

engine::Image* Picture(GameObject& parent, const std::string& name, Vector2 size, const std::string& sprite) {
  auto* image = Rect(parent, name, size)->gameObject()->AddComponent<engine::Image>();
  image->SetSprite(sprite);
  image->SetRaycastTarget(false);
  return image;
}

// The design's style folder ("Slots/Waterfall/Neon/Slot" -> "Slots/Waterfall/Neon/").
std::string Folder(const std::string& key) { return key.substr(0, key.rfind('/') + 1); }

void BuildLineSlot(GameObject& root, const std::string& key) {
  root.AddComponent<RectTransform>()->SetSizeDelta(SLOT);
  auto* slot = root.AddComponent<QTESlot>();
  slot->AddHighlight(Picture(root, "Frame", SLOT, key));
  // The pulse picture comes from the same folder as the frame; a key without a slash gives just
  // "Pulse". At 1.3 times the slot it measures 169 by 169, so it shows around the 130 wide frame.
  engine::Image* pulse = Picture(root, "Pulse", SLOT * 1.3f, Folder(key) + "Pulse");
  // The group has to sit on the image's own object, where SlotRowParts::CanvasGroupsOf looks for
  // it. Its alpha of 0.25 leaves room for a pulse that fades up to 1.
  pulse->gameObject()->AddComponent<engine::CanvasGroup>()->SetAlpha(0.25f);
  slot->SetPulsatingHighlight(pulse);
}

void BuildPiece(GameObject& root, const std::string& key, Vector2 size) {
  root.AddComponent<RectTransform>()->SetSizeDelta(size);
  auto* image = root.AddComponent<engine::Image>();
  image->SetSprite(key);
  image->SetRaycastTarget(false);
  // Slicing keeps the sprite's borders undistorted when a piece is given another width, such as a
  // middle link of 160 instead of 110.
  image->SetType(engine::ImageType::Sliced);
  root.AddComponent<Highlightable>()->AddHighlight(image);
}

void BuildReflectTarget(GameObject& root, const std::string& key) {
  // The slot's rectangle spans the field; its height is the distance unit of the markers.
  root.AddComponent<RectTransform>()->SetSizeDelta(
      {2.0f * SlotTemplates::REFLECT_FIELD_HALF_WIDTH, REFLECT_SLOT_HEIGHT});
  // A square of 110 * 1.2 = 132, centred in the 1120 by 110 rectangle, so the ring stands out 11
  // above and below it without changing the measured slot height.
  Picture(root, "Ring", {REFLECT_SLOT_HEIGHT * 1.2f, REFLECT_SLOT_HEIGHT * 1.2f}, key);
}

void BuildReflectHighlight(GameObject& root, const std::string& key) {
  root.AddComponent<RectTransform>()->SetSizeDelta(
      {2.0f * SlotTemplates::REFLECT_FIELD_HALF_WIDTH, REFLECT_SLOT_HEIGHT});
  auto* image = root.AddComponent<engine::Image>();
  image->SetSprite(key);
  image->SetRaycastTarget(false);
  // This tint lasts until the highlight is recoloured: SlotRowParts::Colour replaces the whole
  // colour, alpha included.
  image->SetColor(engine::Color::White().WithAlpha(0.6f));
  root.AddComponent<Highlightable>()->AddHighlight(image);
}

void BuildReflectGfx(GameObject& root, const std::string& key) {
  root.AddComponent<RectTransform>()->SetSizeDelta({0.0f, 0.0f});
  auto* holder = root.AddComponent<SideParticlesHolder>();
  for (const float side : {-1.0f, 1.0f}) {
    engine::Image* spark = Picture(root, side < 0.0f ? "Left" : "Right", {140.0f, 140.0f}, key);
    spark->GetRectTransform()->SetAnchoredPosition({side * SlotTemplates::REFLECT_FIELD_HALF_WIDTH, 0.0f});
    auto* particles = spark->gameObject()->AddComponent<engine::ParticleSystem>();
    particles->Main().loop = true;
    particles->Main().duration = 1.0f;
    // SlotRowParts::ColourEffects changes red, green and blue only, so this alpha of 0.8 survives
    // recolouring.
    particles->Main().startColor = engine::Color(1.0f, 1.0f, 1.0f, 0.8f);
    holder->AddEffect(particles);
  }
}

template <typename Build>
void RegisterPiece(const std::string& key, Build build) {
  if (!key.empty()) {
    // The key and the builder are captured by value because the function is kept in the registry
    // and runs after this call has returned. An empty name in the design is passed over above.
    engine::TemplateRegistry::Register(key, [key, build](GameObject& root) { build(root, key); });
  }
}

} // namespace

void SlotTemplates::Register() {
  auto table =
      Quorin::TableDatabase::Core::TDB::RuntimeInstance().GetTable<Data::TableDatabase::Records::SlotsDesignRecord>();
  if (table == nullptr) {
    return;
  }
  for (const auto& row : table->Records()) {
    if (row == nullptr) {
      continue;
    }
    for (const auto& design : row->WaterfallDesign()) {
      RegisterPiece(design.SlotTemplate, BuildLineSlot);
      RegisterPiece(design.LinkTemplate, [](GameObject& root, const std::string& key) { BuildPiece(root, key, LINK); });
      RegisterPiece(design.EdgeTemplate, [](GameObject& root, const std::string& key) { BuildPiece(root, key, EDGE); });
    }
    for (const auto& design : row->ReflectDesign()) {
      RegisterPiece(design.TargetSlot(), BuildReflectTarget);
      RegisterPiece(design.Highlightable(), BuildReflectHighlight);
      RegisterPiece(design.GFX(), BuildReflectGfx);
    }
  }
}

SlotTemplates::Rows SlotTemplates::BuildRows(GameObject& canvas) {
  Rows rows;

  GameObject* line = Rect(canvas, "LineQTESlotsView", {0.0f, 0.0f})->gameObject();
  // Switched off before the view component is added, so the layout and starting slots are in place
  // by the time the row is first shown.
  line->SetActive(false);
  RectTransform* starts = Rect(*line, "StartingSlots", {0.0f, 0.0f});
  std::vector<engine::Transform*> lineStarts;
  for (std::size_t i = 0; i < std::size(LINE_STARTS); ++i) {
    // Creation order is the slot index: the marker for index 0 starts at LINE_STARTS[0].
    lineStarts.push_back(Rect(*starts->gameObject(), "StartingSlot" + std::to_string(i), {0.0f, 0.0f}, LINE_STARTS[i]));
  }
  // The links first, so the slots are drawn over them.
  LineQTESlotsView::Layout layout;
  layout.startingSlotsHolder = starts;
  layout.targetLinksHolder = Rect(*line, "TargetLinks", {0.0f, 0.0f}, {ROW_X, ROW_Y});
  layout.targetSlotsHolder = Rect(*line, "TargetSlots", {0.0f, 0.0f}, {ROW_X, ROW_Y});
  layout.startingSlotCount = static_cast<int>(lineStarts.size());
  layout.targetSlotCount = 4;
  layout.middleLinkWidth = MIDDLE_LINK;
  auto* lineView = line->AddComponent<LineQTESlotsView>();
  lineView->SetHideOnAwake(false);
  lineView->SetLayout(layout);
  lineView->SetStartingSlots(lineStarts);
  rows.line = lineView;

  GameObject* reflect = Rect(canvas, "ReflectQTESlotsView", {0.0f, 0.0f}, {0.0f, REFLECT_TARGET_Y})->gameObject();
  reflect->SetActive(false);
  // The starting slots are children of a row that itself sits at REFLECT_TARGET_Y, so their height
  // is relative: 380 - (-380) = 760 puts them at 380 on the canvas.
  const float up = REFLECT_START_Y - REFLECT_TARGET_Y;
  std::vector<engine::Transform*> reflectStarts;
  for (std::size_t i = 0; i < std::size(REFLECT_STARTS_X); ++i) {
    reflectStarts.push_back(
        Rect(*reflect, "StartingSlot" + std::to_string(i), {0.0f, 0.0f}, {REFLECT_STARTS_X[i], up}));
  }
  auto edge = [&](const char* name, float side) {
    // With `up` at 760 the bar is 980 tall and centred at 380, so it runs from 110 below the
    // target line to 110 above the starting slots.
    engine::Image* bar = Picture(*reflect, name, {24.0f, up + 220.0f}, REFLECT_FIELD_EDGE);
    bar->GetRectTransform()->SetAnchoredPosition({side * REFLECT_FIELD_HALF_WIDTH, up * 0.5f});
    bar->SetColor(engine::Color::White().WithAlpha(0.5f));
    return bar->transform();
  };
  engine::Transform* left = edge("LeftEdge", -1.0f);
  engine::Transform* right = edge("RightEdge", 1.0f);
  auto* reflectView = reflect->AddComponent<ReflectQTESlotsView>();
  reflectView->SetHideOnAwake(false);
  reflectView->SetStartingSlots(reflectStarts);
  reflectView->SetEdges(left, right);
  rows.reflect = reflectView;
  return rows;
}

} // namespace Marivel::GUI::QTEMarkers::QTESlots
