/*
 * Logs a failure and passes its reason to the listeners; ReportWithPopup then also opens a dialog
 * that offers a retry or a way out. Listeners share one static event, which the static reset
 * clears. The log and the listeners get the whole reason, while the popup gets the text shortened
 * by ForPopup.
 */
#include "foundation/application/install/LoadingFailure.h"

#include "engine/core/Check.h"
#include "engine/core/Debug.h"
#include "engine/core/StaticResets.h"
#include "engine/ui/Canvas.h"
#include "foundation/application/ApplicationConstants.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/popups/ConfirmationPopup.h"

namespace Marivel::Application::Install {
namespace {

// A function-local static is built on first use, so the event exists whenever it is asked for,
// whatever the order of static initialization.
Common::Event<const std::string&>& Reported() {
  static Common::Event<const std::string&> event;
  return event;
}

const bool registered = engine::StaticResets::Register("LoadingFailure", [] { Reported().Clear(); });

} // namespace

void LoadingFailure::Report(const std::string& reason) {
  (void)registered;
  engine::Debug::LogError("Loading failed: " + reason);
  Reported().Invoke(reason);
}

ConfirmationPopup* LoadingFailure::ReportWithPopup(const std::string& reason, const PopupTexts& texts,
                                                   std::function<void()> retry, std::function<void()> leave) {
  // Comes before the dialog manager is looked up, so listeners hear of the failure even when no
  // popup can be opened.
  Report(reason);
  using Common::Container::ContainerManager;
  const auto dialogs = ContainerManager::Find<DialogManager>();
  CHECK_OR_RETURN_MSG(dialogs != nullptr, nullptr, "Loading failed with no dialog manager to tell the player");
  using Localization::LocalizationManager;
  ConfirmationPopup* popup = dialogs->OpenConfirmationPopup(
      LocalizationManager::GetLocalizedString(texts.TitleKey),
      LocalizationManager::GetLocalizedString(texts.MessageKey) + "\n" + ForPopup(reason),
      LocalizationManager::GetLocalizedString(texts.RetryKey), LocalizationManager::GetLocalizedString(texts.LeaveKey),
      std::move(retry), std::move(leave));
  if (popup != nullptr && popup->Canvas() != nullptr) {
    popup->Canvas()->SetSortingOrder(POPUP_SORTING_ORDER);
  }
  return popup;
}

Common::Event<const std::string&>& LoadingFailure::OnReported() { return Reported(); }

std::string LoadingFailure::ForPopup(const std::string& reason) {
  // The content root is the same in every address: the player needs the file, not where the game
  // keeps its content (the log and stderr keep the whole address).
  std::string shown = reason;
  const std::string root = ApplicationConstants::VINTARO_ROOT() + "/";
  for (std::size_t at = shown.find(root); !root.empty() && at != std::string::npos; at = shown.find(root, at)) {
    // Erasing moves the rest of the text to this position, so the search resumes here and skips
    // nothing.
    shown.erase(at, root.size());
  }
  // Lines break at spaces only: a long path may also break after each '/'.
  std::string text;
  std::size_t wordLength = 0;
  for (const char c : shown) {
    const auto byte = static_cast<unsigned char>(c);
    // Control characters, line breaks included, become spaces, which keeps the reason one
    // paragraph.
    const char kept = byte < 0x20 || byte == 0x7f ? ' ' : c;
    text += kept;
    wordLength = kept == ' ' ? 0 : wordLength + 1;
    // The count includes the '/' itself: a slash that is the 17th character since the last space
    // gets a break after it, the 16th does not.
    if (kept == '/' && wordLength > LONG_WORD) {
      text += ' ';
      wordLength = 0;
    }
  }
  // The limit counts bytes, added spaces included; the dots come on top, so a cut text has at most
  // 163.
  if (text.size() <= POPUP_REASON_LENGTH) {
    return text;
  }
  // Cut at a character's start, never inside a UTF-8 sequence.
  std::size_t cut = POPUP_REASON_LENGTH;
  // Bytes of the form 10xxxxxx continue a character. If a two-byte character fills positions 159
  // and 160, the cut steps back from 160 to 159 and drops it whole.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
    --cut;
  }
  return text.substr(0, cut) + "...";
}

} // namespace Marivel::Application::Install
