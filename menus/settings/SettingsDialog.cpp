/*
 * Connects the settings switches to the shared ApplicationSettings and to the sound and chat
 * systems. OnInitialize finds the settings, attaches one handler per switch, fills the texts and
 * then calls ApplyAll, which pushes the stored values through those same handlers. Later enables
 * call ApplyAll again, so the switches follow the settings each time the dialog is shown.
 * OnDestroy gives up the connections and the button listeners.
 */
#include "menus/settings/SettingsDialog.h"

#include "engine/core/Debug.h"
#include "engine/platform/Application.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/sound/SoundsPlayer.h"
#include "menus/mainmenu/MainMenuManager.h"
#include "progression/account/PlayerAccount.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace Marivel {

using Common::Container::ContainerManager;
using Localization::LocalizationManager;

bool SettingsDialog::IsWebAddress(std::string_view url) {
  std::string lower(url.substr(0, 8));
  // Going through unsigned char matters: std::tolower is undefined for negative values other than
  // EOF.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const bool http = lower.starts_with("http://") && url.size() > 7;
  const bool https = lower.starts_with("https://") && url.size() > 8;
  return (http || https) && url.find_first_of(" \t\r\n") == std::string_view::npos;
}

void SettingsDialog::OnInitialize() {
  const auto app = ContainerManager::Find<Application::ApplicationManager>();
  // Points at the manager's own settings, not a copy. It is null when there is no manager; the
  // handlers then skip the write and ApplyAll does nothing.
  applicationSettings = app != nullptr ? &app->GetApplicationSettings() : nullptr;
  engine::Ref<SettingsDialog> self(this);
  for (engine::Button* button : {widgets.closeButton, widgets.overlayButton}) {
    if (button != nullptr) {
      button->OnClick().AddListener([self] {
        if (SettingsDialog* dialog = self.Get()) {
          dialog->Close();
        }
      });
    }
  }
  if (widgets.privacyPolicyButton != nullptr) {
    // This listener captures the dialog directly, so it depends on OnDestroy clearing the button.
    widgets.privacyPolicyButton->OnClick().AddListener([this] { OnPrivacyPolicyClicked(); });
  }
  // The player is looked up on each change, so none has to exist when the dialog is initialised.
  const auto soundsPlayer = [] { return ContainerManager::Find<SoundsPlayer>(); };
  const auto settings = [this]() -> Application::ApplicationSettings* { return applicationSettings; };
  const std::array<std::pair<GUI::SliderToggle*, std::function<void(bool)>>, 5> switches{{
      {widgets.musicSliderToggle,
       [settings, soundsPlayer](bool on) {
         if (auto* s = settings()) s->IsMusicOn = on;
         if (const auto player = soundsPlayer()) player->ToggleMusic(on);
       }},
      {widgets.soundSliderToggle,
       [settings, soundsPlayer](bool on) {
         if (auto* s = settings()) s->IsSoundsOn = on;
         if (const auto player = soundsPlayer()) player->ToggleSounds(on);
       }},
      {widgets.globalChatToggle,
       [settings](bool on) {
         if (auto* s = settings()) s->IsGlobalChatOn = on;
         if (MainMenu::IMenuMultiplayer* online = MainMenu::MainMenuManager::Multiplayer()) {
           on ? online->ShowChat() : online->HideChat();
         }
       }},
      {widgets.transmitSoundInVoiceChatToggle,
       [settings](bool on) {
         if (auto* s = settings()) s->TransmitSoundInVoiceChat = on;
       }},
      {widgets.receiveSoundInVoiceChatToggle,
       [settings](bool on) {
         if (auto* s = settings()) s->ReceiveSoundInVoiceChat = on;
       }},
  }};
  for (std::size_t i = 0; i < switches.size(); ++i) {
    if (switches[i].first != nullptr) {
      // The connection shares its index with the switch; a switch the layout lacks leaves its slot
      // empty.
      switchConnections[i] = switches[i].first->ValueChanged.Connect(switches[i].second);
    }
  }
  const auto account = app != nullptr ? app->PlayerAccountAs<PlayerAccount>() : nullptr;
  if (widgets.playFabIdText != nullptr) {
    widgets.playFabIdText->SetText(LocalizationManager::GetFormatLocalizedString(
        "GENERAL_PLAYER_ID", {account != nullptr ? account->PlayFabId() : std::string()}));
  }
  if (widgets.gameVersionText != nullptr) {
    widgets.gameVersionText->SetText(
        LocalizationManager::GetFormatLocalizedString("GENERAL_GAME_VERSION", {engine::Application::Version()}));
  }
  // Set only after the handlers are connected, because ApplyAll has an effect on sound and chat
  // only through them.
  initialized = true;
  ApplyAll();
}

void SettingsDialog::OnEnable() {
  // The first enable comes before the wake step has wired the switches; it applies them itself.
  if (initialized) {
    ApplyAll();
  }
}

void SettingsDialog::ApplyAll() {
  if (applicationSettings == nullptr) {
    return;
  }
  const auto& s = *applicationSettings;
  using Force = GUI::SliderToggle::Force;
  // The values are copied before any switch is touched, so handlers writing to the settings during
  // the loop cannot alter the states still to be applied.
  const std::array<std::pair<GUI::SliderToggle*, bool>, 5> states{
      {{widgets.musicSliderToggle, s.IsMusicOn},
       {widgets.soundSliderToggle, s.IsSoundsOn},
       {widgets.globalChatToggle, s.IsGlobalChatOn},
       {widgets.transmitSoundInVoiceChatToggle, s.TransmitSoundInVoiceChat},
       {widgets.receiveSoundInVoiceChatToggle, s.ReceiveSoundInVoiceChat}}};
  for (const auto& [toggle, on] : states) {
    if (toggle != nullptr) {
      // Forcing runs the handler even when the switch already has this state, which brings the
      // music, sounds and chat into line with the settings.
      toggle->Toggle(on, Force::Yes);
    }
  }
}

void SettingsDialog::OnPrivacyPolicyClicked() {
  const std::string url = LocalizationManager::GetLocalizedString("PRIVACY_POLICY_URL");
  // The address comes from the localised texts, so it is checked on each press before it reaches
  // the system.
  if (!IsWebAddress(url)) {
    engine::Debug::LogWarning("SettingsDialog: the privacy policy address is not a web address and is not opened: " +
                              url);
    return;
  }
  engine::Application::OpenURL(url);
}

void SettingsDialog::OnDestroy() {
  for (auto& connection : switchConnections) {
    connection = {};
  }
  for (engine::Button* button : {widgets.closeButton, widgets.overlayButton, widgets.privacyPolicyButton}) {
    if (button != nullptr) {
      button->OnClick().RemoveAllListeners();
    }
  }
}

} // namespace Marivel
