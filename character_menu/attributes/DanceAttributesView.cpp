/*
 * Builds and fills a panel of three dance family rows, each with an icon, a total and an
 * indicator, plus an optional power line. Build stacks the rows from the top and stores their
 * labels and toggles in the view. Show then writes the totals and switches the toggles, and a
 * listener wired in BuildRow turns each toggle's state into a visible mark.
 * ComparedDanceAttributesView embeds this panel without the power line and shares its test for an
 * empty value.
 */
#include "character_menu/attributes/DanceAttributesView.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/popups/PopupLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Marivel {

namespace {

constexpr float ROW_HEIGHT = 72.0f;
constexpr float VIEW_WIDTH = 360.0f;

// One family row: its marker icon, its total and the indicator that lights for the strongest.
struct FamilyRow {
  // Plain pointers that only carry the new parts from BuildRow to Build, which stores them in the
  // view's own references.
  engine::Text* total = nullptr;
  engine::Toggle* indicator = nullptr;
};

// The family name is used both for the names of the child objects and for the icon's sprite path,
// so "Bubble" loads "QTE/Bubble"; a renamed family needs a sprite to match. Icon and indicator sit
// 36 in from either edge, at -144 and 144.
FamilyRow BuildRow(engine::GameObject& parent, const std::string& family, float y) {
  engine::RectTransform* row = PopupLayout::Rect(parent, family + "Row", {0.0f, y}, {VIEW_WIDTH, ROW_HEIGHT});
  auto* icon =
      PopupLayout::Rect(*row->gameObject(), family + "Icon", {-VIEW_WIDTH / 2.0f + 36.0f, 0.0f}, {60.0f, 60.0f})
          ->gameObject()
          ->AddComponent<engine::Image>();
  icon->SetSprite("QTE/" + family);
  icon->SetPreserveAspect(true);
  icon->SetRaycastTarget(false);
  FamilyRow made;
  made.total = PopupLayout::Label(*row->gameObject(), family + "Text", {10.0f, 0.0f}, {180.0f, 60.0f}, 44.0f);
  // The indicator: a dim socket, and the lit mark that the toggle's state switches.
  engine::RectTransform* socket =
      PopupLayout::Rect(*row->gameObject(), family + "Toggle", {VIEW_WIDTH / 2.0f - 36.0f, 0.0f}, {52.0f, 52.0f});
  auto* socketImage = socket->gameObject()->AddComponent<engine::Image>();
  socketImage->SetSprite("UI/Attributes/IndicatorOff");
  made.indicator = socket->gameObject()->AddComponent<engine::Toggle>();
  made.indicator->SetTargetGraphic(socketImage);
  auto* lit = PopupLayout::Stretched(*socket->gameObject(), "On")->gameObject();
  auto* litImage = lit->AddComponent<engine::Image>();
  litImage->SetSprite("UI/Attributes/IndicatorOn");
  litImage->SetRaycastTarget(false);
  // The mark starts dark and is switched by the listener below, so code that wants it lit goes
  // through the toggle.
  lit->SetActive(false);
  // The listener holds a reference and looks the mark up on each change, so it does nothing once
  // the mark can no longer be found.
  engine::Ref<engine::GameObject> litRef(lit);
  // Scene wiring, not a code listener: it stays when code replaces the toggle's listeners.
  made.indicator->OnValueChanged().AddPersistentListener([litRef](bool on) {
    if (engine::GameObject* mark = litRef.Get()) {
      mark->SetActive(on);
    }
  });
  return made;
}

std::string Number(int value) { return std::to_string(value); }

} // namespace

DanceAttributesView* DanceAttributesView::Build(engine::GameObject& parent, const std::string& name,
                                                engine::Vector2 position, PowerLine powerLine) {
  // Four rows make 288 and put the row centres at 108, 36, -36 and -108, the last being the power
  // line. Three rows make 216, with centres at 72, 0 and -72.
  const float height = ROW_HEIGHT * (powerLine == PowerLine::Shown ? 4.0f : 3.0f);
  engine::RectTransform* rect = PopupLayout::Rect(parent, name, position, {VIEW_WIDTH, height});
  auto* view = rect->gameObject()->AddComponent<DanceAttributesView>();
  view->SetObjectToHide(rect->gameObject());
  const float top = height / 2.0f - ROW_HEIGHT / 2.0f;
  FamilyRow bubble = BuildRow(*rect->gameObject(), "Bubble", top);
  FamilyRow waterfall = BuildRow(*rect->gameObject(), "Waterfall", top - ROW_HEIGHT);
  FamilyRow reflect = BuildRow(*rect->gameObject(), "Reflect", top - 2.0f * ROW_HEIGHT);
  view->bubbleText = bubble.total;
  view->bubbleToggle = bubble.indicator;
  view->waterfallText = waterfall.total;
  view->waterfallToggle = waterfall.indicator;
  view->reflectText = reflect.total;
  view->reflectToggle = reflect.indicator;
  // Without the power line powerText stays unset, and Show skips it.
  if (powerLine == PowerLine::Shown) {
    view->powerText = PopupLayout::Label(*rect->gameObject(), "PowerText", {0.0f, top - 3.0f * ROW_HEIGHT},
                                         {VIEW_WIDTH, ROW_HEIGHT - 8.0f}, 44.0f);
  }
  return view;
}

// Emptiness means equality with a value built from dance type 0 and three default families; it is
// not worked out from the totals.
bool DanceAttributesView::IsEmptyValue(const Social::DanceAttributes& attributes) {
  return attributes == Social::DanceAttributes(static_cast<DanceType>(0), {}, {}, {});
}

std::string DanceAttributesView::ToHexRgba(engine::Color color) {
  const auto channel = [](float value) {
    return static_cast<unsigned>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
  };
  char hex[9];
  std::snprintf(hex, sizeof(hex), "%02X%02X%02X%02X", channel(color.r), channel(color.g), channel(color.b),
                channel(color.a));
  return hex;
}

void DanceAttributesView::Show(const Social::DanceAttributes& attributes) {
  BaseTargetViewer::Show(attributes);
  const bool empty = IsEmptyValue(attributes);
  const int bubble = attributes.BubbleAttributes().TotalAttributes();
  const int waterfall = attributes.WaterfallAttributes().TotalAttributes();
  const int reflect = attributes.ReflectAttributes().TotalAttributes();
  const std::string total = empty ? "0" : Number(attributes.TotalAttributes().TotalAttributes());
  if (engine::Text* label = bubbleText.Get()) {
    label->SetText(empty ? "0" : Number(bubble));
  }
  if (engine::Text* label = waterfallText.Get()) {
    label->SetText(empty ? "0" : Number(waterfall));
  }
  if (engine::Text* label = reflectText.Get()) {
    label->SetText(empty ? "0" : Number(reflect));
  }
  if (engine::Text* label = powerText.Get()) {
    // The arguments are positional: the localized text receives the colour's hex digits first and
    // the total second.
    label->SetText(Localization::LocalizationManager::GetFormatLocalizedString("DANCE_ATTRIBUTES_VIEW_POWER",
                                                                               {ToHexRgba(powerTextColor), total}));
  }
  const auto indicate = [](engine::Toggle* toggle, bool on) {
    if (toggle != nullptr) {
      // The toggles serve as lamps here, so the player must not be able to switch them.
      toggle->SetInteractable(false);
      toggle->SetIsOn(on);
    }
  };
  // Strict comparisons light at most one indicator, and a tie for first place lights none: totals
  // of 30, 20 and 10 light Bubble, while 30, 30 and 10 leave all three dark.
  indicate(bubbleToggle.Get(), !empty && bubble > waterfall && bubble > reflect);
  indicate(waterfallToggle.Get(), waterfall > bubble && waterfall > reflect);
  indicate(reflectToggle.Get(), reflect > bubble && reflect > waterfall);
}

} // namespace Marivel
