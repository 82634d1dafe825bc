/*
 * Reports a backend request that did not go through, either with the error's reason or as a plain
 * refusal. Both forms write a warning to the log first and then open the same kind of popup.
 */
#include "character_menu/menu/BackendFailureNotice.h"

#include "engine/core/Debug.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/localization/LocalizationManager.h"

namespace Marivel {

using Localization::LocalizationManager;

namespace {
void Open(const std::string& message) {
  const auto dialogs = Common::Container::ContainerManager::Find<DialogManager>();
  // Without a dialog manager no popup appears, but the log line has been written by then.
  if (dialogs == nullptr) {
    return;
  }
  dialogs->OpenWarningPopupView(LocalizationManager::GetLocalizedString(BackendFailureNotice::TITLE_KEY), message, true,
                                true);
}
} // namespace

void BackendFailureNotice::Show(const std::string& what, const platform::playfab::PlayFabError& error) {
  // The error's name stands in for an empty message; the same reason goes to the log and to the
  // player.
  const std::string reason = error.ErrorMessage.empty() ? error.ErrorName : error.ErrorMessage;
  engine::Debug::LogWarning("Character menu: " + what + " failed: " + reason);
  Open(LocalizationManager::GetFormatLocalizedString(MESSAGE_KEY, {reason}));
}

void BackendFailureNotice::ShowRefused(const std::string& what) {
  // The request is named only in the log, while the player gets a fixed text.
  engine::Debug::LogWarning("Character menu: the backend refused " + what);
  Open(LocalizationManager::GetLocalizedString(REFUSED_KEY));
}

} // namespace Marivel
