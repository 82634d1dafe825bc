/*
 * Builds a booster tile and fills it for the booster it is given. Show reads the owned amount,
 * attaches the toggle's listener and sets the toggle to off; from then on a switch runs
 * OnToggleChanged, which updates the markers and raises OnBuffSelectedEvent. Hide removes the
 * listener, so a hidden tile reports no switches until the next Show.
 */
#include "character_menu/tiles/BuffView.h"

#include "engine/ui/RectTransform.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/helpers/EventCallbackExtensions.h"
#include "foundation/popups/PopupLayout.h"
#include "progression/account/PlayerAccount.h"
#include "progression/catalog/BuffInventoryItem.h"

namespace Marivel {

namespace {

// The marker covers the whole tile but takes no raycasts, so presses still reach the toggle.
engine::GameObject* Marker(engine::GameObject& parent, const std::string& name, const std::string& sprite) {
  auto* image = PopupLayout::Stretched(parent, name)->gameObject()->AddComponent<engine::Image>();
  image->SetSprite(sprite);
  image->SetType(engine::ImageType::Sliced);
  image->SetRaycastTarget(false);
  return image->gameObject();
}

// What the local player owns of the item; 0 without an account (a screen shown before login).
int OwnedAmount(const std::string& itemId) {
  const auto app = Common::Container::ContainerManager::Find<Application::ApplicationManager>();
  const auto account = app != nullptr ? app->PlayerAccountAs<PlayerAccount>() : nullptr;
  return account != nullptr ? account->Inventory.GetAmountOfItem(itemId) : 0;
}

} // namespace

BuffView* BuffView::Build(engine::GameObject& parent, const std::string& name, engine::Vector2 position) {
  engine::RectTransform* rect = PopupLayout::Rect(parent, name, position, SIZE);
  auto* frame = rect->gameObject()->AddComponent<engine::Image>();
  frame->SetSprite("UI/Tiles/BoosterTile");
  frame->SetType(engine::ImageType::Sliced);
  auto* view = rect->gameObject()->AddComponent<BuffView>();
  view->SetObjectToHide(rect->gameObject());
  view->toggle = rect->gameObject()->AddComponent<engine::Toggle>();
  view->toggle->SetTargetGraphic(frame);
  auto* iconImage = PopupLayout::Rect(*rect->gameObject(), "Icon", {0.0f, 14.0f}, {110.0f, 110.0f})
                        ->gameObject()
                        ->AddComponent<engine::Image>();
  iconImage->SetPreserveAspect(true);
  iconImage->SetRaycastTarget(false);
  view->icon = iconImage;
  // The veil dims a booster that is not chosen; the lit rim shows one that can be or is chosen.
  view->inactiveMarker = Marker(*rect->gameObject(), "InactiveMarker", "UI/Tiles/BoosterInactive");
  view->activeMarker = Marker(*rect->gameObject(), "ActiveMarker", "UI/Tiles/BoosterActive");
  // The label's centre sits 24 above the tile's bottom edge, at -170 / 2 + 24 = -61, and its width
  // is 160 - 20 = 140.
  view->amountText = PopupLayout::Label(*rect->gameObject(), "AmountText", {0.0f, -SIZE.y / 2.0f + 24.0f},
                                        {SIZE.x - 20.0f, 40.0f}, 32.0f);
  return view;
}

// A null buff is allowed: it counts as 0 owned, so the toggle cannot be pressed and the icon gets
// an empty sprite name. The amount is read once per call and does not follow the inventory until
// Show runs again.
void BuffView::Show(const std::shared_ptr<BuffInventoryItem>& buff) {
  BaseTargetViewer::Show(buff);
  engine::Toggle* control = toggle.Get();
  if (control != nullptr) {
    control->OnValueChanged().RemoveAllListeners();
  }
  const int amount = buff != nullptr ? OwnedAmount(buff->Item().ItemId) : 0;
  if (engine::Text* label = amountText.Get()) {
    label->SetText(std::to_string(amount));
  }
  if (control != nullptr) {
    // The listener captures a bare this, so it must not outlive the view; Hide takes it off again.
    EventCallbackExtensions::ReplaceListeners(control->OnValueChanged(), [this](bool on) { OnToggleChanged(on); });
  }
  SetMarkers(false, true);
  if (engine::GameObject* marker = activeMarker.Get()) {
    marker->SetActive(amount > 0);
  }
  if (control != nullptr) {
    // A toggle that was on reports the switch-off once, to whoever listens now.
    control->SetIsOn(false);
    control->SetInteractable(amount > 0);
  }
  const BuffItemJson* data = buff != nullptr ? buff->CustomData() : nullptr;
  if (engine::Image* image = icon.Get()) {
    // Named by its key; the front end draws it from the art.
    image->SetSprite(data != nullptr ? data->IconAddressable : "");
  }
}

void BuffView::Hide() {
  if (engine::Toggle* control = toggle.Get()) {
    control->OnValueChanged().RemoveAllListeners();
  }
  BaseTargetViewer::Hide();
}

// Goes through Hide so that the toggle's listener is removed even when the tile is destroyed while
// still shown.
void BuffView::OnDestroy() {
  Hide();
  BaseTargetViewer::OnDestroy();
}

void BuffView::OnToggleChanged(bool on) {
  // The markers change before the event goes out, so handlers find the tile already in its new
  // state.
  SetMarkers(on, !on);
  // A copy: a handler may show another booster on this view.
  const std::shared_ptr<BuffInventoryItem> buff = target;
  OnBuffSelectedEvent.Invoke(on, buff);
}

// The two markers are independent: one that no longer exists is skipped and the other is still
// set.
void BuffView::SetMarkers(bool active, bool inactive) {
  if (engine::GameObject* marker = activeMarker.Get()) {
    marker->SetActive(active);
  }
  if (engine::GameObject* marker = inactiveMarker.Get()) {
    marker->SetActive(inactive);
  }
}

} // namespace Marivel
