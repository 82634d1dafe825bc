/*
 * Builds the Waterfall row by filling two holders with the same sequence of widths, one with real
 * slots and one with real links and edges. InitTargetSlots takes the templates from the chosen
 * design, makes an empty spacer for each kind of piece, and runs FillHolder once per holder with
 * spacers in the places the other holder fills. Spacers travel through the same string parameters
 * as templates, told apart by a prefix that Copy recognises. The spawned pieces add their
 * transforms and images to the base class lists. SetLayout has to run before the row wakes, since
 * the holders are filled then.
 */
#include "hud/slots/LineQTESlotsView.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "foundation/application/LiveSettings.h"
#include "hud/slots/QTESlot.h"

namespace Marivel::GUI::QTEMarkers::QTESlots {

namespace {
constexpr const char* SPACER_PREFIX = "EmptySpaceHolder:";
}

void LineQTESlotsView::SetLayout(const Layout& layout) {
  startingSlotsHolder = layout.startingSlotsHolder;
  targetSlotsHolder = layout.targetSlotsHolder;
  targetLinksHolder = layout.targetLinksHolder;
  startingSlotCount = layout.startingSlotCount;
  targetSlotCount = layout.targetSlotCount;
  middleLinkWidth = layout.middleLinkWidth;
}

void LineQTESlotsView::InitTargetSlots() {
  const auto* design = liveSettings != nullptr ? liveSettings->WaterfallSlot() : nullptr;
  if (design == nullptr) {
    engine::Debug::LogWarning("Waterfall slot row: no slot design is chosen; the row has no target slots");
    return;
  }
  slotTemplate = design->SlotTemplate;
  linkTemplate = design->LinkTemplate;
  edgeTemplate = design->EdgeTemplate;
  // The spacers must exist before either FillHolder call, because each call uses at least one of
  // them.
  const std::string linkSpacer = MakeSpacer(linkTemplate);
  const std::string edgeSpacer = MakeSpacer(edgeTemplate);
  const std::string slotSpacer = MakeSpacer(slotTemplate);
  FillHolder(slotTemplate, linkSpacer, edgeSpacer, targetSlotsHolder.Get(), targetSlotCount, &targetSlots);
  // No slot list is passed here: the slots of this pass are spacers, and listing them would double
  // the target slots.
  FillHolder(slotSpacer, linkTemplate, edgeTemplate, targetLinksHolder.Get(), targetSlotCount, nullptr);
}

std::string LineQTESlotsView::MakeSpacer(const std::string& piece) {
  engine::Vector2 size{};
  // The size can only be read from a live copy, so one is made, measured and destroyed at once. If
  // the template gives no object or no rect, the size stays zero and the spacer takes no width.
  if (engine::GameObject* probe = engine::TemplateRegistry::Instantiate(piece, gameObject())) {
    if (auto* rect = probe->GetComponent<engine::RectTransform>()) {
      size = rect->SizeDelta();
    }
    engine::Object::DestroyImmediate(probe);
  }
  engine::GameObject* spacer = engine::GameObject::Create("EmptySpaceHolder", gameObject());
  spacer->AddComponent<engine::RectTransform>()->SetSizeDelta(size);
  spacer->SetActive(false);
  spacers.emplace_back(spacer);
  // The key is the prefix plus the index in spacers: the first three calls on an empty list return
  // keys ending in 0, 1 and 2.
  return SPACER_PREFIX + std::to_string(spacers.size() - 1);
}

engine::GameObject* LineQTESlotsView::Copy(const std::string& piece, engine::RectTransform* parent) {
  if (parent == nullptr) {
    return nullptr;
  }
  // Searching backwards from position 0 can only match at the start, so this is a starts-with
  // test. A key ending in 2 yields index 2; an index past the end gives a piece of zero size.
  if (piece.rfind(SPACER_PREFIX, 0) == 0) {
    const std::size_t index = std::stoul(piece.substr(std::string(SPACER_PREFIX).size()));
    engine::GameObject* spacer = index < spacers.size() ? spacers[index].Get() : nullptr;
    engine::GameObject* copy = engine::GameObject::Create("EmptySpaceHolder", parent->gameObject());
    copy->AddComponent<engine::RectTransform>()->SetSizeDelta(
        spacer != nullptr ? spacer->GetComponent<engine::RectTransform>()->SizeDelta() : engine::Vector2{});
    return copy;
  }
  return engine::TemplateRegistry::Instantiate(piece, parent->gameObject());
}

engine::GameObject* LineQTESlotsView::SpawnLink(const std::string& link, engine::RectTransform* parent) {
  engine::GameObject* copy = Copy(link, parent);
  if (copy != nullptr) {
    // Spacers have no Highlightable, so over both passes each real link or edge adds its images
    // once.
    if (auto* piece = copy->GetComponent<Highlightable>()) {
      for (const auto& image : piece->Highlights()) {
        highlights.push_back(image);
      }
    }
  }
  return copy;
}

void LineQTESlotsView::SpawnSlot(const std::string& slot, engine::RectTransform* parent,
                                 std::vector<engine::Ref<engine::Transform>>* slots) {
  engine::GameObject* copy = Copy(slot, parent);
  if (copy == nullptr || slots == nullptr) {
    return;
  }
  // A piece without a QTESlot still takes up width in the row but gets no target index. Slots are
  // added from left to right, so index 0 is the leftmost.
  if (auto* piece = copy->GetComponent<QTESlot>()) {
    slots->emplace_back(copy->transform());
    if (piece->PulsatingHighlight() != nullptr) {
      pulsatingHighlights.emplace_back(piece->PulsatingHighlight());
    }
    for (const auto& image : piece->Highlights()) {
      highlights.push_back(image);
    }
  }
}

void LineQTESlotsView::FillHolder(const std::string& slot, const std::string& link, const std::string& edge,
                                  engine::RectTransform* holder, int count,
                                  std::vector<engine::Ref<engine::Transform>>* slots) {
  if (holder == nullptr) {
    engine::Debug::LogWarning("Waterfall slot row: a holder is missing; its pieces are not made");
    return;
  }
  if (engine::GameObject* first = SpawnLink(edge, holder)) {
    first->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  }
  if (count > 0) {
    SpawnSlot(slot, holder, slots);
    for (int i = 1; i < count; ++i) {
      engine::GameObject* copy = SpawnLink(link, holder);
      // With four slots the links are 1 to 3 and link 2 is widened; with five slots it is also
      // link 2, left of the centre slot. Both passes apply this, to the link or its spacer, which
      // keeps the holders lined up.
      if (copy != nullptr && i == count / 2 && middleLinkWidth > 0.0f) {
        if (auto* rect = copy->GetComponent<engine::RectTransform>()) {
          rect->SetSizeDelta({middleLinkWidth, rect->SizeDelta().y});
        }
      }
      SpawnSlot(slot, holder, slots);
    }
  }
  if (engine::GameObject* last = SpawnLink(edge, holder)) {
    // The negative x scale mirrors the edge. LayOut measures SizeDelta and not scale, so the
    // mirrored piece still counts with its full width.
    last->transform()->SetLocalScale({-1.0f, 1.0f, 1.0f});
  }
  LayOut(holder);
}

void LineQTESlotsView::LayOut(engine::RectTransform* holder) {
  float total = 0.0f;
  std::vector<engine::RectTransform*> pieces;
  for (int i = 0; i < holder->gameObject()->ChildCount(); ++i) {
    if (auto* rect = holder->gameObject()->GetChild(i)->GetComponent<engine::RectTransform>()) {
      pieces.push_back(rect);
      total += rect->SizeDelta().x;
    }
  }
  // Widths 20, 100, 40, 100 and 20 total 280, so x starts at -140 and the centres land at -130,
  // -70, 0, 70 and 130.
  float x = -total * 0.5f;
  for (engine::RectTransform* rect : pieces) {
    // Position is set as a centre offset from the holder's middle, so anchors and pivot have to be
    // centred too, whatever the template had.
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition({x + rect->SizeDelta().x * 0.5f, 0.0f});
    x += rect->SizeDelta().x;
  }
}

} // namespace Marivel::GUI::QTEMarkers::QTESlots
