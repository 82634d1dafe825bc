#pragma once

#include <memory>
#include <string>

namespace engine {

enum class TouchScreenKeyboardType {
  Default,
  ASCIICapable,
  NumbersAndPunctuation,
  URL,
  NumberPad,
  PhonePad,
  EmailAddress
};

// The on-screen keyboard. `Open` shows it with a starting text; the player (the front end, or a
// test through Type/Submit/Cancel) edits the text and ends with Done or Canceled. One keyboard
// is open at a time: opening another cancels the last. Main thread only.
class TouchScreenKeyboard {
public:
  enum class Status { Visible, Done, Canceled };

  static std::shared_ptr<TouchScreenKeyboard> Open(std::string text,
                                                   TouchScreenKeyboardType type = TouchScreenKeyboardType::Default);
  // The keyboard opened last, or nullptr.
  static std::shared_ptr<TouchScreenKeyboard> Current();
  static void Reset();

  Status GetStatus() const { return status; }
  bool IsActive() const { return status == Status::Visible; }
  const std::string& Text() const { return text; }
  TouchScreenKeyboardType Type() const { return type; }

  // Input side: the text while visible; Submit and Cancel close it. Ignored once closed.
  void SetText(std::string value);
  void Submit();
  void Cancel();

private:
  Status status = Status::Visible;
  std::string text;
  TouchScreenKeyboardType type = TouchScreenKeyboardType::Default;
};

} // namespace engine
