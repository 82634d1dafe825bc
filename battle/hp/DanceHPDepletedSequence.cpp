/*
 * Runs the out-of-HP dialogue as a chain of callbacks, each popup's buttons leading to the next
 * step. The first popup leads to the restore dialog or the give-up confirmation, and both can lead
 * back to it. The chain ends in ResumeDance, after a restoration, or in GiveUp, and both set the
 * time scale back to 1 and clear the running flag. A popup that fails to open goes to GiveUp,
 * except the count-down, whose absence resumes the dance at once. Because giving up can destroy
 * this object, that call has to be the last thing a step does.
 */
#include "battle/hp/DanceHPDepletedSequence.h"

#include "battle/hp/DanceHPManager.h"
#include "battle/hp/RestoreHPPopup.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "foundation/common/EnumNames.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/popups/ConfirmationPopup.h"
#include "foundation/popups/CountDownPopup.h"
#include "progression/common/ResourceType.h"

namespace Marivel {

using Localization::FormatArgument;
using Localization::LocalizationManager;

namespace {

constexpr int RESTORED_COUNT_DOWN_SECONDS = 3;

// The localized name of a price's currency; the name itself when it names no resource.
std::string CurrencyName(const std::string& playFabName) {
  // A price name that matches a ResourceType value is shown localized; other names are shown as
  // they are.
  if (const auto type = Common::ParseEnumName<ResourceType>(playFabName)) {
    return LocalizationManager::GetLocalizedResourceName(*type);
  }
  return playFabName;
}

} // namespace

DanceHPDepletedSequence::DanceHPDepletedSequence(IDanceHPDepletedHost& host) : host(host) {}

DanceHPDepletedSequence::~DanceHPDepletedSequence() = default;

std::shared_ptr<DialogManager> DanceHPDepletedSequence::Dialogs() {
  return Common::Container::ContainerManager::Get<DialogManager>();
}

std::function<void()> DanceHPDepletedSequence::Step(void (DanceHPDepletedSequence::*method)()) {
  // The watcher is captured next to the raw pointer and checked first, since a dialog may keep the
  // action longer than this object lives.
  return [this, watch = life.Watcher(), method] {
    if (watch.Alive()) {
      (this->*method)();
    }
  };
}

void DanceHPDepletedSequence::DanceHpDepleted(const std::string& playerId) {
  if (!host.IsLocalPlayer(playerId)) {
    return;
  }
  // Ratings can still arrive while the popups are open (a touch on a frozen marker): one chain
  // of popups is enough.
  if (running) {
    return;
  }
  // Set before the first popup opens, because a failure there runs GiveUp within this call and
  // must find the flag to clear.
  running = true;
  engine::Time::SetTimeScale(0.0f);
  host.PauseMusicImmediate();
  ShowHPDepletedPopup();
}

void DanceHPDepletedSequence::ShowHPDepletedPopup() {
  // Also runs when the player comes back from a later popup, so setting the flag again must stay
  // harmless.
  host.SetHpRestorationSequenceActive(true);
  auto dialogs = Dialogs();
  DanceHPManager* hp = host.HPManager();
  if (!dialogs || hp == nullptr) {
    OnPopupMissing("the out-of-HP popup");
    return;
  }
  const PlayFabPrice& price = hp->Settings().RestorePrice;
  const std::string message = LocalizationManager::GetFormatLocalizedString(
      "HPDEPLETED_MESSAGE1",
      {FormatArgument(static_cast<long long>(price.Amount)), FormatArgument(CurrencyName(price.Name))});
  // The first action belongs to the yes button and the second to the no button, which asks for
  // confirmation before the level is lost.
  auto* popup = dialogs->OpenConfirmationPopup(LocalizationManager::GetLocalizedString("HPDEPLETED_TITLE"), message,
                                               LocalizationManager::GetLocalizedString("HPDEPLETED_YESTEXT"),
                                               LocalizationManager::GetLocalizedString("HPDEPLETED_NOTEXT"),
                                               Step(&DanceHPDepletedSequence::ShowRestoreDialog),
                                               Step(&DanceHPDepletedSequence::ShowGiveUpConfirmation));
  if (popup == nullptr) {
    OnPopupMissing("the out-of-HP popup");
  }
}

void DanceHPDepletedSequence::ShowRestoreDialog() {
  auto dialogs = Dialogs();
  DanceHPManager* hp = host.HPManager();
  if (!dialogs || hp == nullptr) {
    OnPopupMissing("the restore dialog");
    return;
  }
  // The second action returns to the first popup, so backing out of the purchase neither resumes
  // the dance nor gives up the level.
  if (dialogs->OpenRestoreHPPopup(hp->Settings().RestorePrice, Step(&DanceHPDepletedSequence::OnRestored),
                                  Step(&DanceHPDepletedSequence::ShowHPDepletedPopup)) == nullptr) {
    OnPopupMissing("the restore dialog");
  }
}

void DanceHPDepletedSequence::OnRestored() {
  DanceHPManager* hp = host.HPManager();
  if (BattleStatsInfo* stats = host.LocalPlayerStats(); stats != nullptr && hp != nullptr) {
    // The HP is refilled before the view is updated, so the HUD shows the full value.
    hp->ResetHP(*stats);
    hp->UpdateView(*stats);
  }
  auto dialogs = Dialogs();
  CountDownPopup* countDown = nullptr;
  if (dialogs) {
    // The old dialogs are closed before the count-down opens; the other way round it would be
    // closed with them.
    dialogs->CloseAllOpenedDialogs();
    countDown = dialogs->OpenCountDownPopup(RESTORED_COUNT_DOWN_SECONDS, Step(&DanceHPDepletedSequence::ResumeDance));
  }
  // The host's flag drops here, but running stays true and the time scale stays 0 until the
  // count-down ends.
  host.SetHpRestorationSequenceActive(false);
  // The amount recorded is the price paid, not the HP gained, and 0 when there is no HP manager.
  host.AddHPRestoration(hp != nullptr ? hp->Settings().RestorePrice.Amount : 0u);
  if (countDown == nullptr) {
    engine::Debug::LogError("DanceHPDepletedSequence: no count-down popup; the dance goes on at once");
    ResumeDance();
  }
}

void DanceHPDepletedSequence::ResumeDance() {
  engine::Time::SetTimeScale(1.0f);
  host.PlayMusicImmediate();
  // From here on a new depletion can start the chain again.
  running = false;
}

void DanceHPDepletedSequence::ShowGiveUpConfirmation() {
  auto dialogs = Dialogs();
  if (!dialogs) {
    OnPopupMissing("the give-up confirmation");
    return;
  }
  // The label of the first popup's no button serves as the title here. Declining returns to that
  // popup with the battle still frozen.
  if (dialogs->OpenConfirmationPopup(LocalizationManager::GetLocalizedString("HPDEPLETED_NOTEXT"),
                                     LocalizationManager::GetLocalizedString("HPDEPLETED_MESSAGE2"),
                                     Step(&DanceHPDepletedSequence::GiveUp),
                                     Step(&DanceHPDepletedSequence::ShowHPDepletedPopup)) == nullptr) {
    OnPopupMissing("the give-up confirmation");
  }
}

void DanceHPDepletedSequence::GiveUp() {
  // Time runs again before the dance is stopped, so the freeze does not carry over into what
  // follows the battle.
  engine::Time::SetTimeScale(1.0f);
  host.StopDanceForGiveUp();
  if (auto dialogs = Dialogs()) {
    dialogs->CloseAllOpenedDialogs();
  }
  // Cleared before the HUD leaves: its quit flow tears the battle down, and this sequence with
  // it, so nothing here may run after that call.
  host.SetHpRestorationSequenceActive(false);
  running = false;
  IBattleUIManager* hud = host.BattleUI();
  if (hud == nullptr) {
    engine::Debug::LogError("DanceHPDepletedSequence: no battle HUD to leave the battle through");
    return;
  }
  hud->OnQuitButtonClicked();
}

// Skips the give-up confirmation, since that is a popup too. The sequence may be gone when this
// returns, so callers touch no member afterwards.
void DanceHPDepletedSequence::OnPopupMissing(const char* popup) {
  engine::Debug::LogError(std::string("DanceHPDepletedSequence: ") + popup +
                          " could not be opened; the level is given up");
  GiveUp();
}

} // namespace Marivel
