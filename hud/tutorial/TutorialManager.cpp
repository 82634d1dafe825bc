/*
 * Runs tutorial steps one at a time and records finished ones in two stages. ShowTutorial puts a
 * step on the overlay and makes it current; CompleteTutorial stores an action for it in
 * actionDictionary; CommitTutorial runs that action, which adds the id to the player account's
 * completed list. DiscardPending drops stored actions without running them. currentTutorialId is
 * -1 while no step is current, and any other value keeps further steps from being shown.
 */
#include "hud/tutorial/TutorialManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "foundation/analytics/TutorialCompletedAnalyticsEvent.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/tables/TDB.h"

#include <algorithm>
#include <string>

namespace Marivel::Tutorial {
namespace {

using Common::Container::ContainerManager;
using Marivel::Application::ApplicationManager;

std::shared_ptr<ApplicationManager> Manager() { return ContainerManager::Find<ApplicationManager>(); }

std::string JoinIds(const std::vector<int>& ids) {
  std::string text;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    text += (i == 0 ? "" : ", ") + std::to_string(ids[i]);
  }
  return text;
}

} // namespace

TutorialManager::TutorialManager(GUI::Tutorial::TutorialView* view, RecordLookup lookup)
    : tutorialView(view), recordLookup(std::move(lookup)) {
  // An empty lookup falls back to the runtime table database, so a caller can supply its own
  // records.
  if (!recordLookup) {
    recordLookup = [](int id) {
      return Quorin::TableDatabase::Core::TDB::RuntimeInstance().GetRecord<TutorialRecord>(id);
    };
  }
  auto manager = Manager();
  if (view != nullptr) {
    if (engine::Canvas* canvas = view->GetCanvas()) {
      canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
      canvas->SetWorldCamera(manager != nullptr ? manager->UICamera() : nullptr);
    }
    // The overlay is kept across scene loads, so it stays until Dispose destroys it.
    engine::GameObject::DontDestroyOnLoad(view->gameObject());
    view->Hide();
  } else {
    engine::Debug::LogError("TutorialManager: no tutorial overlay; steps cannot be shown");
  }
  if (manager != nullptr) {
    playerAccount = manager->PlayerAccountAs<Marivel::PlayerAccount>();
  }
  if (playerAccount == nullptr) {
    engine::Debug::LogError("TutorialManager: no local player account; completions cannot be committed");
  }
}

// Without an application manager tutorials count as disabled, and showing, completing and
// reverting all return false.
bool TutorialManager::TutorialEnabled() {
  auto manager = Manager();
  return manager != nullptr && manager->GetApplicationSettings().TutorialEnabled;
}

void TutorialManager::SetTutorialEnabled(bool value) {
  if (auto manager = Manager()) {
    manager->GetApplicationSettings().TutorialEnabled = value;
  }
}

// Points at the account's own list, so changes made through it reach the account. It is null
// without an account.
std::vector<int>* TutorialManager::CompletedList() const {
  return playerAccount != nullptr ? &playerAccount->CompletedTutorialsIds() : nullptr;
}

bool TutorialManager::IsCommitted(int id) const {
  const std::vector<int>* list = CompletedList();
  return list != nullptr && std::find(list->begin(), list->end(), id) != list->end();
}

void TutorialManager::HideView() {
  if (GUI::Tutorial::TutorialView* view = tutorialView.Get()) {
    view->Hide();
  }
}

bool TutorialManager::ShowTutorial(int id) {
  if (!TutorialEnabled() || IsCommitted(id)) {
    return false;
  }
  if (IsPending(id) || currentTutorialId != -1) {
    return false;
  }
  const std::shared_ptr<const TutorialRecord> record = recordLookup(id);
  if (record == nullptr) {
    engine::Debug::LogWarning("There are no tutorial with id " + std::to_string(id));
    return false;
  }
  for (int required : record->RequiredTutorialsIds()) {
    if (!IsCompleted(required)) {
      return false;
    }
  }
  if (GUI::Tutorial::TutorialView* view = tutorialView.Get()) {
    view->Show(*record);
  }
  // The step becomes current even when there is no overlay to show it on.
  currentTutorialId = id;
  return true;
}

bool TutorialManager::WithdrawTutorial(int id) {
  // -1 stands for no current step, so it is refused first; otherwise it would match when nothing
  // is shown.
  if (id == -1 || id != currentTutorialId) {
    return false;
  }
  HideView();
  currentTutorialId = -1;
  return true;
}

// A forced completion need not match the current step, and it leaves the overlay and
// currentTutorialId as they are.
bool TutorialManager::CompleteTutorial(int id, bool force) {
  if (!TutorialEnabled() || (!force && id != currentTutorialId) || IsCommitted(id) || IsPending(id)) {
    return false;
  }
  if (!force) {
    HideView();
    currentTutorialId = -1;
  }
  // The list is looked up when the action runs, not now. Without an account at that time, nothing
  // is written.
  actionDictionary[id] = [this, id] {
    if (std::vector<int>* list = CompletedList()) {
      list->push_back(id);
    }
  };
  // The action is stored before the event goes out, so a handler can already commit this id.
  TutorialCompleted.Invoke(id);
  Analytics::TutorialCompletedAnalyticsEvent(id).Send();
  return true;
}

bool TutorialManager::CommitTutorial(int id) {
  const auto found = actionDictionary.find(id);
  if (found == actionDictionary.end()) {
    return false;
  }
  // Out of the set before it runs, so the action may look at the manager's state freely.
  std::function<void()> action = std::move(found->second);
  actionDictionary.erase(found);
  if (action) {
    action();
  }
  engine::Debug::Log("Committed tutorial with id " + std::to_string(id));
  return true;
}

void TutorialManager::CommitTutorials() {
  // The ids are copied first because CommitTutorial erases from actionDictionary, which would
  // upset a loop running over it.
  std::vector<int> pending;
  pending.reserve(actionDictionary.size());
  for (const auto& entry : actionDictionary) {
    pending.push_back(entry.first);
  }
  for (int id : pending) {
    CommitTutorial(id);
  }
  actionDictionary.clear();
}

// Stops at the first id with no stored action, and earlier commits stand. For 3, 4, 5 with 4 not
// pending, 3 is committed, 5 is left alone and the result is false.
bool TutorialManager::CommitTutorialRange(const std::vector<int>& ids) {
  if (ids.empty()) {
    return false;
  }
  engine::Debug::Log("Committing tutorial range: " + JoinIds(ids));
  bool committed = true;
  for (int id : ids) {
    if (!committed) {
      break;
    }
    committed = CommitTutorial(id);
  }
  return committed;
}

void TutorialManager::DiscardPending() { actionDictionary.clear(); }

bool TutorialManager::RevertTutorial(int id) {
  if (!TutorialEnabled() || !IsCompleted(id)) {
    return false;
  }
  HideView();
  // The step on screen is gone with the overlay; left as current, it would block every later step.
  if (id == currentTutorialId) {
    currentTutorialId = -1;
  }
  const bool committed = IsCommitted(id);
  // This replaces any completion still pending for the id. An uncommitted step therefore just
  // loses its pending entry, while a committed one is taken out of the list, repeated entries
  // included.
  actionDictionary[id] = [this, id, committed] {
    if (!committed) {
      return;
    }
    if (std::vector<int>* list = CompletedList()) {
      list->erase(std::remove(list->begin(), list->end(), id), list->end());
    }
  };
  CommitTutorial(id);
  return true;
}

void TutorialManager::Dispose() {
  if (GUI::Tutorial::TutorialView* view = tutorialView.Get()) {
    engine::Object::Destroy(view->gameObject());
  }
  tutorialView.Reset();
}

} // namespace Marivel::Tutorial
