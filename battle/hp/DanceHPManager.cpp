/*
 * Applies the dance HP rules of one player level to the stats passed in; the HP values live in
 * those stats, not here. The level's settings are looked up once at construction, and without them
 * damage and resets do nothing. ResetHP fills the HP, UpdateHP lowers it by rating and raises the
 * depletion event at 0. Neither refreshes the HUD, so callers follow up with UpdateView.
 */
#include "battle/hp/DanceHPManager.h"

#include "engine/core/Debug.h"
#include "battle/services/IBattleUIManager.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "progression/account/PlayerAccount.h"

#include <algorithm>
#include <utility>

namespace Marivel {

using Common::Container::ContainerManager;

namespace {

// Falls back to level 1 when the account or its experience model is missing.
int LocalPlayerLevel() {
  auto application = ContainerManager::Get<Application::ApplicationManager>();
  auto account = application ? application->PlayerAccountAs<PlayerAccount>() : nullptr;
  if (!account || !account->ExperienceModel) {
    engine::Debug::LogError("DanceHPManager: no local player; the level 1 settings are used");
    return 1;
  }
  return account->ExperienceModel->Level;
}

} // namespace

DanceHPManager::DanceHPManager(HPSettings settings)
    : DanceHPManager(std::move(settings), LocalPlayerLevel(), ContainerManager::Get<IBattleUIManager>()) {}

DanceHPManager::DanceHPManager(HPSettings settings, int playerLevel, std::shared_ptr<IBattleFeedback> feedback_)
    : hpSettings(std::move(settings)), feedback(std::move(feedback_)) {
  if (const HPLevelSettings* found = hpSettings.GetSettingsForLevel(playerLevel)) {
    currentLevelSettings = *found;
  } else {
    // Without rules for the level the HP would start at 0 and every rating would end the dance.
    engine::Debug::LogError("DanceHPManager: HPSettings has no entry for level " + std::to_string(playerLevel) +
                            "; dance HP is off");
  }
}

const HPLevelSettings* DanceHPManager::CurrentLevelSettings() const {
  return currentLevelSettings ? &*currentLevelSettings : nullptr;
}

void DanceHPManager::UpdateHP(BattleStatsInfo& stat, EventRating rating) {
  if (!enabled || !currentLevelSettings) {
    return;
  }
  // A rating without a damage entry costs nothing.
  const int damage = currentLevelSettings->DamageFor(rating).value_or(0);
  // In 64 bits, so an extreme damage value from the file cannot overflow.
  const long long hp = static_cast<long long>(stat.CurrentDanceHP) - damage;
  // HP 10 with damage 15 gives -5, stored as 0. A negative maximum is raised to 0, because clamp
  // needs its upper bound at or above the lower one.
  stat.CurrentDanceHP = static_cast<int>(std::clamp<long long>(hp, 0, std::max(stat.MaxDanceHP, 0)));
  // The event is raised again by each further rating while HP stays at 0, so handlers must cope
  // with repeats. Without an account the id is empty.
  if (stat.CurrentDanceHP == 0) {
    OnHPDepletedEvent.Invoke(stat.PlayerAccount ? stat.PlayerAccount->PlayerId() : std::string());
  }
}

// Works without level settings, since it needs only the maximum in the stats: 90 of 100 healed by
// 20 stops at 100. It never raises the depletion event.
void DanceHPManager::Heal(BattleStatsInfo& stat, int amount) {
  if (!enabled) {
    return;
  }
  const long long hp = static_cast<long long>(stat.CurrentDanceHP) + amount;
  stat.CurrentDanceHP = static_cast<int>(std::clamp<long long>(hp, 0, std::max(stat.MaxDanceHP, 0)));
}

void DanceHPManager::ResetHP(BattleStatsInfo& stat) {
  if (!enabled || !currentLevelSettings) {
    return;
  }
  stat.MaxDanceHP = currentLevelSettings->MaxDanceHP;
  stat.CurrentDanceHP = currentLevelSettings->MaxDanceHP;
}

void DanceHPManager::UpdateView(BattleStatsInfo& stat) {
  if (!enabled) {
    return;
  }
  // The HUD is held weakly; once it is gone the update is skipped.
  if (auto hud = feedback.lock()) {
    hud->ShowDanceHPView(stat);
  }
}

} // namespace Marivel
