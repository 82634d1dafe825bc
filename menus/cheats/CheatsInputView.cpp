/*
 * Builds a balance row in code and ties it to a shared model. Show copies the model's picture,
 * name and starting number into the widgets, and a click on the button parses the field and raises
 * the model's event through Refresh. The row changes no balance itself; the model's listeners do
 * that.
 */
#include "menus/cheats/CheatsInputView.h"

#include "engine/ui/RectTransform.h"
#include "foundation/popups/PopupLayout.h"
#include "menus/market/EconomyLayout.h"

#include <charconv>
#include <cstdint>

namespace Marivel {

CheatsInputView* CheatsInputView::Build(engine::GameObject& parent, const std::string& name, engine::Vector2 position) {
  engine::RectTransform* rect = PopupLayout::Rect(parent, name, position, {1000.0f, 84.0f});
  auto* view = rect->gameObject()->AddComponent<CheatsInputView>();
  engine::GameObject& row = *rect->gameObject();
  auto* icon =
      PopupLayout::Rect(row, "Image", {-450.0f, 0.0f}, {72.0f, 72.0f})->gameObject()->AddComponent<engine::Image>();
  icon->SetPreserveAspect(true);
  view->image = icon;
  view->nameText = PopupLayout::Label(row, "Name", {-220.0f, 0.0f}, {360.0f, 70.0f}, 32.0f);
  auto* fieldImage = PopupLayout::Rect(row, "InputField", {140.0f, 0.0f}, {320.0f, 76.0f})
                         ->gameObject()
                         ->AddComponent<engine::Image>();
  fieldImage->SetSprite("UI/InputField");
  auto* field = fieldImage->gameObject()->AddComponent<engine::InputField>();
  field->SetTargetGraphic(fieldImage);
  field->SetContentType(engine::InputContentType::IntegerNumber);
  field->SetTextComponent(PopupLayout::Label(*fieldImage->gameObject(), "Text", {0.0f, 0.0f}, {290.0f, 70.0f}, 34.0f));
  view->inputField = field;
  view->refreshButton =
      EconomyLayout::Button(row, "RefreshButton", {410.0f, 0.0f}, {180.0f, 76.0f}, "CHEATS_SET_BUTTON", 30.0f);
  return view;
}

int CheatsInputView::ParseAmount(const std::string& text) {
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be used up, so "12a", an empty field and a number past the range such as
  // "3000000000" all give 0, while "-5" gives -5.
  return error == std::errc{} && end == text.data() + text.size() ? value : 0;
}

void CheatsInputView::Show(std::shared_ptr<CheatsInputModel> value) {
  model = std::move(value);
  gameObject()->SetActive(true);
  if (model == nullptr) return;
  if (engine::Image* icon = image.Get()) icon->SetSprite(model->ImageAddressable);
  if (engine::Text* text = nameText.Get()) text->SetText(model->Name);
  if (engine::InputField* field = inputField.Get()) field->SetTextWithoutNotify(std::to_string(model->InitialValue));
  if (engine::Button* button = refreshButton.Get()) {
    engine::Ref<CheatsInputView> self(this);
    // The same row is shown again with other models, so the old listener goes first; otherwise one
    // click would raise the event twice.
    button->OnClick().RemoveAllListeners();
    button->OnClick().AddListener([self] {
      CheatsInputView* view = self.Get();
      if (view == nullptr || view->model == nullptr || view->inputField.Get() == nullptr) return;
      // This local copy keeps the model alive during the call, since a listener may lead to a new
      // Show or Hide that replaces view->model.
      const auto held = view->model;
      held->Refresh(ParseAmount(view->inputField->GetText()));
    });
  }
}

void CheatsInputView::Hide() {
  // The row stays built for a later Show; only its listener and its share of the model are
  // dropped.
  if (engine::Button* button = refreshButton.Get()) button->OnClick().RemoveAllListeners();
  model = nullptr;
  gameObject()->SetActive(false);
}

} // namespace Marivel
