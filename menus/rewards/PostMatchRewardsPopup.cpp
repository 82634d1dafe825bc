/*
 * Shows the rewards of a match as a row of cards that slides in, after which the cards turn over
 * one by one and the next button fades in. OnInitialize builds one card per data entry and
 * schedules all three animations at once; their delays, not callbacks, keep them in order.
 * OnAnimationsFinishedEvent is raised when the button's fade ends. OnDestroy stops the slide and
 * the fade, while each card ends its own turn.
 */
#include "menus/rewards/PostMatchRewardsPopup.h"

#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Image.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/popups/PopupLayout.h"
#include "hud/widgets/WidgetTweens.h"
#include "platform/tween/Tweens.h"

#include <string>

namespace Marivel {

namespace tw = platform::tween;

namespace {
// Cards are 300 wide, so a step of 340 leaves a gap of 40 between neighbours.
constexpr float CARD_STEP = 340.0f;
constexpr float SLIDE_DISTANCE = 2000.0f;
} // namespace

void PostMatchRewardsPopup::BuildTemplate(engine::GameObject& root) {
  PopupLayout::Root(root);
  auto* view = root.AddComponent<PostMatchRewardsPopup>();
  PopupLayout::Overlay(root, engine::Color{0.0f, 0.0f, 0.0f, 0.7f});
  engine::RectTransform* content = PopupLayout::Stretched(root, "Content");
  view->contentGroup = content->gameObject()->AddComponent<engine::CanvasGroup>();
  engine::Text* title = PopupLayout::Label(*content->gameObject(), "Title", {0.0f, 380.0f}, {1200.0f, 110.0f}, 72.0f);
  title->SetText(Localization::LocalizationManager::GetLocalizedString("POST_MATCH_REWARDS_TITLE"));
  view->row = PopupLayout::Rect(*content->gameObject(), "Cards", {0.0f, 20.0f}, {1600.0f, 440.0f});
  engine::Text* caption = nullptr;
  view->nextButton =
      PopupLayout::ButtonWithCaption(*content->gameObject(), "NextButton", {0.0f, -380.0f}, {420.0f, 110.0f}, &caption);
  if (caption != nullptr) {
    caption->SetText(Localization::LocalizationManager::GetLocalizedString("POST_MATCH_REWARDS_NEXT"));
  }
  // The button has its own group beside the content's, so its fade runs apart from the reveal of
  // the whole content.
  view->nextButtonGroup = view->nextButton->gameObject()->AddComponent<engine::CanvasGroup>();
}

void PostMatchRewardsPopup::RegisterTemplate() {
  engine::TemplateRegistry::Register(std::string(DialogManager::PATH) + "/" +
                                         DialogManager::DialogClassName<PostMatchRewardsPopup>(),
                                     [](engine::GameObject& root) { BuildTemplate(root); });
}

void PostMatchRewardsPopup::OnInitialize() {
  // Hidden until SlideIn has moved the row aside; otherwise the cards would show at their resting
  // place for a frame.
  if (engine::CanvasGroup* group = contentGroup.Get()) {
    group->SetAlpha(0.0f);
  }
  const int n = static_cast<int>(data.size());
  engine::RectTransform* parent = row.Get();
  for (int i = 0; i < n && parent != nullptr; ++i) {
    // Centres the row on x = 0: 3 cards lie at -340, 0 and 340, 2 cards at -170 and 170.
    const float x = (static_cast<float>(i) - 0.5f * static_cast<float>(n - 1)) * CARD_STEP;
    CardRewardView* card =
        CardRewardView::Build(*parent->gameObject(), "CardRewardView_" + std::to_string(i), {x, 0.0f});
    card->Show(data[static_cast<std::size_t>(i)]);
    cards.emplace_back(card);
  }
  StopRoutine(slideRoutine);
  slideRoutine = StartRoutine(SlideIn());
  for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
    if (CardRewardView* card = cards[static_cast<std::size_t>(i)].Get()) {
      // The first turn waits for the slide's duration and each further card one cardAnimationDelay
      // more: with 0.5 and 0.2 the cards start at 0.5, 0.7 and 0.9.
      card->Turn(cardAnimationDelay * static_cast<float>(i) + moveCardAnimationDuration, openCardAnimationDuration);
    }
  }
  if (engine::CanvasGroup* group = nextButtonGroup.Get()) {
    group->SetAlpha(0.0f);
    auto fade = GUI::WidgetTweens::Fade(group, 1.0f, canvasFadeDuration);
    fade->SetEase(tw::Ease::Linear);
    fade->SetDelay(NextButtonFadeDelay(n));
    // The fade may outlast the popup, so its callback goes through a reference that can be empty.
    engine::Ref<PostMatchRewardsPopup> self(this);
    fade->OnComplete([self] {
      if (PostMatchRewardsPopup* popup = self.Get()) {
        popup->OnAnimationsFinishedEvent.Invoke();
      }
    });
  } else {
    // Without a group there is no fade to wait for, so the event is raised at once, still inside
    // OnInitialize; listeners added later do not hear it.
    OnAnimationsFinishedEvent.Invoke();
  }
  if (engine::Button* button = nextButton.Get()) {
    // Only its transparency is animated: a press before it shows still closes the popup.
    engine::Ref<PostMatchRewardsPopup> self(this);
    button->OnClick().AddListener([self] {
      if (PostMatchRewardsPopup* popup = self.Get()) {
        popup->Close();
      }
    });
  }
}

engine::Routine PostMatchRewardsPopup::SlideIn() {
  co_await engine::NextFrame{};
  if (engine::RectTransform* rect = row.Get()) {
    // The resting place is read before the row is moved, since it is also the target of the slide.
    // The row starts 2000 to the right of it.
    const engine::Vector2 rest = rect->AnchoredPosition();
    rect->SetAnchoredPosition({rest.x + SLIDE_DISTANCE, rest.y});
    GUI::WidgetTweens::AnchorPosX(rect, rest.x, moveCardAnimationDuration);
  }
  // Comes after the row has been moved, so the first visible frame already has the cards at the
  // start of the slide.
  if (engine::CanvasGroup* group = contentGroup.Get()) {
    group->SetAlpha(1.0f);
  }
}

void PostMatchRewardsPopup::OnDestroy() {
  // Stopped as well as the tweens, because a routine still waiting for its frame would start a new
  // slide.
  StopRoutine(slideRoutine);
  if (engine::Button* button = nextButton.Get()) {
    button->OnClick().RemoveAllListeners();
  }
  if (engine::CanvasGroup* group = nextButtonGroup.Get()) {
    tw::Tweens::Kill(group);
  }
  if (engine::RectTransform* rect = row.Get()) {
    tw::Tweens::Kill(rect);
  }
  // Drops the listeners, so the event holds nothing of theirs after the popup is gone.
  OnAnimationsFinishedEvent.Clear();
}

} // namespace Marivel
