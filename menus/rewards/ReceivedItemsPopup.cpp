/*
 * Lays out a reward popup in code and splits its reward list over two rows. BuildTemplate creates
 * the widgets and hands them to the component, Awake makes the popup transparent and wires both
 * closing buttons, and OnInitialize fills the rows from data before it starts the routine that
 * makes them visible. OnDestroy stops that routine and clears the button listeners.
 */
#include "menus/rewards/ReceivedItemsPopup.h"

#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Image.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/popups/PopupLayout.h"

namespace Marivel {

void ReceivedItemsPopup::BuildTemplate(engine::GameObject& root) {
  PopupLayout::Root(root);
  auto* view = root.AddComponent<ReceivedItemsPopup>();
  engine::Image* overlay = PopupLayout::Overlay(root, engine::Color{0.0f, 0.0f, 0.0f, 0.6f});
  view->overlayButton = overlay->gameObject()->AddComponent<engine::Button>();
  // The group sits on the root, so one alpha value hides or shows the overlay and the panel
  // together.
  view->canvasGroup = root.AddComponent<engine::CanvasGroup>();
  engine::GameObject& panel = *PopupLayout::Panel(root, {1200.0f, 820.0f})->gameObject();
  view->messageText = PopupLayout::Label(panel, "Message", {0.0f, 310.0f}, {1080.0f, 120.0f}, 44.0f);
  engine::RectTransform* top = PopupLayout::Rect(panel, "TopRewards", {0.0f, 110.0f}, {1100.0f, 240.0f});
  view->topRewardsView = top->gameObject()->AddComponent<StageInfoRewardView>();
  engine::RectTransform* bottom = PopupLayout::Rect(panel, "BottomRewards", {0.0f, -140.0f}, {1100.0f, 240.0f});
  view->bottomRewardsView = bottom->gameObject()->AddComponent<StageInfoRewardView>();
  engine::Text* caption = nullptr;
  view->closeButton = PopupLayout::ButtonWithCaption(panel, "CloseButton", {0.0f, -330.0f}, {360.0f, 110.0f}, &caption);
  if (caption != nullptr) {
    caption->SetText(Localization::LocalizationManager::GetLocalizedString("RECEIVED_ITEMS_POPUP_OK"));
  }
}

void ReceivedItemsPopup::RegisterTemplate() {
  engine::TemplateRegistry::Register(std::string(DialogManager::PATH) + "/" +
                                         DialogManager::DialogClassName<ReceivedItemsPopup>(),
                                     [](engine::GameObject& root) { BuildTemplate(root); });
}

void ReceivedItemsPopup::Awake() {
  BaseDialogData::Awake();
  if (engine::CanvasGroup* group = canvasGroup.Get()) {
    group->SetAlpha(0.0f);
  }
  // The listeners hold a Ref and test it on each press, so a press that comes after the popup is
  // gone does nothing.
  engine::Ref<ReceivedItemsPopup> self(this);
  for (engine::Button* button : {closeButton.Get(), overlayButton.Get()}) {
    if (button != nullptr) {
      button->OnClick().AddListener([self] {
        if (ReceivedItemsPopup* popup = self.Get()) {
          popup->Close();
        }
      });
    }
  }
}

// Takes a localisation key, not finished text, so a caller must not pass a message it has already
// translated.
void ReceivedItemsPopup::SetMessageText(const std::string& key) {
  if (engine::Text* text = messageText.Get()) {
    text->SetText(Localization::LocalizationManager::GetLocalizedString(key));
  }
}

void ReceivedItemsPopup::OnInitialize() {
  // With five rewards and a split of 3, the top row gets items 0 to 2 and the bottom row items 3
  // and 4. With three or fewer the bottom row is switched off.
  const std::size_t n = data.size();
  const auto split = static_cast<std::size_t>(REWARDS_FOR_TOP_VIEW);
  StageInfoRewardView* bottom = bottomRewardsView.Get();
  if (bottom != nullptr) {
    bottom->gameObject()->SetActive(n > split);
  }
  if (StageInfoRewardView* top = topRewardsView.Get()) {
    // The partial copy is made only when n exceeds the split; with two rewards, begin() + 3 would
    // lie past the end.
    top->Show(n <= split ? data
                         : std::vector<RewardData>(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(split)));
  }
  if (bottom != nullptr && n > split) {
    bottom->Show(std::vector<RewardData>(data.begin() + static_cast<std::ptrdiff_t>(split), data.end()));
  }
  // Stops an earlier run first, so initialising again leaves a single routine pending.
  StopRoutine(appear);
  appear = StartRoutine(ShowNextFrame());
}

engine::Routine ReceivedItemsPopup::ShowNextFrame() {
  co_await engine::NextFrame{};
  if (engine::CanvasGroup* group = canvasGroup.Get()) {
    group->SetAlpha(1.0f);
  }
}

void ReceivedItemsPopup::OnDestroy() {
  StopRoutine(appear);
  for (engine::Button* button : {closeButton.Get(), overlayButton.Get()}) {
    if (button != nullptr) {
      button->OnClick().RemoveAllListeners();
    }
  }
}

} // namespace Marivel
