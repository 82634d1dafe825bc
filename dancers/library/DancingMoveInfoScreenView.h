#pragma once

#include "dancers/library/DancingMoveListItemView.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "foundation/ui/BaseTargetViewer.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace Marivel::GUI::DanceLibrary {

class AnimationScrollView;
class ICurrencyBar;

// The page of one move: its name and description, and the two dancers performing it.
class DancingMoveInfoScreenView : public Common::GUI::BaseTargetViewer<DancingMoveInfoRecordPtr> {
public:
  engine::Signal<> BackButtonClicked;

  void Setup(engine::Button* back, ICurrencyBar* currencies, engine::Text* name, engine::Text* description,
             AnimationScrollView* preview);
  void Show(const DancingMoveInfoRecordPtr& record) override;
  // Hides the preview dancers with the page (they are drawn on a canvas of their own).
  void Hide() override;
  engine::Button* BackButton() const { return backButton.Get(); }

private:
  engine::Ref<engine::Button> backButton;
  ICurrencyBar* topBarView = nullptr;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> descriptionText;
  engine::Ref<AnimationScrollView> imageScrollView;
};

} // namespace Marivel::GUI::DanceLibrary
