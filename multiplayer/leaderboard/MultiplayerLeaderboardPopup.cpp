/*
 * Opens the multiplayer leaderboard and picks which part of it to request. OnInitialize starts the
 * loading icon and asks whether the player is listed; that answer selects one of two requests, and
 * both deliver their result to ShowEntries through the shared `show` callback. ShowEntries stops
 * the icon and either spawns rows or shows the note for an empty board. The callbacks that reach
 * the popup hold a Ref and not `this`, because an answer can arrive after the popup is gone.
 */
#include "multiplayer/leaderboard/MultiplayerLeaderboardPopup.h"

#include "backend/leaderboards/PlayFabLeaderboardManager.h"
#include "engine/core/Debug.h"
#include "engine/core/TemplateRegistry.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/popups/PopupLayout.h"
#include "multiplayer/leaderboard/ListPopupLayout.h"
#include "multiplayer/leaderboard/MultiplayerLeaderboardItemView.h"

namespace Marivel {

using Localization::LocalizationManager;
using Multiplayer::MultiplayerLeaderboardItemView;

void MultiplayerLeaderboardPopup::BuildTemplate(engine::GameObject& root) {
  // Comes first, as ListPopupLayout::Build expects a finished dialog root.
  PopupLayout::Root(root);
  auto* popup = root.AddComponent<MultiplayerLeaderboardPopup>();
  const auto parts = Multiplayer::ListPopupLayout::Build(root, "MULTIPLAYER_LEADERBOARD_POPUP_TITLE", ROW_TEMPLATE);
  popup->overlayButton = parts.overlayButton;
  popup->closeButton = parts.closeButton;
  popup->spawner = parts.rows;
  popup->loadingIcon = parts.loadingIcon;
  engine::Text* none = PopupLayout::Label(*parts.body, "NoPlayers", {0.0f, 0.0f}, {1000.0f, 120.0f}, 38.0f);
  none->SetText(LocalizationManager::GetLocalizedString("MULTIPLAYER_LEADERBOARD_NO_PLAYERS"));
  popup->noPlayersObject = none->gameObject();
}

void MultiplayerLeaderboardPopup::RegisterTemplates() {
  // The row is registered under the name BuildTemplate gives to the spawner; the two must stay the
  // same. The popup's own key is joined from the dialog path and its class name.
  engine::TemplateRegistry::Register(
      ROW_TEMPLATE, [](engine::GameObject& root) { MultiplayerLeaderboardItemView::BuildTemplate(root); });
  engine::TemplateRegistry::Register(std::string(DialogManager::PATH) + "/" +
                                         DialogManager::DialogClassName<MultiplayerLeaderboardPopup>(),
                                     [](engine::GameObject& root) { BuildTemplate(root); });
}

void MultiplayerLeaderboardPopup::OnInitialize() {
  engine::Ref<MultiplayerLeaderboardPopup> self(this);
  // Either button may be missing; those present share one way to close.
  for (engine::Button* button : {closeButton.Get(), overlayButton.Get()}) {
    if (button != nullptr) {
      button->OnClick().AddListener([self] {
        if (MultiplayerLeaderboardPopup* popup = self.Get()) popup->Close();
      });
    }
  }
  // Hidden until an answer proves the list empty, so the note does not stand beside the loading
  // icon.
  if (engine::GameObject* none = noPlayersObject.Get()) none->SetActive(false);
  if (LoadingIcon* icon = loadingIcon.Get()) icon->Animate();

  auto show = [self](const platform::playfab::GetLeaderboardResult& result) {
    if (MultiplayerLeaderboardPopup* popup = self.Get()) popup->ShowEntries(result.Leaderboard);
  };
  PlayFabLeaderboardManager::CheckIfPresentOnLeaderboard(
      PlayFabLeaderboard::Multiplayer,
      [show](bool present) {
        // An unlisted player has no neighbours to centre on, so the board is read from position 0.
        if (!present) {
          PlayFabLeaderboardManager::GetLeaderboard(0, PlayFabLeaderboard::Multiplayer, show, nullptr);
          return;
        }
        PlayFabLeaderboardManager::GetLeaderboardAroundPlayer(
            PlayFabLeaderboard::Multiplayer, {}, AROUND_PLAYER, show, [](const platform::playfab::PlayFabError& error) {
              // One text serves both the log and the warning dialog; with no DialogManager in the
              // container the log entry remains.
              const std::string message = LocalizationManager::GetFormatLocalizedString(
                  "GET_LEADERBOARD_ERROR_MESSAGE", {error.HttpCode, error.ErrorMessage});
              engine::Debug::LogError(message);
              if (const auto dialogs = Common::Container::ContainerManager::Find<DialogManager>()) {
                dialogs->OpenWarningPopupView(LocalizationManager::GetLocalizedString("GET_LEADERBOARD_ERROR_TITLE"),
                                              message, true, true);
              }
            });
      },
      {});
}

void MultiplayerLeaderboardPopup::ShowEntries(const std::vector<platform::playfab::PlayerLeaderboardEntry>& entries) {
  if (LoadingIcon* icon = loadingIcon.Get()) {
    icon->StopAnimating();
    icon->gameObject()->SetActive(false);
  }
  // Spawning is skipped for an empty list, where the note below is shown instead.
  if (Common::GUI::ViewSpawner* rows = spawner.Get(); rows != nullptr && !entries.empty()) {
    rows->Spawn<platform::playfab::PlayerLeaderboardEntry, MultiplayerLeaderboardItemView>(entries);
  }
  if (engine::GameObject* none = noPlayersObject.Get()) none->SetActive(entries.empty());
}

void MultiplayerLeaderboardPopup::OnDestroy() {
  for (engine::Button* button : {closeButton.Get(), overlayButton.Get()}) {
    if (button != nullptr) button->OnClick().RemoveAllListeners();
  }
  // The base clean-up runs after the popup has let go of its buttons' listeners.
  BaseDialog::OnDestroy();
}

} // namespace Marivel
