#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/ui/BaseTargetViewer.h"
#include "progression/attributes/DanceAttributes.h"

#include <string>

namespace Marivel {

// Whether an attributes view carries the power line under its three family totals.
enum class PowerLine { Hidden, Shown };

// One dance-attributes value as three family totals (bubble, waterfall, reflect), an optional
// power line and three indicator toggles; the indicator of a family is on only when that family
// is strictly the strongest, so a shared top lights none.
class DanceAttributesView : public Common::GUI::BaseTargetViewer<Social::DanceAttributes> {
public:
  // The view's scene object: three family rows (icon, total, indicator) and the power line.
  static DanceAttributesView* Build(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                                    PowerLine powerLine);

  void Show(const Social::DanceAttributes& attributes) override;

  // The all-zero value: what a free staff slot or a missing dancer shows.
  static bool IsEmptyValue(const Social::DanceAttributes& attributes);
  // "RRGGBBAA": each channel times 255 to the nearest integer, two upper-case digits each.
  static std::string ToHexRgba(engine::Color color);

  void SetPowerTextColor(engine::Color color) { powerTextColor = color; }
  engine::Text* PowerText() const { return powerText.Get(); }
  engine::Text* BubbleText() const { return bubbleText.Get(); }
  engine::Text* WaterfallText() const { return waterfallText.Get(); }
  engine::Text* ReflectText() const { return reflectText.Get(); }
  engine::Toggle* BubbleToggle() const { return bubbleToggle.Get(); }
  engine::Toggle* WaterfallToggle() const { return waterfallToggle.Get(); }
  engine::Toggle* ReflectToggle() const { return reflectToggle.Get(); }

private:
  // The scene's own tint for the "Power" word: the neon pink of the titles.
  engine::Color powerTextColor{1.0f, 0.3f, 0.75f, 1.0f};
  engine::Ref<engine::Text> powerText;
  engine::Ref<engine::Text> bubbleText;
  engine::Ref<engine::Text> waterfallText;
  engine::Ref<engine::Text> reflectText;
  engine::Ref<engine::Toggle> bubbleToggle;
  engine::Ref<engine::Toggle> waterfallToggle;
  engine::Ref<engine::Toggle> reflectToggle;
};

} // namespace Marivel
