#pragma once

#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/ui/BaseTargetViewer.h"
#include "foundation/ui/ViewSpawner.h"
#include "menus/topbar/TopBarView.h"

#include <memory>
#include <vector>

namespace Marivel {

class Character;
class DancerCharacterView;

// The owned dancers as cards, highest level first (equal levels in the account's order), with a
// male and a female filter of which at most one is on.
class CharacterGrid : public Common::GUI::BaseTargetViewer<std::vector<std::shared_ptr<Character>>> {
public:
  using Characters = std::vector<std::shared_ptr<Character>>;
  static CharacterGrid* Build(engine::GameObject& parent);

  // Once per click on a card, with the card's dancer.
  engine::Signal<const std::shared_ptr<Character>&> OnCharacterSelectedEvent;

  void Show(const Characters& characters) override;
  void Hide() override;
  void Refresh();
  void OnMaleToggleChanged(bool value);
  void OnFemaleToggleChanged(bool value);

  const std::vector<DancerCharacterView*>& CharacterViews() const { return characterViews; }
  engine::Toggle* MaleToggle() const { return maleGenderToggle.Get(); }
  engine::Toggle* FemaleToggle() const { return femaleGenderToggle.Get(); }
  engine::Button* BackButton() const { return backButton.Get(); }
  // The scene's top bar over the grid: it takes the grid's title and second label and shows the
  // currencies; the back button keeps the player bar's corner.
  void SetTopBarView(GUI::TopBarView* value);
  GUI::TopBarView* TopBar() const { return topBarView.Get(); }
  bool IsMaleFilterOn() const { return isMaleFilterOn; }
  bool IsFemaleFilterOn() const { return isFemaleFilterOn; }

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  engine::Ref<engine::Toggle> maleGenderToggle;
  engine::Ref<engine::Toggle> femaleGenderToggle;
  engine::Ref<engine::Button> backButton;
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> skinsText;
  engine::Ref<GUI::TopBarView> topBarView;
  engine::Ref<Common::GUI::ViewSpawner> characterViewSpawner;
  std::vector<DancerCharacterView*> characterViews;
  std::vector<engine::Connection> cardConnections;
  bool isMaleFilterOn = false;
  bool isFemaleFilterOn = false;
};

} // namespace Marivel
