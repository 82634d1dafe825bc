#pragma once

#include "foundation/common/Event.h"

#include <functional>
#include <string>

namespace Marivel {
class ConfirmationPopup;
}

namespace Marivel::Application::Install {

// A load that cannot go on by itself: a start-up step or a battle's file that failed for another
// reason than a lost connection (which the no-internet popup replays). Whoever failed offers the
// player a retry or a way out; the report tells the same reason to those who cannot wait for a
// player, such as a run with no window, which then ends on it.
class LoadingFailure {
public:
  LoadingFailure() = delete;

  // Logs the reason as an error and tells every listener.
  static void Report(const std::string& reason);
  static Common::Event<const std::string&>& OnReported();

  // Reports the failure and opens a popup of the localized keys with the reason below the message,
  // above every screen and the loading curtain (the player must see it to answer); both buttons
  // always answer and close it.
  // Null when there is no dialog manager or the popup could not be opened.
  struct PopupTexts {
    const char* TitleKey;
    const char* MessageKey;
    const char* RetryKey;
    const char* LeaveKey;
  };
  static ConfirmationPopup* ReportWithPopup(const std::string& reason, const PopupTexts& texts,
                                            std::function<void()> retry, std::function<void()> leave);

  // The reason as a popup shows it: one paragraph without the content root, long paths broken
  // after their slashes, cut to a length a popup can hold.
  static std::string ForPopup(const std::string& reason);

  static constexpr std::size_t POPUP_REASON_LENGTH = 160;
  // A run of this many characters without a space may break after a '/'.
  static constexpr std::size_t LONG_WORD = 16;
  // Above the curtain and the title picture.
  static constexpr int POPUP_SORTING_ORDER = 32000;
};

} // namespace Marivel::Application::Install
