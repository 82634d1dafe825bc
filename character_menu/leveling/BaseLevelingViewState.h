#pragma once

#include "character_menu/leveling/TrainItemModel.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "progression/backend/ItemIdAndAmount.h"
#include "progression/catalog/ItemsCatalog.h"
#include "progression/common/ItemType.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::playfab {
struct PlayFabError;
}

namespace Marivel {

class Character;
class ClickPreventerPopup;
class PersonnelSaveData;
class PlayerAccount;

// What one opening of the leveling panel raises, and how: the item kinds it offers and the
// backend call that spends them. The panel itself never changes progress; after the backend
// answers, the mode fetches what changed, tells the panel, and for some modes opens a result popup.
class BaseLevelingViewState : public std::enable_shared_from_this<BaseLevelingViewState> {
public:
  using Drinks = std::vector<ItemIdAndAmount>;

  BaseLevelingViewState(std::shared_ptr<Character> character, std::shared_ptr<PersonnelSaveData> personnel);
  virtual ~BaseLevelingViewState();

  // Raised after a successful upgrade, once the changed data is known.
  engine::Signal<> OnUpgradedEvent;
  // Raised when the mode's result popup closes.
  engine::Signal<> LevelingResultPopupClosed;
  // Raised when the backend could not carry out the request (the reason was shown to the player).
  engine::Signal<> OnUpgradeFailedEvent;

  virtual std::vector<ItemsCatalog::ItemPtr> GetExperienceItems(ItemType itemType) const;
  virtual std::vector<std::shared_ptr<TrainItemModel>> GetTrainItems() const = 0;
  virtual void Upgrade(const Drinks& drinks) = 0;
  virtual bool HasExperienceItems() const = 0;

  const std::shared_ptr<Character>& SelectedCharacter() const { return selectedCharacter; }
  const std::shared_ptr<PersonnelSaveData>& SelectedPersonnel() const { return selectedPersonnel; }
  std::shared_ptr<PlayerAccount> Account() const;
  bool IsClickPreventerOpen() const;

  void OpenClickPreventer();
  void CloseClickPreventer();
  void RaiseOnUpgradedEvent() { OnUpgradedEvent.Invoke(); }
  void RaiseLevelingResultDialogClosedEvent() { LevelingResultPopupClosed.Invoke(); }

  // The failure callback of a chain step; safe to run after the mode is gone.
  std::function<void(const platform::playfab::PlayFabError&)> Failure();

  using Done = std::function<void()>;
  using FailureCallback = std::function<void(const platform::playfab::PlayFabError&)>;
  // Fetches what the raise changed on its owner (dancers or staff), then calls back.
  using OwnerRefresh = std::function<void(Done, FailureCallback)>;

  // The answer of a raise script: nothing raised only closes the blocker (the choice stays);
  // otherwise the inventory and then the owner are fetched again before `finish` runs.
  std::function<void(bool)> AfterRaise(OwnerRefresh refreshOwner, Done finish);
  // The end of a successful chain: the panel refreshes and the blocker closes.
  void Upgraded();
  // LevelingResultPopupClosed follows the popup's closing (at once when there is no popup).
  void ListenToResultPopup(class IDialog* popup);

protected:
  // One model per catalog item of the class, in catalog order, with the held amount as maximum.
  template <typename T>
  std::vector<std::shared_ptr<TrainItemModel>> GetTrainItemsInternal(ItemType itemType) const;
  // The backend refused with an error: the blocker closes and the player reads why.
  void OnBackendFailure(const platform::playfab::PlayFabError& error);
  std::shared_ptr<Character> selectedCharacter;
  std::shared_ptr<PersonnelSaveData> selectedPersonnel;
  mutable std::shared_ptr<PlayerAccount> playerAccount;
  engine::Ref<ClickPreventerPopup> clickPreventer;
};

} // namespace Marivel
