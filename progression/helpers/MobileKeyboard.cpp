/*
 * Links a button to the on-screen keyboard and copies confirmed text into the player account.
 * Awake subscribes to the click, ShowKeyboard opens a keyboard, and Update polls it each frame
 * until its status is Done. The account is looked up anew each time, so it may appear or change
 * between opening and confirming.
 */
#include "progression/helpers/MobileKeyboard.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "progression/players/BasePlayer.h"

namespace Marivel::Helpers {
namespace {

std::shared_ptr<BasePlayer> Account() {
  using Common::Container::ContainerManager;
  const auto application = ContainerManager::Find<Application::ApplicationManager>();
  if (application == nullptr) {
    return nullptr;
  }
  return application->PlayerAccountAs<BasePlayer>();
}

} // namespace

void MobileKeyboard::Awake() {
  button = gameObject()->GetComponent<engine::Button>();
  if (!button) {
    engine::Debug::LogError("[MobileKeyboard] No button on " + gameObject()->GetName());
    return;
  }
  clickListener = button->OnClick().AddListener([this] { ShowKeyboard(); });
}

void MobileKeyboard::OnDestroy() {
  // Awake may have found no button, in which case no listener was added.
  if (button) {
    button->OnClick().RemoveListener(clickListener);
  }
}

void MobileKeyboard::ShowKeyboard() {
  const auto account = Account();
  if (account == nullptr) {
    engine::Debug::LogWarning("[MobileKeyboard] No player account to name");
  }
  // Without an account the keyboard still opens, with empty text. The new keyboard replaces the
  // held one, so Update follows only the latest.
  keyboard =
      engine::TouchScreenKeyboard::Open(account != nullptr ? account->PlayerName() : std::string(), keyboardType);
}

void MobileKeyboard::Update() {
  if (keyboard == nullptr || keyboard->GetStatus() != engine::TouchScreenKeyboard::Status::Done) {
    return;
  }
  // Taken on every frame while Done; only a change is written, so an idle frame copies nothing.
  if (const auto account = Account(); account != nullptr && account->PlayerName() != keyboard->Text()) {
    account->SetPlayerName(keyboard->Text());
  }
}

} // namespace Marivel::Helpers
