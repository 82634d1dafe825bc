#pragma once

#include "character_menu/attributes/DanceAttributesView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"
#include "foundation/ui/BaseTargetViewer.h"
#include "progression/attributes/Attributes.h"
#include "progression/attributes/DanceAttributes.h"

#include <string>
#include <vector>

namespace Marivel {

// The current attributes (an inner DanceAttributesView) beside a candidate's three family totals,
// each coloured by gain (an equal total counts as a gain) or loss, with arrows between the columns
// while there is a current value to compare with.
class ComparedDanceAttributesView : public Common::GUI::BaseTargetViewer<Social::DanceAttributes> {
public:
  static ComparedDanceAttributesView* Build(engine::GameObject& parent, const std::string& name,
                                            engine::Vector2 position);

  // Shows the current value and clears the candidate column.
  void Show(const Social::DanceAttributes& current) override;
  void SetAttributesToCompare(const Social::DanceAttributes& candidate);
  void ClearCompareValues();

  engine::Color NewStatHigherColor() const { return newStatHigherColor; }
  engine::Color NewStatLowerColor() const { return newStatLowerColor; }
  DanceAttributesView* CurrentView() const { return danceAttributesView.Get(); }
  engine::Text* NewBubbleText() const { return newPersonnelBubbleText.Get(); }
  engine::Text* NewWaterfallText() const { return newPersonnelWaterfallText.Get(); }
  engine::Text* NewReflectText() const { return newPersonnelReflectText.Get(); }
  const std::vector<engine::Ref<engine::GameObject>>& Arrows() const { return arrows; }

private:
  void RefreshColorForNewPersonnelText(engine::Text* label, const Social::Attributes& current,
                                       const Social::Attributes& candidate) const;
  void SetArrowsEnabled(bool enabled);

  engine::Color newStatHigherColor{76.0f / 255.0f, 187.0f / 255.0f, 23.0f / 255.0f, 1.0f};
  engine::Color newStatLowerColor{202.0f / 255.0f, 18.0f / 255.0f, 18.0f / 255.0f, 1.0f};
  engine::Ref<DanceAttributesView> danceAttributesView;
  engine::Ref<engine::Text> newPersonnelBubbleText;
  engine::Ref<engine::Text> newPersonnelWaterfallText;
  engine::Ref<engine::Text> newPersonnelReflectText;
  std::vector<engine::Ref<engine::GameObject>> arrows;
};

} // namespace Marivel
