/*
 * Builds a two-sided reward card and animates its turn from back to front. Build creates both
 * faces and keeps references to them, Show fills them from the card data, and Turn hides the front
 * and runs the sequence that swaps the faces. Build and Show leave the front active, so the
 * face-down state begins with Turn.
 */
#include "menus/rewards/CardRewardView.h"

#include "engine/ui/RectTransform.h"
#include "foundation/popups/PopupLayout.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Marivel {

namespace tw = platform::tween;

namespace {
constexpr engine::Vector2 CARD_SIZE{300.0f, 420.0f};

// Card pictures are no raycast targets, so they do not catch presses meant for other widgets.
engine::Image* CardImage(engine::RectTransform& rect, const std::string& sprite) {
  auto* image = rect.gameObject()->AddComponent<engine::Image>();
  image->SetSprite(sprite);
  image->SetRaycastTarget(false);
  return image;
}
} // namespace

CardRewardView* CardRewardView::Build(engine::GameObject& parent, const std::string& name, engine::Vector2 position) {
  engine::RectTransform* rect = PopupLayout::Rect(parent, name, position, CARD_SIZE);
  auto* view = rect->gameObject()->AddComponent<CardRewardView>();
  engine::RectTransform* front = PopupLayout::Stretched(*rect->gameObject(), "CardFront");
  CardImage(*front, "HUD/CardFront");
  view->rewardView = RewardView::Build(*front->gameObject(), "RewardView", {0.0f, 10.0f}, 200.0f);
  engine::RectTransform* back = PopupLayout::Stretched(*rect->gameObject(), "CardBack");
  CardImage(*back, "HUD/CardBack");
  engine::RectTransform* backPicture =
      PopupLayout::Rect(*back->gameObject(), "BackImage", {0.0f, 20.0f}, {200.0f, 200.0f});
  view->cardBackImage = CardImage(*backPicture, "");
  view->cardBackText = PopupLayout::Label(*back->gameObject(), "BackText", {0.0f, -150.0f}, {260.0f, 70.0f}, 44.0f);
  view->cardBack = back->gameObject();
  view->cardFront = front->gameObject();
  return view;
}

// The text and the picture on the back are independent: each is hidden when the card has none, so
// a second Show leaves nothing of the previous card visible.
void CardRewardView::Show(const CardRewardData& card) {
  gameObject()->SetActive(true);
  if (RewardView* reward = rewardView.Get()) {
    reward->Show(card.RewardData);
  }
  if (engine::Text* text = cardBackText.Get()) {
    text->gameObject()->SetActive(card.HasText());
    if (card.HasText()) {
      text->SetText(card.BackText);
    }
  }
  if (engine::Image* image = cardBackImage.Get()) {
    image->gameObject()->SetActive(card.HasSprite());
    if (card.HasSprite()) {
      image->SetSprite(card.BackSprite);
    }
  }
}

void CardRewardView::Turn(float delay, float duration) {
  engine::GameObject* back = cardBack.Get();
  engine::GameObject* front = cardFront.Get();
  if (back == nullptr || front == nullptr) {
    return;
  }
  // The front waits edge-on at -90 degrees, so that it can swing in to 0 once the back has reached
  // 90.
  front->transform()->SetLocalEulerAngles({0.0f, -90.0f, 0.0f});
  front->SetActive(false);
  // A second call replaces the running turn; otherwise two sequences would rotate the same faces.
  if (turn != nullptr) {
    turn->Kill();
  }
  turn = tw::Tweens::CreateSequence();
  turn->SetTarget(this);
  // With delay 0.5 and duration 0.4 the back turns from 0.5 to 0.7 and the front from 0.7 to 0.9.
  turn->AppendInterval(delay);
  auto away = tw::TransformTweens::RotateLocal(back->transform(), {0.0f, 90.0f, 0.0f}, duration / 2.0f);
  away->SetEase(tw::Ease::Linear);
  engine::Ref<engine::GameObject> backRef(back);
  engine::Ref<engine::GameObject> frontRef(front);
  // The faces are swapped at the midpoint, when both are edge-on. The references are checked
  // because either object may be gone by then.
  away->OnComplete([backRef, frontRef] {
    if (engine::GameObject* b = backRef.Get()) {
      b->SetActive(false);
    }
    if (engine::GameObject* f = frontRef.Get()) {
      f->SetActive(true);
    }
  });
  turn->Append(away);
  auto in = tw::TransformTweens::RotateLocal(front->transform(), {0.0f, 0.0f, 0.0f}, duration / 2.0f);
  in->SetEase(tw::Ease::Linear);
  turn->Append(in);
}

// Stops the sequence with the view, so that it does not go on rotating faces that are being
// destroyed.
void CardRewardView::OnDestroy() {
  if (turn != nullptr) {
    turn->Kill();
    turn = nullptr;
  }
}

} // namespace Marivel
