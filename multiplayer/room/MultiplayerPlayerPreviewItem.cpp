/*
 * Builds and drives a room member's preview card: name, avatar, leaderboard score and, on the
 * local player's own card, a sticker button. Show fills in the name and avatar at once, while the
 * score arrives later through a callback that ends in ShowScore. Until then a spinner takes the
 * score's place. The stored player id ties the two halves together: it decides whether a new score
 * is needed and whether an arriving one still belongs to the card.
 */
#include "multiplayer/room/MultiplayerPlayerPreviewItem.h"

#include "backend/leaderboards/PlayFabLeaderboardManager.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/random/Random.h"
#include "engine/time/Clock.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/extensions/StringExtensions.h"
#include "foundation/popups/PopupLayout.h"
#include "foundation/timer/GlobalTimer.h"
#include "multiplayer/rooms/MultiplayerLayout.h"
#include "progression/account/PlayerAccount.h"

#include <chrono>

namespace Marivel::Multiplayer {

using Common::Container::ContainerManager;

void MultiplayerPlayerPreviewItem::BuildTemplate(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->SetSizeDelta({380.0f, 130.0f});
  auto* back = root.AddComponent<engine::Image>();
  back->SetSprite("Multiplayer/PreviewCard");
  back->SetType(engine::ImageType::Sliced);
  back->SetRaycastTarget(false);
  Parts parts;
  parts.avatar = MultiplayerLayout::Picture(root, "Avatar", {-125.0f, 0.0f}, {100.0f, 100.0f}, "Multiplayer/Avatar");
  parts.nameText = PopupLayout::Label(root, "Name", {55.0f, 25.0f}, {250.0f, 50.0f}, 30.0f);
  // Names come from the members, so markup in them is shown as plain characters.
  parts.nameText->SetRichText(false);
  parts.nameText->SetAlignment(engine::TextAlignment::Left);
  engine::GameObject* data = PopupLayout::Rect(root, "Data", {55.0f, -28.0f}, {250.0f, 46.0f})->gameObject();
  MultiplayerLayout::Picture(*data, "Cup", {-105.0f, 0.0f}, {40.0f, 40.0f}, "Multiplayer/Cup");
  parts.scoreText = PopupLayout::Label(*data, "Score", {20.0f, 0.0f}, {200.0f, 46.0f}, 28.0f);
  parts.scoreText->SetAlignment(engine::TextAlignment::Left);
  parts.dataGroup = data;
  // The spinner shares the data group's position, {55, -28}, because Show and ShowScore switch
  // between the two and leave only one active.
  engine::Image* spinner =
      MultiplayerLayout::Picture(root, "Loading", {55.0f, -28.0f}, {44.0f, 44.0f}, "Multiplayer/Spinner");
  parts.loadingIcon = spinner->gameObject()->AddComponent<LoadingIcon>();
  parts.loadingIcon->SetAnimationObject(spinner->gameObject());
  engine::Text* caption = nullptr;
  parts.stickerButton =
      PopupLayout::ButtonWithCaption(root, "StickerButton", {150.0f, 30.0f}, {70.0f, 70.0f}, &caption);
  // The icon added below is the button's face, so its caption is left blank.
  caption->SetText("");
  MultiplayerLayout::Picture(*parts.stickerButton->gameObject(), "Icon", {0.0f, 0.0f}, {52.0f, 52.0f},
                             "Multiplayer/StickerButton");
  engine::GameObject* sticker = PopupLayout::Rect(root, "Sticker", {0.0f, 150.0f}, {160.0f, 160.0f})->gameObject();
  parts.stickerView = sticker->AddComponent<StickerView>();
  parts.stickerView->SetImage(
      MultiplayerLayout::Picture(*sticker, "Image", {0.0f, 0.0f}, {160.0f, 160.0f}, "Stickers/Star"));
  root.AddComponent<MultiplayerPlayerPreviewItem>()->SetParts(parts);
}

void MultiplayerPlayerPreviewItem::RegisterTemplate() {
  engine::TemplateRegistry::Register(TEMPLATE, [](engine::GameObject& root) { BuildTemplate(root); });
}

void MultiplayerPlayerPreviewItem::SetParts(const Parts& value) {
  avatar = value.avatar;
  dataGroup = value.dataGroup;
  loadingIcon = value.loadingIcon;
  nameText = value.nameText;
  scoreText = value.scoreText;
  stickerButton = value.stickerButton;
  stickerView = value.stickerView;
}

// The card keeps one handler, and a later call replaces it. It is looked up at the click, so it
// may be set before or after Show; while it is empty, clicks do nothing.
void MultiplayerPlayerPreviewItem::SetStickerHandler(std::function<void(MultiplayerPlayerPreviewItem&)> handler) {
  stickerHandler = std::move(handler);
}

void MultiplayerPlayerPreviewItem::Awake() {
  BaseTargetViewer::Awake();
  if (StickerView* sticker = stickerView.Get()) {
    sticker->Hide();
  }
}

// With no application manager registered, no member counts as local, and the sticker button stays
// hidden.
bool MultiplayerPlayerPreviewItem::IsLocalPlayer(const BasePlayer& member) const {
  const auto app = ContainerManager::Find<Application::ApplicationManager>();
  return app != nullptr && app->IsMasterAccount(member.PlayerId());
}

void MultiplayerPlayerPreviewItem::Show(const std::shared_ptr<BasePlayer>& member) {
  BaseTargetViewer::Show(member);
  if (member == nullptr) {
    return;
  }
  if (engine::Text* text = nameText.Get()) {
    text->SetText(member->PlayerName());
  }
  if (const std::string icon = member->GetIconAddressableForAvatar(); !icon.empty()) {
    if (engine::Image* image = avatar.Get()) {
      image->SetSprite(icon);
    }
  }
  // Showing the same member again refreshes the name and avatar but keeps the score, or the wait
  // for it. Case is ignored, so "Ab1" followed by "ab1" starts no second request.
  if (!StringExtensions::EqualsIgnoreCase(member->PlayerId(), playerId)) {
    playerId = member->PlayerId();
    if (engine::Text* text = scoreText.Get()) {
      text->SetText("");
    }
    if (engine::GameObject* group = dataGroup.Get()) {
      group->SetActive(false);
    }
    if (LoadingIcon* icon = loadingIcon.Get()) {
      icon->gameObject()->SetActive(true);
      icon->Animate();
    }
    engine::Ref<MultiplayerPlayerPreviewItem> self(this);
    // A copy, because playerId changes as soon as the card is given another member. If A's score
    // arrives while B is shown, the ids differ and the score is dropped.
    const std::string shownId = playerId;
    const auto reveal = [self, shownId](int score) {
      // The card may show another member by the time the score arrives.
      if (MultiplayerPlayerPreviewItem* card = self.Get(); card != nullptr && card->playerId == shownId) {
        card->ShowScore(score);
      }
    };
    // Bots, and members that are not a PlayerAccount, have no leaderboard lookup: they get a score
    // of 0 after a short random wait, so their cards also pass through the loading state.
    if (const auto human = std::dynamic_pointer_cast<PlayerAccount>(member); human != nullptr && !member->IsBot()) {
      PlayFabLeaderboardManager::GetLeaderboardScoreForPlayer(PlayFabLeaderboard::Multiplayer, reveal,
                                                              human->PlayFabId());
    } else {
      // The range is in seconds and the timer takes milliseconds: a draw of 1.5 becomes 1500.
      const auto wait = std::chrono::milliseconds(static_cast<int>(engine::Random::Range(1.2f, 2.2f) * 1000.0f));
      GlobalTimer::RegisterEvent(GlobalTimerEventType::None, engine::Clock::UtcNow() + wait, [reveal] { reveal(0); });
    }
  }
  const bool offerSticker =
      IsLocalPlayer(*member) && Application::ApplicationManager::GetDownloadMode() != DownloadMode::Release;
  if (engine::Button* button = stickerButton.Get()) {
    button->gameObject()->SetActive(offerSticker);
    // Show may run many times on one card, so the flag keeps a click from calling the handler more
    // than once. Later calls only switch the button's visibility.
    if (offerSticker && !stickerBound) {
      stickerBound = true;
      button->OnClick().AddListener([self = engine::Ref<MultiplayerPlayerPreviewItem>(this)] {
        if (MultiplayerPlayerPreviewItem* card = self.Get(); card != nullptr && card->stickerHandler) {
          card->stickerHandler(*card);
        }
      });
    }
  }
}

// Ends the loading state that Show began, whether the score came from the leaderboard or the bot
// timer.
void MultiplayerPlayerPreviewItem::ShowScore(int score) {
  if (engine::Text* text = scoreText.Get()) {
    text->SetText(std::to_string(score));
  }
  if (LoadingIcon* icon = loadingIcon.Get()) {
    icon->StopAnimating();
    icon->gameObject()->SetActive(false);
  }
  if (engine::GameObject* group = dataGroup.Get()) {
    group->SetActive(true);
  }
}

// No listener id was kept when the click was hooked, so the button is cleared of all its
// listeners.
void MultiplayerPlayerPreviewItem::OnDestroy() {
  if (engine::Button* button = stickerButton.Get()) {
    button->OnClick().RemoveAllListeners();
  }
  BaseTargetViewer::OnDestroy();
}

} // namespace Marivel::Multiplayer
