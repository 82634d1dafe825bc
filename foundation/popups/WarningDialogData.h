/*
 * Carries the texts, closing rules and callbacks of one warning from the code that opens it to the
 * view that shows it. All values are set in a constructor and read through const accessors.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>

namespace Marivel {

// The record of a warning popup; read-only after construction. Empty captions mean the default.
class WarningDialogData {
public:
  using Action = std::function<void()>;

  WarningDialogData() = default;
  // The short form hands over to the full one with both captions empty, so the view picks its
  // localized captions.
  WarningDialogData(std::string title, std::string text, bool canCloseByOverlay, bool autoClose, Action okAction,
                    Action cancelAction)
      : WarningDialogData(std::move(title), std::move(text), "", "", canCloseByOverlay, autoClose, std::move(okAction),
                          std::move(cancelAction)) {}
  WarningDialogData(std::string title, std::string text, std::string okText, std::string cancelText,
                    bool canCloseByOverlay, bool autoClose, Action okAction, Action cancelAction)
      : title(std::move(title)), text(std::move(text)), okText(std::move(okText)), cancelText(std::move(cancelText)),
        canCloseByOverlay(canCloseByOverlay), autoClose(autoClose), okAction(std::move(okAction)),
        cancelAction(std::move(cancelAction)) {}

  const std::string& Title() const { return title; }
  const std::string& Text() const { return text; }
  const std::string& OkText() const { return okText; }
  const std::string& CancelText() const { return cancelText; }
  bool CanCloseByOverlay() const { return canCloseByOverlay; }
  bool AutoClose() const { return autoClose; }
  // The returned action may hold no function. Test it before the call, as calling an empty
  // std::function throws std::bad_function_call.
  const Action& OkAction() const { return okAction; }
  const Action& CancelAction() const { return cancelAction; }

private:
  std::string title;
  std::string text;
  std::string okText;
  std::string cancelText;
  // These two initializers matter only to the default constructor; the others set both flags from
  // their arguments.
  bool canCloseByOverlay = true;
  bool autoClose = true;
  Action okAction;
  Action cancelAction;
};

} // namespace Marivel
