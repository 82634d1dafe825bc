#pragma once

#include "engine/ui/RectTransform.h"
#include "hud/slots/QTESlotsView.h"

#include <string>

namespace Marivel::GUI::QTEMarkers::QTESlots {

// The Waterfall row: edge, slot, link, slot, ..., link, slot, mirrored edge. Two holders at the
// same place carry matching pieces: the slot holder has the real slots and spacers where links and
// edges go, the link holder the real links and edges and spacers where slots go, so the links are
// drawn under the slots and both line up.
class LineQTESlotsView : public QTESlotsView {
public:
  struct Layout {
    engine::RectTransform* startingSlotsHolder = nullptr;
    engine::RectTransform* targetSlotsHolder = nullptr;
    engine::RectTransform* targetLinksHolder = nullptr;
    int startingSlotCount = 0;
    int targetSlotCount = 4;
    float middleLinkWidth = 0.0f;
  };
  void SetLayout(const Layout& layout);

protected:
  void InitTargetSlots() override;

private:
  // Copies of the pieces into `holder`, laid out left to right about its middle; the real slots'
  // transforms go to `slots` when given.
  void FillHolder(const std::string& slot, const std::string& link, const std::string& edge,
                  engine::RectTransform* holder, int count, std::vector<engine::Ref<engine::Transform>>* slots);
  engine::GameObject* Copy(const std::string& piece, engine::RectTransform* parent);
  engine::GameObject* SpawnLink(const std::string& link, engine::RectTransform* parent);
  void SpawnSlot(const std::string& slot, engine::RectTransform* parent,
                 std::vector<engine::Ref<engine::Transform>>* slots);
  // An empty stand-in of a piece's size, kept under the view and named by its piece.
  std::string MakeSpacer(const std::string& piece);
  static void LayOut(engine::RectTransform* holder);

  engine::Ref<engine::RectTransform> startingSlotsHolder;
  engine::Ref<engine::RectTransform> targetSlotsHolder;
  engine::Ref<engine::RectTransform> targetLinksHolder;
  int startingSlotCount = 0;
  int targetSlotCount = 4;
  float middleLinkWidth = 0.0f;
  std::string slotTemplate;
  std::string linkTemplate;
  std::string edgeTemplate;
  std::vector<engine::Ref<engine::GameObject>> spacers;
};

} // namespace Marivel::GUI::QTEMarkers::QTESlots
