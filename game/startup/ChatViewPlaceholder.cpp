/*
 * Keeps the panel's object across scene loads once initialised; Hide switches that whole object
 * off, and nothing here switches it on again.
 */
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/startup/ChatViewPlaceholder.h"

namespace Marivel::Game {

void ChatViewPlaceholder::Initialize() {
  engine::GameObject::DontDestroyOnLoad(gameObject());
  engine::Debug::LogWarning("Chat view placeholder initialised: the chat is not part of this build yet", this);
}

void ChatViewPlaceholder::Hide() { gameObject()->SetActive(false); }

} // namespace Marivel::Game
