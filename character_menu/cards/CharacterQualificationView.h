/*
 * Declares the qualification card, whose button state follows the model's level. Its level
 * connection lasts from Show with a model until the next Show, Hide or destruction, and the button
 * click leaves the card as a signal without arguments.
 */
#pragma once

#include "character_menu/cards/ExperienceTransitionView.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/ui/Button.h"
#include "foundation/ui/BaseTargetViewer.h"
#include "progression/experience/CharacterQualificationExperienceModel.h"

#include <memory>

namespace Marivel {

// The dancer's qualification and the next one, with the button that opens the qualification
// training while a next qualification exists.
class CharacterQualificationView
    : public Common::GUI::BaseTargetViewer<std::shared_ptr<CharacterQualificationExperienceModel>> {
public:
  static CharacterQualificationView* Build(engine::GameObject& parent, engine::Vector2 position);

  engine::Signal<> OnUpgradeButtonClickedEvent;

  void Show(const std::shared_ptr<CharacterQualificationExperienceModel>& model) override;
  void Hide() override;
  // Reads everything from the current target, so it can be called at any time, also with no
  // target.
  void Refresh();
  engine::Button* UpgradeButton() const { return upgradeButton.Get(); }
  ExperienceTransitionView* TransitionView() const { return experienceTransitionView.Get(); }

protected:
  // The connected callback holds this view's pointer, so the connection must not outlive the view.
  void OnDestroy() override { levelChanged = {}; }

private:
  engine::Ref<ExperienceTransitionView> experienceTransitionView;
  engine::Ref<engine::Button> upgradeButton;
  engine::Connection levelChanged;
};

} // namespace Marivel
