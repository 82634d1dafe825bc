#pragma once

#include "engine/core/Component.h"
#include "engine/core/ConnectionList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/common/Event.h"

#include <string>

namespace Marivel::MainMenu {

// A bar with a fill for the current value, a second fill for a possible increase right after it,
// and value texts that ride the fill's end: outside it while the fill is short, inside it once it
// reaches 0.3 of the bar.
class ProgressBar : public engine::Component {
public:
  static constexpr float TEXTS_INSIDE_FROM = 0.3f;

  // The bar's scene object: a track, the fill on it, the increase fill and the texts at the fill's end.
  static ProgressBar* Build(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                            engine::Vector2 size);

  Common::Event<float> OnValueChanged;
  Common::Event<float> OnAdditionalValueChanged;

  float Value() const { return value; }
  // Raises OnValueChanged with the value clamped to 0..1; the bar redraws from its own listener.
  void SetValue(float newValue);
  float AdditionalValue() const { return additionalValue; }
  void SetAdditionalValue(float newValue);
  // value / maximum and additional / maximum, with the texts; a maximum of 0 or less changes nothing.
  void SetRawValue(float rawValue, float maximum, float additional);
  void Init() { SetRawValue(0.0f, 1.0f, 0.0f); }

  void SetInitOnWake(bool value) { initOnWake = value; }
  void SetUseValueText(bool value) { useValueText = value; }
  engine::Text* ValueText() const { return valueText.Get(); }
  engine::Text* AdditionalValueText() const { return additionalValueText.Get(); }
  engine::RectTransform* ValueTexts() const { return valueTexts.Get(); }
  engine::RectTransform* FillImage() const { return fillImage.Get(); }
  engine::RectTransform* AdditionalFillImage() const { return additionalFillImage.Get(); }
  engine::Color FilledTextColor() const { return filledTextColor; }
  engine::Color EmptyTextColor() const { return emptyTextColor; }

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  void RedrawValue(float newValue);
  void RedrawAdditionalValue(float newValue);
  void PlaceTexts(float shownValue);

  bool initOnWake = true;
  bool useValueText = true;
  engine::Color filledTextColor{0.07f, 0.02f, 0.12f, 1.0f};
  engine::Color emptyTextColor{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Color additionalTextColor{0.36f, 1.0f, 0.54f, 1.0f};
  engine::Ref<engine::RectTransform> valueTexts;
  engine::Ref<engine::HorizontalLayoutGroup> valueTextsLayout;
  engine::Ref<engine::Text> valueText;
  engine::Ref<engine::Text> additionalValueText;
  engine::Ref<engine::RectTransform> fillImage;
  engine::Ref<engine::RectTransform> additionalFillImage;
  float value = 0.0f;
  float additionalValue = 0.0f;
  engine::ConnectionList connections;
};

} // namespace Marivel::MainMenu
