/*
 * Supplies the default answers that quest validity depends on and keeps one shared set of them.
 * Each default looks up the account, settings or services when it is called, not when it is made,
 * so it follows a later login or changed setting. QuestModel::IsValid reads the set through
 * Current().
 */
#include "progression/quests/QuestConditions.h"

#include "engine/core/StaticResets.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/application/install/ApplicationInstaller.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/tables/ModeUnlockTable.h"
#include "foundation/tables/TDB.h"
#include "progression/account/LocalAccount.h"
#include "progression/account/PlayerAccount.h"

#include <algorithm>

namespace Marivel {

namespace {

std::shared_ptr<PlayerAccount> Account() { return LocalAccount::Get(); }

// Level 1 is assumed while there is no account or no experience model.
int Level() {
  const auto account = Account();
  return account != nullptr && account->ExperienceModel != nullptr ? account->ExperienceModel->Level : 1;
}

} // namespace

QuestConditions QuestConditions::Defaults() {
  QuestConditions conditions;
  conditions.PlayerLevel = Level;
  // A mode listed in the settings is open at any level. Otherwise its table row decides: a
  // required level of 5 is locked at 4 and open at 5, and a mode without a row stays locked.
  conditions.IsModeUnlocked = [](GameMode mode) {
    if (const auto manager = Common::Container::ContainerManager::Find<Application::ApplicationManager>()) {
      const auto& unlocked = manager->GetApplicationSettings().UnlockedModes;
      if (std::find(unlocked.begin(), unlocked.end(), mode) != unlocked.end()) {
        return true;
      }
    }
    using Data::TableDatabase::Tables::ModeUnlockTable;
    const auto table = Quorin::TableDatabase::Core::TDB::RuntimeInstance().GetTableDirectly<ModeUnlockTable>();
    const auto row = table != nullptr ? table->GetRecord(mode) : nullptr;
    return row != nullptr && Level() >= row->RequiredLevel();
  };
  conditions.TutorialsEnabled = [] {
    const auto manager = Common::Container::ContainerManager::Find<Application::ApplicationManager>();
    // No manager counts as tutorials off, which makes IsValid skip the tutorial list.
    return manager != nullptr && manager->GetApplicationSettings().TutorialEnabled;
  };
  conditions.IsTutorialCompleted = [](int id) {
    // The tutorial service knows the steps completed in this run and not committed yet.
    auto* services = Application::Install::ApplicationInstaller::Services();
    if (services != nullptr && services->IsTutorialCompleted(id)) {
      return true;
    }
    const auto account = Account();
    if (account == nullptr) {
      return false;
    }
    const auto& ids = account->CompletedTutorialsIds();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
  };
  return conditions;
}

QuestConditions& QuestConditions::Current() {
  static QuestConditions current = Defaults();
  // Runs once, on the first call. The reset assigns to the same object, so references handed out
  // earlier stay valid, but functions replaced in it are lost.
  static const bool registered = engine::StaticResets::Register("QuestConditions", [] { current = Defaults(); });
  (void)registered;
  return current;
}

} // namespace Marivel
