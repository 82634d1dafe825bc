/*
 * Models one on-screen keyboard at a time as a shared object that moves from Visible to Done or
 * Canceled and then stays there. Open cancels the previous keyboard before replacing it, so its
 * holders see it end.
 */
#include "engine/platform/TouchScreenKeyboard.h"

#include "engine/core/StaticResets.h"

#include <utility>

namespace engine {
namespace {

std::shared_ptr<TouchScreenKeyboard>& Last() {
  static std::shared_ptr<TouchScreenKeyboard> keyboard;
  return keyboard;
}

const bool registered = StaticResets::Register("TouchScreenKeyboard", [] { TouchScreenKeyboard::Reset(); });

} // namespace

std::shared_ptr<TouchScreenKeyboard> TouchScreenKeyboard::Open(std::string text, TouchScreenKeyboardType type) {
  if (Last() != nullptr) {
    // Has no effect on a keyboard already submitted, which keeps Done.
    Last()->Cancel();
  }
  auto keyboard = std::make_shared<TouchScreenKeyboard>();
  keyboard->text = std::move(text);
  keyboard->type = type;
  Last() = keyboard;
  return keyboard;
}

std::shared_ptr<TouchScreenKeyboard> TouchScreenKeyboard::Current() { return Last(); }

// Drops only this reference; a keyboard held elsewhere lives on with its status unchanged.
void TouchScreenKeyboard::Reset() { Last().reset(); }

void TouchScreenKeyboard::SetText(std::string value) {
  if (status == Status::Visible) {
    text = std::move(value);
  }
}

void TouchScreenKeyboard::Submit() {
  if (status == Status::Visible) {
    status = Status::Done;
  }
}

void TouchScreenKeyboard::Cancel() {
  if (status == Status::Visible) {
    status = Status::Canceled;
  }
}

} // namespace engine
