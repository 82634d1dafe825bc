/*
 * Fills one row with a pending reward and reports taps on its collect button. Show copies the
 * reward, sets the texts and icon and wires the button; a tap then raises the event with that
 * reward, and collecting it is up to the subscribers. Hide unwires the button and deactivates the
 * row, after which Show can reuse it for another reward. Event subscribers stay through Hide and
 * Show and are cleared on destruction.
 */
#include "menus/pending/PendingRewardView.h"

#include "engine/ui/RectTransform.h"
#include "foundation/common/EnumNames.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/popups/PopupLayout.h"
#include "menus/market/EconomyLayout.h"
#include "progression/rewards/ItemsUtil.h"

#include <cstdio>

namespace Marivel {

PendingRewardView* PendingRewardView::Build(engine::GameObject& parent, const std::string& name,
                                            engine::Vector2 position) {
  engine::RectTransform* rect = PopupLayout::Rect(parent, name, position, {1500.0f, 120.0f});
  auto* view = rect->gameObject()->AddComponent<PendingRewardView>();
  auto* background = rect->gameObject()->AddComponent<engine::Image>();
  background->SetSprite("Pending/Row");
  background->SetType(engine::ImageType::Sliced);
  background->SetRaycastTarget(false);
  engine::GameObject& row = *rect->gameObject();
  auto* icon =
      PopupLayout::Rect(row, "Icon", {-660.0f, 0.0f}, {96.0f, 96.0f})->gameObject()->AddComponent<engine::Image>();
  icon->SetPreserveAspect(true);
  icon->SetRaycastTarget(false);
  view->iconImage = icon;
  view->nameText = PopupLayout::Label(row, "Name", {-360.0f, 0.0f}, {460.0f, 70.0f}, 38.0f);
  view->receivedTimeText = PopupLayout::Label(row, "ReceivedTime", {20.0f, 0.0f}, {260.0f, 60.0f}, 32.0f);
  view->sourceText = PopupLayout::Label(row, "Source", {330.0f, 0.0f}, {360.0f, 60.0f}, 28.0f);
  view->getButton =
      EconomyLayout::Button(row, "GetButton", {620.0f, 0.0f}, {220.0f, 90.0f}, "PENDING_REWARDS_GET_BUTTON", 34.0f);
  return view;
}

std::string PendingRewardView::ShortDate(std::chrono::system_clock::time_point time) {
  // Cuts the time down to a whole day in UTC, so close to midnight the date can differ from the
  // player's local one.
  const std::chrono::year_month_day date(std::chrono::floor<std::chrono::days>(time));
  const int year = static_cast<int>(date.year());
  const unsigned month = static_cast<unsigned>(date.month());
  const unsigned day = static_cast<unsigned>(date.day());
  char text[32];
  // 5 March 2026 gives "05.03.2026" in Russian, with leading zeros, and "3/5/2026" in every other
  // language, month first and without them.
  if (Localization::LocalizationManager::CurrentLanguage() == engine::SystemLanguage::Russian) {
    std::snprintf(text, sizeof text, "%02u.%02u.%04d", day, month, year);
  } else {
    std::snprintf(text, sizeof text, "%u/%u/%04d", month, day, year);
  }
  return text;
}

void PendingRewardView::Show(const PendingGameLevelReward& reward) {
  // The row keeps its own copy, so the caller's reward need not outlive this call.
  target = reward;
  gameObject()->SetActive(true);
  std::string name;
  std::string icon;
  ItemsUtil::GetNameAndIconAddressable(reward.Id, name, icon);
  if (engine::Text* text = nameText.Get()) text->SetText(name + " x" + std::to_string(reward.Amount));
  if (engine::Image* image = iconImage.Get()) {
    // Set in both directions because rows are reused: a reward without an icon hides the image,
    // and the next one with an icon must bring it back.
    image->gameObject()->SetActive(!icon.empty());
    image->SetSprite(icon);
  }
  if (engine::Text* text = receivedTimeText.Get()) text->SetText(ShortDate(reward.ReceivedDateTime()));
  if (engine::Text* text = sourceText.Get()) text->SetText("Source: " + std::string(Common::EnumName(reward.Source)));
  // Puts the reward into the scene object's name, for example "PendingRewardView[drink: 5]", which
  // tells the rows apart in the object tree.
  gameObject()->SetName("PendingRewardView[" + reward.Id + ": " + std::to_string(reward.Amount) + "]");
  if (engine::Button* button = getButton.Get()) {
    engine::Ref<PendingRewardView> self(this);
    // Show may run many times on one row; without this, a single tap would raise the event once
    // for each earlier Show.
    button->OnClick().RemoveAllListeners();
    button->OnClick().AddListener([self] {
      if (PendingRewardView* view = self.Get()) {
        // A subscriber may call Show on this same row while the event runs, which overwrites
        // target; the copy keeps the reward unchanged for all subscribers.
        const PendingGameLevelReward chosen = view->target;
        view->onGetButtonClickedEvent.Invoke(chosen);
      }
    });
  }
}

void PendingRewardView::Hide() {
  if (engine::Button* button = getButton.Get()) button->OnClick().RemoveAllListeners();
  gameObject()->SetActive(false);
}

void PendingRewardView::OnDestroy() {
  if (engine::Button* button = getButton.Get()) button->OnClick().RemoveAllListeners();
  onGetButtonClickedEvent.Clear();
}

} // namespace Marivel
