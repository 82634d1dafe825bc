/*
 * Lays out five text lines in a rectangle and fills them from one attributes value. Build creates
 * the labels and stores each in its own reference of the view; Init then writes every label's text
 * and active state, so it can run again with another value without a rebuild.
 */
#include "character_menu/attributes/ItemDanceAttributesView.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "foundation/localization/CompositeFormat.h"
#include "foundation/popups/PopupLayout.h"

#include <algorithm>
#include <utility>

namespace Marivel {

ItemDanceAttributesView* ItemDanceAttributesView::Build(engine::GameObject& parent, const std::string& name,
                                                        engine::Vector2 position, engine::Vector2 size) {
  engine::RectTransform* rect = PopupLayout::Rect(parent, name, position, size);
  auto* view = rect->gameObject()->AddComponent<ItemDanceAttributesView>();
  const float lineHeight = size.y / 5.0f;
  const char* names[] = {"SkillText", "TechniqueText", "EnduranceText", "SpeedText", "PowerText"};
  // Paired with names by index, so both lists must keep the same order and the length the loop
  // below uses.
  engine::Ref<engine::Text>* labels[] = {&view->skillText, &view->techniqueText, &view->enduranceText, &view->speedText,
                                         &view->powerText};
  for (int i = 0; i < 5; ++i) {
    // Line centres measured from the middle of the rectangle: a height of 200 gives lines of 40
    // and centres at 80, 40, 0, -40 and -80.
    const float y = size.y / 2.0f - lineHeight * (static_cast<float>(i) + 0.5f);
    // The font follows the line height up to a cap: a line of 40 gets size 32, a line of 45 or
    // more gets 36.
    engine::Text* label = PopupLayout::Label(*rect->gameObject(), names[i], {0.0f, y}, {size.x, lineHeight},
                                             std::min(36.0f, lineHeight * 0.8f));
    label->SetAlignment(engine::TextAlignment::Left);
    *labels[i] = label;
  }
  // The shown lines close up from the top, so hidden fields leave no gaps.
  rect->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  return view;
}

void ItemDanceAttributesView::Init(const Social::Attributes& attributes) {
  const std::pair<engine::Text*, std::pair<const char*, int>> lines[] = {
      {skillText.Get(), {"Skill", attributes.Skill()}},
      {techniqueText.Get(), {"Technique", attributes.Technique()}},
      {enduranceText.Get(), {"Endurance", attributes.Endurance()}},
      {speedText.Get(), {"Speed", attributes.Speed()}},
      {powerText.Get(), {"Power", attributes.Power()}},
  };
  for (const auto& [label, field] : lines) {
    if (label == nullptr) {
      continue;
    }
    label->gameObject()->SetActive(field.second > 0);
    // If the template can't be filled, the same "Skill +12" form is joined by hand.
    label->SetText(Localization::CompositeFormat::TryFormat(ATTRIBUTE_TEMPLATE, {field.first, field.second})
                       .value_or(std::string(field.first) + " +" + std::to_string(field.second)));
  }
}

} // namespace Marivel
