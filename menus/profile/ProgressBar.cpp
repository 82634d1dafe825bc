/*
 * Draws a value and an increase as two strips on one track, with labels that move to stay beside
 * or inside the fill. SetRawValue turns amounts into shares of a maximum and writes the labels;
 * SetValue and SetAdditionalValue clamp a share to 0..1 and raise an event. The handlers connected
 * in Awake store the share and resize the strips, so the bar reacts only once it is awake.
 */
#include "menus/profile/ProgressBar.h"

#include "engine/ui/Image.h"
#include "foundation/localization/CompositeFormat.h"
#include "foundation/popups/PopupLayout.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace Marivel::MainMenu {

namespace {

engine::Image* Fill(engine::RectTransform& rect, const std::string& sprite, engine::Color color) {
  auto* image = rect.gameObject()->AddComponent<engine::Image>();
  image->SetSprite(sprite);
  image->SetType(engine::ImageType::Sliced);
  image->SetColor(color);
  image->SetRaycastTarget(false);
  return image;
}

// A rectangle standing on its parent's edge at `anchorX` (0 left, 1 right), full height, growing rightwards.
engine::RectTransform* EdgeRect(engine::GameObject& parent, const std::string& name, float anchorX) {
  engine::RectTransform* rect = PopupLayout::Rect(parent, name, {0.0f, 0.0f}, {0.0f, 0.0f});
  rect->SetAnchors({anchorX, 0.0f}, {anchorX, 1.0f});
  rect->SetPivot({0.0f, 0.5f});
  rect->SetAnchoredPosition({0.0f, 0.0f});
  rect->SetSizeDelta({0.0f, 0.0f});
  return rect;
}

// The shortest general form of a number: 125, 112.5.
std::string General(float number) {
  std::ostringstream text;
  text << number;
  return text.str();
}

} // namespace

// The increase and the labels are children of the fill, anchored to its right edge, so they travel
// with it as it grows. The fill itself stands on the track's left edge.
ProgressBar* ProgressBar::Build(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                                engine::Vector2 size) {
  engine::RectTransform* track = PopupLayout::Rect(parent, name, position, size);
  Fill(*track, "UI/Profile/BarTrack", engine::Color::White());
  engine::RectTransform* fill = EdgeRect(*track->gameObject(), "Fill", 0.0f);
  Fill(*fill, "UI/Profile/BarFill", engine::Color::White());
  engine::RectTransform* additional = EdgeRect(*fill->gameObject(), "AdditionalFill", 1.0f);
  Fill(*additional, "UI/Profile/BarFill", engine::Color(0.36f, 1.0f, 0.54f, 0.8f));
  engine::RectTransform* texts = EdgeRect(*fill->gameObject(), "ValueTexts", 1.0f);
  texts->SetSizeDelta({size.x * 0.5f, 0.0f});
  auto* layout = texts->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  layout->SetSpacing(8.0f);
  // The font follows the bar's height up to a cap: a height of 30 gives 21, a height of 40 would
  // give 28 and is held at 26.
  const float fontSize = std::min(26.0f, size.y * 0.7f);
  engine::Text* valueLabel =
      PopupLayout::Label(*texts->gameObject(), "ValueText", {0.0f, 0.0f}, {130.0f, size.y}, fontSize);
  engine::Text* additionalLabel =
      PopupLayout::Label(*texts->gameObject(), "AdditionalValueText", {0.0f, 0.0f}, {90.0f, size.y}, fontSize);
  auto* bar = track->gameObject()->AddComponent<ProgressBar>();
  bar->valueTexts = texts;
  bar->valueTextsLayout = layout;
  bar->valueText = valueLabel;
  bar->additionalValueText = additionalLabel;
  bar->fillImage = fill;
  bar->additionalFillImage = additional;
  // Added after the parts are set: the wake step ran when the component was added.
  bar->Init();
  return bar;
}

void ProgressBar::Awake() {
  // Connected before Init may run, so that values raised from there would already be drawn.
  connections.Add(OnValueChanged.Connect([this](float v) { RedrawValue(v); }));
  connections.Add(OnAdditionalValueChanged.Connect([this](float v) { RedrawAdditionalValue(v); }));
  if (initOnWake) {
    Init();
  }
}

// The handlers capture this object, so they must not outlive it.
void ProgressBar::OnDestroy() { connections.DisconnectAll(); }

void ProgressBar::SetValue(float newValue) { OnValueChanged.Invoke(std::clamp(newValue, 0.0f, 1.0f)); }

void ProgressBar::SetAdditionalValue(float newValue) {
  OnAdditionalValueChanged.Invoke(std::clamp(newValue, 0.0f, 1.0f));
}

void ProgressBar::SetRawValue(float rawValue, float maximum, float additional) {
  // A maximum of zero or less gives no usable share, so the bar and its labels keep what they
  // showed before.
  if (maximum <= 0.0f) {
    return;
  }
  // With 80 of 125 and an increase of 10 the shares are 0.64 and 0.08. The labels below use the
  // raw numbers, so 150 of 125 fills the bar but still reads 150.
  SetValue(rawValue / maximum);
  SetAdditionalValue(additional / maximum);
  if (engine::RectTransform* texts = valueTexts.Get()) {
    texts->gameObject()->SetActive(useValueText);
  }
  if (engine::Text* label = valueText.Get()) {
    label->SetText(Localization::CompositeFormat::TryFormat("{0}", {General(rawValue)}).value_or(General(rawValue)));
  }
  if (engine::Text* label = additionalValueText.Get()) {
    // The fraction is cut off, not rounded: an increase of 2.7 reads "+2".
    const auto whole = static_cast<long long>(std::trunc(additional));
    label->SetText(additional > 0.0f ? "+" + std::to_string(whole) : "");
    // An empty increase takes no room beside the value.
    label->gameObject()->SetActive(additional > 0.0f);
  }
}

void ProgressBar::RedrawValue(float newValue) {
  value = newValue;
  PlaceTexts(value);
  engine::RectTransform* fill = fillImage.Get();
  if (fill == nullptr) {
    return;
  }
  const auto* parent = dynamic_cast<engine::RectTransform*>(fill->ParentTransform());
  // Measured at the moment of the call: on a track 400 wide a share of 0.64 gives a fill of 256.
  // The height offset is kept, since the anchors already stretch the strip vertically.
  const float width = parent != nullptr ? parent->GetRect().width : 0.0f;
  fill->SetSizeDelta({width * value, fill->SizeDelta().y});
}

void ProgressBar::RedrawAdditionalValue(float newValue) {
  additionalValue = newValue;
  engine::RectTransform* additional = additionalFillImage.Get();
  if (additional != nullptr) {
    // The track is two levels up, because the increase hangs under the fill. Both strips must be
    // measured against the track: 0.08 of 400 is 32, whereas 0.08 of a 256 wide fill would be
    // about 20.
    const engine::Transform* parent = additional->ParentTransform();
    const auto* bar =
        dynamic_cast<const engine::RectTransform*>(parent != nullptr ? parent->ParentTransform() : nullptr);
    const float width = bar != nullptr ? bar->GetRect().width : 0.0f;
    additional->SetSizeDelta({width * additionalValue, additional->SizeDelta().y});
  }
  // Comes after the resize, because labels outside the fill are placed by the width of the
  // increase.
  PlaceTexts(value);
}

void ProgressBar::PlaceTexts(float shownValue) {
  const bool inside = shownValue >= TEXTS_INSIDE_FROM;
  if (engine::Text* label = valueText.Get()) {
    label->SetColor(inside ? filledTextColor : emptyTextColor);
  }
  if (engine::Text* label = additionalValueText.Get()) {
    label->SetColor(additionalTextColor);
  }
  engine::RectTransform* texts = valueTexts.Get();
  if (texts == nullptr) {
    return;
  }
  // From the threshold on, the labels end at the fill's right edge and lie over it. Below it they
  // start to the right of the increase: with a fill of 40 and an increase of 32 they begin 72 from
  // the track's left edge.
  if (inside) {
    texts->SetPivot({1.0f, 0.5f});
    texts->SetAnchoredPosition({0.0f, 0.0f});
  } else {
    engine::RectTransform* additional = additionalFillImage.Get();
    texts->SetPivot({0.0f, 0.5f});
    texts->SetAnchoredPosition({additional != nullptr ? additional->SizeDelta().x : 0.0f, 0.0f});
  }
  if (engine::HorizontalLayoutGroup* layout = valueTextsLayout.Get()) {
    layout->SetChildAlignment(inside ? engine::TextAnchor::MiddleRight : engine::TextAnchor::MiddleLeft);
  }
  // The layout group aligns the labels as a group; the text within each label has to be turned to
  // the same side as well.
  for (engine::Text* label : {valueText.Get(), additionalValueText.Get()}) {
    if (label != nullptr) {
      label->SetAlignment(inside ? engine::TextAlignment::Right : engine::TextAlignment::Left);
    }
  }
}

} // namespace Marivel::MainMenu
