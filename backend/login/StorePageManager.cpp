/*
 * Logs the game's store identifier, then asks the engine's application layer to open the store
 * page.
 */
#include "backend/login/StorePageManager.h"

#include "engine/core/Debug.h"
#include "engine/platform/Application.h"

#include <string>

namespace Marivel {

void StorePageManager::OpenPageInStore() {
  engine::Debug::Log(std::string("Opening the store page of ") + STORE_IDENTIFIER);
  engine::Application::OpenStorePage();
}

} // namespace Marivel
