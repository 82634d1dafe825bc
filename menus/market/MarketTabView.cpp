/*
 * Ties one on-screen toggle to the tab model behind it. Build creates the toggle with its picture
 * and label, and Show attaches a model and starts listening. From then on a toggle change
 * recolours the tab and reaches the model's SetIsOn through that listener. Show detaches the
 * previous listener first, so a view can be given another model without reporting twice.
 */
#include "menus/market/MarketTabView.h"

#include "engine/ui/RectTransform.h"
#include "foundation/popups/PopupLayout.h"

namespace Marivel {

MarketTabView* MarketTabView::Build(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                                    engine::ToggleGroup* group) {
  engine::RectTransform* rect = PopupLayout::Rect(parent, name, position, {330.0f, 84.0f});
  auto* view = rect->gameObject()->AddComponent<MarketTabView>();
  auto* image = rect->gameObject()->AddComponent<engine::Image>();
  image->SetSprite("Market/TabOff");
  image->SetType(engine::ImageType::Sliced);
  view->background = image;
  auto* toggle = rect->gameObject()->AddComponent<engine::Toggle>();
  toggle->SetTargetGraphic(image);
  toggle->SetGroup(group);
  view->toggle = toggle;
  view->nameText = PopupLayout::Label(*rect->gameObject(), "Name", {0.0f, 0.0f}, {300.0f, 70.0f}, 34.0f);
  return view;
}

void MarketTabView::Show(std::shared_ptr<MarketTabModel> value) {
  Hide();
  model = std::move(value);
  gameObject()->SetActive(true);
  if (engine::Text* text = nameText.Get()) {
    text->SetText(model != nullptr ? model->Name() : std::string());
  }
  engine::Toggle* t = toggle.Get();
  if (t == nullptr) {
    return;
  }
  // The listener reacts only to later changes, so the current state has to be painted here.
  Recolor(t->IsOn());
  engine::Ref<MarketTabView> self(this);
  listener = t->OnValueChanged().AddListener([self](bool isOn) {
    if (MarketTabView* view = self.Get()) {
      view->Recolor(isOn);
      // The local shared_ptr keeps this model alive while its listeners run, even if one of them
      // gives the view another model.
      if (const auto held = view->model) {
        held->SetIsOn(isOn);
      }
    }
  });
}

void MarketTabView::Hide() {
  // Zero means that nothing is attached, which lets Hide run repeatedly, as it does from Show and
  // OnDestroy.
  if (listener != 0) {
    if (engine::Toggle* t = toggle.Get()) {
      t->OnValueChanged().RemoveListener(listener);
    }
    listener = 0;
  }
}

void MarketTabView::SetToggle(bool value) {
  // A real change reaches the model through the listener, hence the early return: going on would
  // notify the model twice.
  if (engine::Toggle* t = toggle.Get(); t != nullptr && t->IsOn() != value) {
    t->SetIsOn(value);
    return;
  }
  // Already in that state: the model hears it all the same, so the tab is loaded.
  Recolor(value);
  if (model != nullptr) {
    model->SetIsOn(value);
  }
}

void MarketTabView::Recolor(bool isOn) {
  if (engine::Text* text = nameText.Get()) {
    text->SetColor(isOn ? activeColor : noneActiveColor);
  }
  if (engine::Image* image = background.Get()) {
    image->SetSprite(isOn ? "Market/TabOn" : "Market/TabOff");
  }
}

void MarketTabView::OnDestroy() { Hide(); }

} // namespace Marivel
