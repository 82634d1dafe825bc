/*
 * Turns SDL mouse, touch and keyboard events into the engine's pointer and companion events, and
 * feeds text to the focused input field. Mouse and fingers share one set of pointer ids, so a
 * press is accepted only when its id is free. Mouse moves are held as one pending position, and
 * pointer or companion presses and releases call Flush first, so the engine sees the move before
 * them. ReleaseAll ends whatever is still held.
 */
#include "frontend/sdl/InputRouter.h"

#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"

#include <algorithm>
#include <string>

namespace frontend::sdl {
namespace {

// Byte length of the text without its last UTF-8 character.
std::size_t WithoutLastCharacter(const std::string& text) {
  // Without this, size() - 1 would wrap around to a huge index.
  if (text.empty()) {
    return 0;
  }
  std::size_t cut = text.size() - 1;
  // UTF-8 continuation bytes look like 10xxxxxx, so this steps back to the byte that starts the
  // character. For "aé" (3 bytes) cut goes from 2 to 1, which keeps just the "a".
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0u) == 0x80u) {
    --cut;
  }
  return cut;
}

} // namespace

engine::InputField* InputRouter::FocusedInputField() {
  // Fields are found through the graphics they carry or hold (their frame or their label); only
  // a key press pays for the walk.
  for (engine::Graphic* graphic : engine::Graphic::AllGraphics()) {
    // Looks at the graphic's own object and then its parent, no higher: the break below ends the
    // walk after the parent.
    for (engine::GameObject* object = graphic->gameObject(); object != nullptr; object = object->Parent()) {
      auto* field = object->GetComponent<engine::InputField>();
      if (field != nullptr && field->IsFocused() && field->IsActiveAndEnabled()) {
        return field;
      }
      if (object != graphic->gameObject()) {
        break;
      }
    }
  }
  return nullptr;
}

int InputRouter::FingerSlot(SDL_FingerID finger) const {
  for (int i = 0; i < MaxFingers; ++i) {
    if (fingers[static_cast<std::size_t>(i)].active && fingers[static_cast<std::size_t>(i)].id == finger) {
      return i;
    }
  }
  return -1;
}

// Passes over the mouse's id while the mouse is pressed, so a finger landing then takes another
// slot. Returns -1 when none is left.
int InputRouter::FreeSlot() const {
  for (int i = 0; i < MaxFingers; ++i) {
    if (i == MousePointerId && mousePressed) {
      continue;
    }
    if (!fingers[static_cast<std::size_t>(i)].active) {
      return i;
    }
  }
  return -1;
}

// However many motions came in since the last flush, one move is queued, with the latest position
// and its time.
void InputRouter::Flush() {
  if (mouseMovePending) {
    engine::EventSystem::QueuePointerMove(MousePointerId, mousePosition, mouseMoveTime);
    mouseMovePending = false;
  }
}

// Clears each pressed state as it queues the release, so a button or finger that SDL reports as
// lifted afterwards is not released a second time.
void InputRouter::ReleaseAll() {
  Flush();
  if (companionButtons != 0) {
    engine::EventSystem::QueueCompanionUp(CompanionPointerId);
    companionButtons = 0;
  }
  if (mousePressed) {
    engine::EventSystem::QueuePointerUp(MousePointerId, mousePosition);
    mousePressed = false;
  }
  for (int i = 0; i < MaxFingers; ++i) {
    Finger& finger = fingers[static_cast<std::size_t>(i)];
    if (finger.active) {
      engine::EventSystem::QueuePointerUp(i, finger.position);
      finger.active = false;
    }
  }
}

bool InputRouter::Handle(const SDL_Event& event) {
  switch (event.type) {
  case SDL_MOUSEMOTION:
    // SDL also reports touches as mouse events under this id; the finger events already cover
    // them, so taking both would press twice.
    if (event.motion.which == SDL_TOUCH_MOUSEID) {
      return true;
    }
    mousePosition = ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
    // A finger on pointer 0 owns it; the mouse only hovers when it is not pressed by a finger.
    if (mousePressed || !fingers[MousePointerId].active) {
      mouseMovePending = true;
      mouseMoveTime = EngineTime(event.motion.timestamp);
    }
    return true;
  case SDL_MOUSEBUTTONDOWN:
  case SDL_MOUSEBUTTONUP: {
    if (event.button.which == SDL_TOUCH_MOUSEID) {
      return true;
    }
    if (event.button.button == SDL_BUTTON_RIGHT) {
      Flush();
      SetCompanionButton(RightButton, event.type == SDL_MOUSEBUTTONDOWN, event.button.timestamp);
      return true;
    }
    if (event.button.button != SDL_BUTTON_LEFT) {
      return true;
    }
    Flush();
    mousePosition = ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
    // A press is dropped while a finger holds the mouse's id, as two presses would then share one
    // pointer. Its release is dropped too, since mousePressed stays false.
    if (event.type == SDL_MOUSEBUTTONDOWN && !mousePressed && !fingers[MousePointerId].active) {
      mousePressed = true;
      engine::EventSystem::QueuePointerDown(MousePointerId, mousePosition, EngineTime(event.button.timestamp));
      if (companionButtons != 0) {
        // The second button was already down: both hands pressed together.
        engine::EventSystem::QueueCompanionDown(CompanionPointerId, MousePointerId, EngineTime(event.button.timestamp));
      }
    } else if (event.type == SDL_MOUSEBUTTONUP && mousePressed) {
      mousePressed = false;
      engine::EventSystem::QueuePointerUp(MousePointerId, mousePosition, EngineTime(event.button.timestamp));
    }
    return true;
  }
  case SDL_FINGERDOWN:
  case SDL_FINGERMOTION:
  case SDL_FINGERUP: {
    Flush();
    // SDL gives finger positions as fractions of the window, so 0.5 on a screen 800 wide becomes
    // 400. The clamp keeps a finger at the edge inside the screen.
    const engine::Vector2 position = ToScreen(std::clamp(event.tfinger.x, 0.0f, 1.0f) * screenWidth,
                                              std::clamp(event.tfinger.y, 0.0f, 1.0f) * screenHeight);
    int slot = FingerSlot(event.tfinger.fingerId);
    if (event.type == SDL_FINGERDOWN) {
      // A finger that already has a slot keeps it; only a new one looks for a free slot.
      if (slot < 0) {
        slot = FreeSlot();
      }
      if (slot < 0) {
        return true; // more fingers than the game tracks
      }
      fingers[static_cast<std::size_t>(slot)] = {true, event.tfinger.fingerId, position};
      engine::EventSystem::QueuePointerDown(slot, position, EngineTime(event.tfinger.timestamp));
    } else if (slot >= 0) {
      fingers[static_cast<std::size_t>(slot)].position = position;
      if (event.type == SDL_FINGERMOTION) {
        engine::EventSystem::QueuePointerMove(slot, position, EngineTime(event.tfinger.timestamp));
      } else {
        // Frees the slot for the next finger; the id in it no longer counts, as FingerSlot matches
        // active slots only.
        fingers[static_cast<std::size_t>(slot)].active = false;
        engine::EventSystem::QueuePointerUp(slot, position, EngineTime(event.tfinger.timestamp));
      }
    }
    return true;
  }
  case SDL_TEXTINPUT:
    if (engine::InputField* field = FocusedInputField()) {
      field->TypeText(event.text.text);
    }
    return true;
  case SDL_KEYDOWN:
  case SDL_KEYUP:
    // Space is a companion button only while no field has focus; otherwise it is typed as text.
    // Key repeats are left out so that holding it stays one press.
    if (event.key.keysym.sym == SDLK_SPACE && event.key.repeat == 0 && FocusedInputField() == nullptr) {
      Flush();
      SetCompanionButton(SpaceKey, event.type == SDL_KEYDOWN, event.key.timestamp);
      return true;
    }
    if (event.type == SDL_KEYUP) {
      return false;
    }
    HandleKey(event.key);
    return true;
  default: return false;
  }
}

// Keeps one bit per button and queues an event only when the first goes down or the last comes up.
// Right button down, Space down, right button up, Space up gives one companion down and one up.
void InputRouter::SetCompanionButton(CompanionButton button, bool down, Uint32 timestamp) {
  const unsigned before = companionButtons;
  companionButtons = down ? (companionButtons | button) : (companionButtons & ~static_cast<unsigned>(button));
  if (before == 0 && companionButtons != 0) {
    engine::EventSystem::QueueCompanionDown(CompanionPointerId, MousePointerId, EngineTime(timestamp));
  } else if (before != 0 && companionButtons == 0) {
    engine::EventSystem::QueueCompanionUp(CompanionPointerId, EngineTime(timestamp));
  }
}

void InputRouter::HandleKey(const SDL_KeyboardEvent& key) {
  engine::InputField* field = FocusedInputField();
  if (field == nullptr) {
    return;
  }
  switch (key.keysym.sym) {
  case SDLK_BACKSPACE: {
    // Cuts a whole character, not a byte, so the field is never left with half of a UTF-8
    // sequence.
    const std::string shortened = field->GetText().substr(0, WithoutLastCharacter(field->GetText()));
    field->SetText(shortened);
    break;
  }
  case SDLK_RETURN:
  case SDLK_KP_ENTER: field->DeactivateInputField(); break;
  case SDLK_v:
    // A plain v falls through to nothing here, because typed letters arrive as SDL_TEXTINPUT.
    if ((key.keysym.mod & KMOD_CTRL) != 0 && SDL_HasClipboardText() == SDL_TRUE) {
      char* pasted = SDL_GetClipboardText();
      if (pasted != nullptr) {
        field->TypeText(pasted);
        // SDL hands over its own allocated copy of the clipboard, which the caller must release
        // with SDL_free.
        SDL_free(pasted);
      }
    }
    break;
  default: break;
  }
}

} // namespace frontend::sdl
