#pragma once

#include "battle/services/ITutorialSteps.h"

#include "engine/core/Object.h"
#include "foundation/common/Event.h"
#include "foundation/container/IContainerItem.h"
#include "foundation/tables/TutorialRecord.h"
#include "hud/tutorial/TutorialView.h"
#include "progression/account/PlayerAccount.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Marivel::Tutorial {

// The step tutorial service. A step shows only when tutorials are on, it is not completed, no
// other step is on screen and its prerequisites are completed. Completion has two phases: pending
// (this run only) and committed into the account's completed list, the persisted form; screens
// commit at safe points and discard the pending steps of a flow left early. Main thread only.
class TutorialManager : public Common::Container::IContainerItem, public ITutorialSteps {
public:
  using TutorialRecord = Marivel::Data::TableDatabase::Records::TutorialRecord;
  // A tutorial row by id, or null.
  using RecordLookup = std::function<std::shared_ptr<const TutorialRecord>(int id)>;

  // Reads the account and the UI camera from the registered ApplicationManager. Without a lookup
  // the rows come from the shipped table database.
  explicit TutorialManager(GUI::Tutorial::TutorialView* tutorialView, RecordLookup lookup = nullptr);

  Common::Event<int> TutorialCompleted;

  // The user setting; every show, complete and revert does nothing while it is off.
  static bool TutorialEnabled();
  static void SetTutorialEnabled(bool value);

  bool ShowTutorial(int id) override;
  bool CompleteTutorial(int id) override { return CompleteTutorial(id, false); }
  bool CompleteTutorial(int id, bool force);
  bool CommitTutorial(int id);
  void CommitTutorials();
  bool CommitTutorialRange(const std::vector<int>& ids);
  void DiscardPending();
  bool RevertTutorial(int id) override;
  // Takes the step on screen off without completing it, for a screen that goes away while its
  // step is shown: the step stays not completed and is offered again. False when the id is not
  // the step on screen.
  bool WithdrawTutorial(int id);

  Common::Event<int>& TutorialCompletedEvent() override { return TutorialCompleted; }
  bool IsCompleted(int id) const override { return IsCommitted(id) || IsPending(id); }
  bool IsCommitted(int id) const;
  bool IsPending(int id) const { return actionDictionary.contains(id); }
  int CurrentTutorialId() const { return currentTutorialId; }

  std::type_index ItemType() const override { return typeid(TutorialManager); }
  // Destroys the overlay's object.
  void Dispose() override;

private:
  std::vector<int>* CompletedList() const;
  void HideView();

  std::map<int, std::function<void()>> actionDictionary;
  engine::Ref<GUI::Tutorial::TutorialView> tutorialView;
  std::shared_ptr<Marivel::PlayerAccount> playerAccount;
  RecordLookup recordLookup;
  int currentTutorialId = -1;
};

} // namespace Marivel::Tutorial
