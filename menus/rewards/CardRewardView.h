#pragma once

#include "battle/manager/BattleDialogs.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/rewards/RewardView.h"
#include "platform/tween/Sequence.h"

namespace Marivel {

// A reward on a card that lies face down and turns over: the back (a picture and/or a text), then
// the face with the reward.
class CardRewardView : public engine::Component {
public:
  static CardRewardView* Build(engine::GameObject& parent, const std::string& name, engine::Vector2 position);

  void Show(const CardRewardData& card);
  // Waits `delay`, turns the back away over half of `duration`, then the face in (scaled time).
  void Turn(float delay, float duration);

  engine::GameObject* Back() const { return cardBack.Get(); }
  engine::GameObject* Front() const { return cardFront.Get(); }
  engine::Image* BackImage() const { return cardBackImage.Get(); }
  engine::Text* BackText() const { return cardBackText.Get(); }
  RewardView* FrontReward() const { return rewardView.Get(); }

protected:
  void OnDestroy() override;

private:
  engine::Ref<engine::GameObject> cardBack;
  engine::Ref<engine::GameObject> cardFront;
  engine::Ref<engine::Image> cardBackImage;
  engine::Ref<engine::Text> cardBackText;
  engine::Ref<RewardView> rewardView;
  platform::tween::SequencePtr turn;
};

} // namespace Marivel
