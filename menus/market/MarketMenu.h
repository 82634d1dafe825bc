#pragma once

#include "engine/core/Component.h"
#include "engine/core/LifeToken.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Connection.h"
#include "engine/core/ConnectionList.h"

#include <memory>

namespace Marivel {

class MarketPopup;
namespace Tutorial {
class TutorialManager;
}

// The market scene: opens the market with its home button, leads the market tutorial (steps 112
// to 119) and goes back to the scene before when the market's back button is pressed.
class MarketMenu : public engine::Component {
public:
  static constexpr float START_DELAY = 0.5f;

  MarketPopup* Popup() const { return popup.Get(); }

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  engine::Routine StartAfterDelay();
  void Show(int step);
  void OnTutorialCompleted(int id);
  void OnActiveTabChanged();
  void OnBuyButtonClicked();
  void OnPurchaseDialogClosed();
  void OnBackButtonClicked();
  void StopListeningToPurchases();

  std::shared_ptr<Tutorial::TutorialManager> tutorials;
  engine::Ref<MarketPopup> popup;
  engine::RoutineHandle start;
  engine::LifeToken life;
  engine::Connection tutorialListener;
  engine::ConnectionList purchaseListeners;
  engine::Connection backListener;
};

} // namespace Marivel
