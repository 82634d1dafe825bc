#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/ui/ViewSpawner.h"
#include "menus/topbar/BarView.h"
#include "progression/common/ResourceType.h"

#include <memory>
#include <string>
#include <vector>

namespace Marivel {
class PlayerAccount;
}

namespace Marivel::GUI {

// The strip at the top of menus and full-screen dialogs: title, second label, the player bar,
// and one amount per currency or energy the screen asks for, the plus button after them.
class TopBarView : public engine::Component {
public:
  void SetBarView(BarView* value) { barView = value; }
  void SetCurrencyViewsSpawner(Common::GUI::ViewSpawner* value) { currencyViewsSpawner = value; }
  void SetEnergyViewsSpawner(Common::GUI::ViewSpawner* value) { energyViewsSpawner = value; }
  void SetPlusButton(engine::Button* value) { plusButton = value; }
  void SetSceneNameText(engine::Text* value) { sceneNameText = value; }
  void SetSecondLabelText(engine::Text* value) { secondLabelText = value; }
  BarView* Bar() const { return barView.Get(); }
  engine::Button* PlusButton() const { return plusButton.Get(); }
  engine::Text* SceneNameText() const { return sceneNameText.Get(); }

  void SetSceneName(const std::string& text);
  void SetSecondLabel(const std::string& text);
  // Currencies (SC, HC, TC, AC, VC, SO) and energies (PE, BE) in the order given; any other type
  // is skipped.
  void ShowCurrencies(const std::vector<ResourceType>& types);
  void UpdatePlayerName();
  void Dispose();

protected:
  void Awake() override;
  void OnDestroy() override { Dispose(); }

private:
  void PlusButtonLast(Common::GUI::ViewSpawner* spawner);

  engine::Ref<BarView> barView;
  engine::Ref<Common::GUI::ViewSpawner> currencyViewsSpawner;
  engine::Ref<Common::GUI::ViewSpawner> energyViewsSpawner;
  engine::Ref<engine::Button> plusButton;
  engine::Ref<engine::Text> sceneNameText;
  engine::Ref<engine::Text> secondLabelText;
  std::shared_ptr<PlayerAccount> playerAccount;
  int plusListener = 0;
};

} // namespace Marivel::GUI
