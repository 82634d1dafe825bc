#include "multiplayer/leaderboard/MultiplayerLeaderboardPopup.h"

#include "backend/leaderboards/PlayFabLeaderboardManager.h"
#include "engine/core/Debug.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/popups/PopupLayout.h"
#include "menus/market/EconomyLayout.h"
#include "multiplayer/leaderboard/MultiplayerLeaderboardItemView.h"

namespace Marivel {

using Localization::LocalizationManager;
using Multiplayer::MultiplayerLeaderboardItemView;

void MultiplayerLeaderboardPopup::BuildTemplate(engine::GameObject& root) {
  PopupLayout::Root(root);
  auto* popup = root.AddComponent<MultiplayerLeaderboardPopup>();
  engine::Image* overlay = PopupLayout::Overlay(root, engine::Color{0.0f, 0.0f, 0.0f, 0.6f});
  popup->overlayButton = overlay->gameObject()->AddComponent<engine::Button>();
  engine::Image* panel = PopupLayout::Panel(root, {1300.0f, 940.0f});
  panel->SetSprite("MultiplayerMatch/LeaderboardPanel");
  engine::GameObject& body = *panel->gameObject();
  PopupLayout::Label(body, "Title", {0.0f, 410.0f}, {1000.0f, 80.0f}, 52.0f)
      ->SetText(LocalizationManager::GetLocalizedString("MULTIPLAYER_LEADERBOARD_POPUP_TITLE"));
  engine::Text* caption = nullptr;
  popup->closeButton = PopupLayout::ButtonWithCaption(body, "CloseButton", {570.0f, 410.0f}, {90.0f, 90.0f}, &caption);
  caption->SetText("X");
  // A scrolled list: the rows may be more than the panel holds.
  engine::RectTransform* list = PopupLayout::Rect(body, "List", {0.0f, -40.0f}, {1200.0f, 800.0f});
  auto* scroll = list->gameObject()->AddComponent<engine::ScrollRect>();
  scroll->SetHorizontal(false);
  scroll->SetVertical(true);
  engine::RectTransform* content = PopupLayout::Rect(*list->gameObject(), "Content", {0.0f, 0.0f}, {1200.0f, 800.0f});
  content->SetPivot({0.5f, 1.0f});
  content->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  scroll->SetContent(content);
  auto* layout = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  layout->SetSpacing(6.0f);
  auto* rows = content->gameObject()->AddComponent<Common::GUI::ViewSpawner>();
  rows->SetTargetTransform(content);
  rows->SetTemplate(ROW_TEMPLATE);
  popup->spawner = rows;
  engine::Text* none = PopupLayout::Label(body, "NoPlayers", {0.0f, 0.0f}, {1000.0f, 120.0f}, 38.0f);
  none->SetText(LocalizationManager::GetLocalizedString("MULTIPLAYER_LEADERBOARD_NO_PLAYERS"));
  popup->noPlayersObject = none->gameObject();
  popup->loadingIcon = EconomyLayout::Spinner(body, "LoadingIcon", {0.0f, 0.0f}, 140.0f);
}

void MultiplayerLeaderboardPopup::RegisterTemplates() {
  engine::TemplateRegistry::Register(ROW_TEMPLATE,
                                     [](engine::GameObject& root) { MultiplayerLeaderboardItemView::BuildTemplate(root); });
  engine::TemplateRegistry::Register(std::string(DialogManager::PATH) + "/" +
                                         DialogManager::DialogClassName<MultiplayerLeaderboardPopup>(),
                                     [](engine::GameObject& root) { BuildTemplate(root); });
}

void MultiplayerLeaderboardPopup::OnInitialize() {
  engine::Ref<MultiplayerLeaderboardPopup> self(this);
  for (engine::Button* button : {closeButton.Get(), overlayButton.Get()}) {
    if (button != nullptr) {
      button->OnClick().AddListener([self] {
        if (MultiplayerLeaderboardPopup* popup = self.Get()) popup->Close();
      });
    }
  }
  if (engine::GameObject* none = noPlayersObject.Get()) none->SetActive(false);
  if (LoadingIcon* icon = loadingIcon.Get()) icon->Animate();

  auto show = [self](const platform::playfab::GetLeaderboardResult& result) {
    if (MultiplayerLeaderboardPopup* popup = self.Get()) popup->ShowEntries(result.Leaderboard);
  };
  PlayFabLeaderboardManager::CheckIfPresentOnLeaderboard(
      PlayFabLeaderboard::Multiplayer,
      [show](bool present) {
        if (!present) {
          PlayFabLeaderboardManager::GetLeaderboard(0, PlayFabLeaderboard::Multiplayer, show, nullptr);
          return;
        }
        PlayFabLeaderboardManager::GetLeaderboardAroundPlayer(
            PlayFabLeaderboard::Multiplayer, {}, AROUND_PLAYER, show, [](const platform::playfab::PlayFabError& error) {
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
  if (Common::GUI::ViewSpawner* rows = spawner.Get(); rows != nullptr && !entries.empty()) {
    rows->Spawn<platform::playfab::PlayerLeaderboardEntry, MultiplayerLeaderboardItemView>(entries);
  }
  if (engine::GameObject* none = noPlayersObject.Get()) none->SetActive(entries.empty());
}

void MultiplayerLeaderboardPopup::OnDestroy() {
  for (engine::Button* button : {closeButton.Get(), overlayButton.Get()}) {
    if (button != nullptr) button->OnClick().RemoveAllListeners();
  }
  BaseDialog::OnDestroy();
}

} // namespace Marivel
