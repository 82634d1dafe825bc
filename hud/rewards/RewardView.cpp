/*
 * Builds a reward tile in code and fills it with one reward at a time. Build creates the child
 * images and texts and hands them over through SetParts, after which Show may be called repeatedly
 * on the same tile. Parts are held as references that can be empty, so Show skips a missing one.
 * The icon's fade is the one thing that goes on after Show returns, which is why a new Show and
 * the destruction of the view both kill it.
 */
#include "hud/rewards/RewardView.h"

#include "engine/ui/RectTransform.h"
#include "foundation/popups/PopupLayout.h"
#include "hud/widgets/WidgetTweens.h"
#include "platform/tween/Tweens.h"

#include <string>

namespace Marivel {

RewardView* RewardView::Build(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                              float size) {
  // The extra 70 units make room for the texts. With size 160 the tile is 160 by 230, the glow
  // covers y -45 to 115, and the amount and name are centred at -55 and -105.
  engine::RectTransform* rect = PopupLayout::Rect(parent, name, position, {size, size + 70.0f});
  auto* view = rect->gameObject()->AddComponent<RewardView>();
  engine::RectTransform* glowRect = PopupLayout::Rect(*rect->gameObject(), "Glow", {0.0f, 35.0f}, {size, size});
  auto* glow = glowRect->gameObject()->AddComponent<engine::Image>();
  glow->SetSprite("HUD/RewardGlow");
  // The pictures are decoration, so they must not catch pointer input.
  glow->SetRaycastTarget(false);
  engine::RectTransform* iconRect =
      PopupLayout::Rect(*rect->gameObject(), "Icon", {0.0f, 35.0f}, {size * 0.7f, size * 0.7f});
  auto* icon = iconRect->gameObject()->AddComponent<engine::Image>();
  icon->SetRaycastTarget(false);
  engine::Text* amount =
      PopupLayout::Label(*rect->gameObject(), "Amount", {0.0f, -size * 0.5f + 25.0f}, {size, 50.0f}, 38.0f);
  engine::Text* label =
      PopupLayout::Label(*rect->gameObject(), "Name", {0.0f, -size * 0.5f - 25.0f}, {size + 40.0f, 44.0f}, 28.0f);
  view->SetParts(icon, glowRect->gameObject(), amount, label);
  return view;
}

void RewardView::SetParts(engine::Image* icon, engine::GameObject* particles, engine::Text* amount,
                          engine::Text* name) {
  iconImage = icon;
  particleEffect = particles;
  amountText = amount;
  nameText = name;
}

void RewardView::Show(const RewardData& reward) {
  target = reward;
  gameObject()->SetActive(true);
  const bool hasIcon = !reward.SpriteAddressable.empty();
  if (engine::Image* icon = iconImage.Get()) {
    icon->gameObject()->SetActive(hasIcon);
    // The kill comes before the reset to transparent: a fade left from an earlier Show would
    // otherwise go on writing its own alpha over the new start value.
    platform::tween::Tweens::Kill(icon);
    icon->SetColor(engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
    if (hasIcon) {
      icon->SetSprite(reward.SpriteAddressable);
      // On real time: rewards also show over a frozen game (a paused battle's dialogs).
      GUI::WidgetTweens::Fade(icon, 1.0f, appearDuration)->SetUpdate(platform::tween::UpdateType::Unscaled);
    }
  }
  if (engine::GameObject* particles = particleEffect.Get()) {
    particles->SetActive(hasIcon);
  }
  if (engine::Text* amount = amountText.Get()) {
    // A reused view must not keep the amount of the reward it showed before.
    amount->SetText(reward.ShowAmount() ? std::to_string(reward.Amount) : std::string());
  }
  if (engine::Text* name = nameText.Get()) {
    name->SetText(reward.DisplayName);
  }
}

void RewardView::Hide() {
  // Target() gives back an empty reward once the tile is hidden, not the last one shown.
  target = RewardData{};
  gameObject()->SetActive(false);
}

void RewardView::OnDestroy() {
  if (engine::Image* icon = iconImage.Get()) {
    platform::tween::Tweens::Kill(icon);
  }
}

} // namespace Marivel
