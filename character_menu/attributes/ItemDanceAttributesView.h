#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"
#include "progression/attributes/Attributes.h"

#include <string>

namespace Marivel {

// The five attribute fields of one value, a line each ("Skill +12"); a field of 0 or less hides
// its line. The field names are fixed English words, as the cards print them in every language.
class ItemDanceAttributesView : public engine::Component {
public:
  static constexpr const char* ATTRIBUTE_TEMPLATE = "{0} +{1}";

  // Five lines stacked from the top of the view's rectangle.
  static ItemDanceAttributesView* Build(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                                        engine::Vector2 size);

  void Init(const Social::Attributes& attributes);

  engine::Text* SkillText() const { return skillText.Get(); }
  engine::Text* TechniqueText() const { return techniqueText.Get(); }
  engine::Text* EnduranceText() const { return enduranceText.Get(); }
  engine::Text* SpeedText() const { return speedText.Get(); }
  engine::Text* PowerText() const { return powerText.Get(); }

private:
  engine::Ref<engine::Text> skillText;
  engine::Ref<engine::Text> techniqueText;
  engine::Ref<engine::Text> enduranceText;
  engine::Ref<engine::Text> speedText;
  engine::Ref<engine::Text> powerText;
};

} // namespace Marivel
