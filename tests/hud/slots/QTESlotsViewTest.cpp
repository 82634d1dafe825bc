/*
 * Checks how the Waterfall and Reflect slot rows are built, measured, coloured and pulsed. Each
 * test first creates a SlotMarkerBattle, which supplies the canvas and the row templates. Tests
 * then either query that battle's own row or wake a bare row on the same canvas with a chosen slot
 * count. Rows are read back through their child objects and their public answers, while log
 * captures confirm the complaints about requests that cannot be met. The pulsing test advances
 * time by hand, so its readings depend on the order of its steps.
 */
#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/CanvasGroup.h"
#include "hud/slots/LineQTESlotsView.h"
#include "hud/slots/ReflectQTESlotsView.h"
#include "tests/hud/slots/SlotMarkerBattle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Marivel {
namespace {

using engine::GameObject;
using GUI::QTEMarkers::QTESlots::LineQTESlotsView;
using GUI::QTEMarkers::QTESlots::QTESlotsView;
using GUI::QTEMarkers::QTESlots::ReflectQTESlotsView;
using Testing::SlotMarkerBattle;

// A Waterfall row of `count` slots, woken from the shipped Classic design.
LineQTESlotsView* MakeLineRow(GameObject& canvas, int count, float middleLinkWidth) {
  GameObject* root = GameObject::Create("Row", &canvas);
  // The root stays inactive until SetLayout has run, so the row wakes with its holders and slot
  // count already in place.
  root->SetActive(false);
  root->AddComponent<engine::RectTransform>();
  LineQTESlotsView::Layout layout;
  layout.targetSlotsHolder = GameObject::Create("Slots", root)->AddComponent<engine::RectTransform>();
  layout.targetLinksHolder = GameObject::Create("Links", root)->AddComponent<engine::RectTransform>();
  layout.targetSlotCount = count;
  layout.middleLinkWidth = middleLinkWidth;
  auto* row = root->AddComponent<LineQTESlotsView>();
  row->SetLayout(layout);
  root->SetActive(true);
  return row;
}

// Matches on a fragment, so a test need not repeat the whole message.
bool Logged(const engine::LogCapture& log, const std::string& part) {
  for (const auto& entry : log.Entries()) {
    if (entry.text.find(part) != std::string::npos) {
      return true;
    }
  }
  return false;
}

std::vector<std::string> PieceNames(GameObject& holder) {
  std::vector<std::string> names;
  for (int i = 0; i < holder.ChildCount(); ++i) {
    const std::string full = holder.GetChild(i)->GetName();
    // Only the part after the last slash is classified, so a folder in the path cannot decide the
    // kind. Without a slash, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole
    // name.
    const std::string name = full.substr(full.rfind('/') + 1);
    // The first match wins, and a name with none of the three words counts as a space.
    names.push_back(name.find("Slot") != std::string::npos   ? "slot"
                    : name.find("Link") != std::string::npos ? "link"
                    : name.find("Edge") != std::string::npos ? "edge"
                                                             : "space");
  }
  return names;
}

TEST(QTESlotsView, AWaterfallRowReadsEdgeSlotLinkAndMirroredEdge) {
  SlotMarkerBattle battle(SlotMarkerBattle::Family::Waterfall, "Markers/Waterfall/TapEventView");
  struct Case {
    int count;
    float middle;
    std::vector<std::string> slots;
    std::vector<std::string> links;
  };
  // From one slot up, each holder has 2 * count + 1 pieces: 4 slots give 9, with 3 links between
  // them. An empty row still has its two outer pieces in each holder.
  const Case cases[] = {
      {0, 0.0f, {"space", "space"}, {"edge", "edge"}},
      {1, 0.0f, {"space", "slot", "space"}, {"edge", "space", "edge"}},
      {4,
       120.0f,
       {"space", "slot", "space", "slot", "space", "slot", "space", "slot", "space"},
       {"edge", "space", "link", "space", "link", "space", "link", "space", "edge"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    // Rows of earlier cases stay on the canvas, so the holders are looked up under this row's own
    // object.
    LineQTESlotsView* row = MakeLineRow(*battle.canvas, c.count, c.middle);
    GameObject& slots = *row->gameObject()->FindChild("Slots");
    GameObject& links = *row->gameObject()->FindChild("Links");
    EXPECT_EQ(PieceNames(slots), c.slots);
    EXPECT_EQ(PieceNames(links), c.links);
    EXPECT_EQ(row->TargetSlotCount(), c.count);
    // The last edge is the first one mirrored.
    EXPECT_EQ(links.GetChild(0)->transform()->LocalScale().x, 1.0f);
    EXPECT_EQ(links.GetChild(links.ChildCount() - 1)->transform()->LocalScale().x, -1.0f);
    // The two holders line up piece by piece: each slot stands over a spacer of the link holder.
    for (int i = 0; i < slots.ChildCount(); ++i) {
      // Pieces are paired by index, which relies on both holders having equally many children.
      EXPECT_NEAR(slots.GetChild(i)->transform()->Position().x, links.GetChild(i)->transform()->Position().x, 0.01f);
    }
    if (c.count == 4) {
      // Only the second of the three links is the wide one.
      std::vector<float> widths;
      for (int i = 0; i < links.ChildCount(); ++i) {
        // For four slots the links are children 2, 4 and 6, so widths[1] belongs to child 4, the
        // middle one.
        if (PieceNames(links)[static_cast<std::size_t>(i)] == "link") {
          widths.push_back(links.GetChild(i)->GetComponent<engine::RectTransform>()->SizeDelta().x);
        }
      }
      // An assertion, because the lines below index into the vector.
      ASSERT_EQ(widths.size(), 3u);
      EXPECT_NE(widths[0], 120.0f);
      EXPECT_EQ(widths[1], 120.0f);
      EXPECT_EQ(widths[2], widths[0]);
      EXPECT_LT(row->GetTargetSlotPosition(0).x, row->GetTargetSlotPosition(3).x);
    }
  }
}

TEST(QTESlotsView, IndicesOutsideTheRowAnswerNothingAndAnEmptyRowASaneHeight) {
  SlotMarkerBattle battle(SlotMarkerBattle::Family::Waterfall, "Markers/Waterfall/TapEventView");
  QTESlotsView* row = battle.row;
  ASSERT_EQ(row->TargetSlotCount(), 4);
  // Valid indices are 0 to 3, so -1 and 4 probe just past each end and the other two lie far
  // outside.
  for (const int index : {-1, -100, 4, 1000}) {
    SCOPED_TRACE(index);
    EXPECT_EQ(row->GetTargetSlotPosition(index), engine::Vector3::Zero());
    EXPECT_EQ(row->GetStartingSlotPosition(index), engine::Vector3::Zero());
    EXPECT_EQ(row->GetTargetSlot(index), nullptr);
    EXPECT_EQ(row->GetStartSlot(index), nullptr);
  }
  // The last valid index must still answer, which shows that the upper bound does not cut off a
  // real slot.
  EXPECT_NE(row->GetTargetSlot(3), nullptr);
  EXPECT_EQ(row->GetSlotHeight(), 130.0f);

  // The capture is open before the height is asked for, since that request is what logs the
  // message.
  engine::LogCapture log;
  LineQTESlotsView* empty = MakeLineRow(*battle.canvas, 0, 0.0f);
  EXPECT_EQ(empty->GetSlotHeight(), QTESlotsView::DEFAULT_SLOT_HEIGHT);
  EXPECT_TRUE(Logged(log, "has no target slot to measure"));
}

TEST(QTESlotsView, AReflectRowHasOneSlotTwoEdgesAndKeepsItsEffectsAlpha) {
  SlotMarkerBattle battle(SlotMarkerBattle::Family::Reflect, "Markers/Reflect/TapEventView");
  // The battle holds the row by its base type, and the edge and effect queries below need the
  // Reflect one.
  auto* row = dynamic_cast<ReflectQTESlotsView*>(battle.row);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->TargetSlotCount(), 1);
  EXPECT_EQ(row->GetTargetSlot(1), nullptr);
  // The edges lie 560 to either side of x = 960, at 400 and 1520.
  EXPECT_NEAR(row->GetEdgePosition(-1), 960.0f - 560.0f, 0.01f);
  EXPECT_NEAR(row->GetEdgePosition(1), 960.0f + 560.0f, 0.01f);
  {
    engine::LogCapture log;
    EXPECT_EQ(row->GetEdgePosition(0), 0.0f);
    EXPECT_TRUE(Logged(log, "no field edge for direction 0"));
  }
  ASSERT_EQ(row->Effects().size(), 2u);
  // The starting alpha of 0.3 differs from the 1.0 passed to SetColor, so the result shows which
  // one survives: red, green and blue are replaced and alpha is kept.
  row->Effects()[0]->Main().startColor = engine::Color(1.0f, 1.0f, 1.0f, 0.3f);
  row->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
  const engine::Color recoloured = row->Effects()[0]->Main().startColor;
  EXPECT_FLOAT_EQ(recoloured.r, 0.2f);
  EXPECT_FLOAT_EQ(recoloured.b, 0.6f);
  EXPECT_FLOAT_EQ(recoloured.a, 0.3f);
  for (const auto& image : row->Highlights()) {
    EXPECT_FLOAT_EQ(image->GetColor().g, 0.4f);
  }
  // The Reflect design has no pulsating images: nothing pulses.
  EXPECT_TRUE(row->PulsatingCanvasGroups().empty());
}

TEST(QTESlotsView, PulsingGoesUpAndBackOnTheBeatAndStopsWhereItIs) {
  SlotMarkerBattle battle(SlotMarkerBattle::Family::Waterfall, "Markers/Waterfall/TapEventView");
  QTESlotsView* row = battle.row;
  ASSERT_EQ(row->PulsatingCanvasGroups().size(), 4u);
  engine::CanvasGroup* group = row->PulsatingCanvasGroups().front().Get();
  // Read before pulsing starts, because the return of the pulse is compared with this value.
  const float start = group->Alpha();
  row->StartPulsating(0.5f);
  // The argument of StartPulsating is the time of one direction: alpha peaks after 0.5 s and is
  // back at its start after 1.0 s. The 0.03 tolerance absorbs the error of 0.01 s frames.
  engine::HeadlessDriver::Step(0.5f, 0.01f);
  EXPECT_NEAR(group->Alpha(), 1.0f, 0.03f);
  engine::HeadlessDriver::Step(0.5f, 0.01f);
  EXPECT_NEAR(group->Alpha(), start, 0.03f);
  // A quarter second takes the next rise about halfway, so the pulse is stopped while alpha is
  // still changing.
  engine::HeadlessDriver::Step(0.25f, 0.01f);
  row->StopPulsating();
  // Taken after the stop, so the exact comparison below proves that later frames leave alpha
  // alone.
  const float stopped = group->Alpha();
  engine::HeadlessDriver::Step(0.3f, 0.01f);
  EXPECT_EQ(group->Alpha(), stopped);
}

} // namespace
} // namespace Marivel
