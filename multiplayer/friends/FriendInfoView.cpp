/*
 * Shows one friend in a list row and reports button clicks as signals carrying the friend's id.
 * Build creates the row's parts once; Show may then run many times on the same row for different
 * friends, so it first clears what the previous one left. Avatars load asynchronously, either at
 * once or when the entry's address becomes known, and are checked against the friend shown by
 * then. Wire and Unwire manage the button listeners.
 */
#include "multiplayer/friends/FriendInfoView.h"

#include "engine/core/TemplateRegistry.h"
#include "engine/ui/RectTransform.h"
#include "foundation/application/ApplicationConstants.h"
#include "foundation/helpers/AddressableHelper.h"
#include "foundation/popups/PopupLayout.h"
#include "foundation/localization/LocalizationManager.h"
#include "multiplayer/friends/FriendRowLayout.h"
#include "platform/tween/Tweens.h"
#include "progression/catalog/CharacterInventoryItem.h"

namespace Marivel {

using Localization::LocalizationManager;

void FriendInfoView::Build(engine::GameObject& root) {
  FriendRowLayout::Row(root, "UI/Friends/Avatar");
  auto* view = root.AddComponent<FriendInfoView>();
  // The friend's own avatar fades in over the row's placeholder picture.
  engine::GameObject* picture = root.FindChild("Picture");
  auto* own = PopupLayout::Stretched(*picture, "Avatar")->gameObject()->AddComponent<engine::Image>();
  own->SetRaycastTarget(false);
  view->avatar = own;
  view->nameText = FriendRowLayout::Line(root, "Name", FriendRowLayout::RowLine::Upper);
  view->dancerText = FriendRowLayout::Line(root, "BestDancer", FriendRowLayout::RowLine::Lower);
  // Accept and Invite share one place, as do Reject and Remove. That works because Show activates
  // the first pair of actions only for a received request and the others only for an accepted
  // friend.
  view->acceptButton = FriendRowLayout::IconButton(root, "Accept", 270.0f, "UI/Friends/Accept");
  view->rejectButton = FriendRowLayout::IconButton(root, "Reject", 390.0f, "UI/Friends/Reject");
  view->inviteButton = FriendRowLayout::IconButton(root, "Invite", 270.0f, "UI/Friends/Invite");
  view->removeButton = FriendRowLayout::IconButton(root, "Remove", 390.0f, "UI/Friends/Remove");
}

void FriendInfoView::RegisterTemplate() {
  if (!engine::TemplateRegistry::Has(TEMPLATE)) {
    engine::TemplateRegistry::Register(TEMPLATE, [](engine::GameObject& root) { Build(root); });
  }
}

void FriendInfoView::Show(const FriendEntry& entry) {
  // Comes first because LoadAvatar and ShowMultiplayerButtons read the friend from Target().
  BaseTargetViewer::Show(entry);
  if (engine::Image* image = avatar.Get()) {
    // A fade still running for the previous friend would go on writing its colour over the reset
    // below.
    platform::tween::Tweens::Kill(image);
    image->SetSprite("");
    image->SetColor(Application::ApplicationConstants::TRANSPARENT_WHITE);
  }
  // Names are shown as typed.
  if (engine::Text* label = nameText.Get()) {
    label->SetRichText(false);
    label->SetText(entry.FriendInfo.TitleDisplayName.empty() ? entry.Id() : entry.FriendInfo.TitleDisplayName);
  }
  if (engine::Text* label = dancerText.Get()) {
    const auto record = entry.BestCharacter != nullptr ? entry.BestCharacter->GetCharacterRecord() : nullptr;
    if (record != nullptr) {
      const int power = entry.BestCharacter->GetAllDanceAttributes().TotalAttributes().TotalAttributes();
      label->SetText(LocalizationManager::GetFormatLocalizedString("FRIENDS_BEST_DANCER",
                                                                   {record->LocalizedDisplayName(), power}));
    } else {
      label->SetText(LocalizationManager::GetLocalizedString("FRIENDS_NO_DANCER"));
    }
  }
  // Listeners add up, so without this a reused row would raise its signal once for each earlier
  // Show.
  Unwire();
  const bool received = entry.State() == FriendState::RequestReceived;
  const bool accepted = entry.State() == FriendState::Friend;
  for (engine::Button* button : {acceptButton.Get(), rejectButton.Get()}) {
    if (button != nullptr) {
      button->gameObject()->SetActive(received);
    }
  }
  if (received) {
    Wire(acceptButton.Get(), OnAcceptButtonClickedEvent);
    Wire(rejectButton.Get(), OnRejectButtonClickedEvent);
  }
  if (engine::Button* button = removeButton.Get()) {
    button->gameObject()->SetActive(accepted);
  }
  if (accepted) {
    Wire(removeButton.Get(), OnRemoveButtonClickedEvent);
  }
  // Wires the invite button for an accepted friend but keeps it hidden until a later call with
  // true.
  ShowMultiplayerButtons(false);
  if (!entry.AvatarAddressable().empty()) {
    LoadAvatar(entry.AvatarAddressable());
  }
  engine::Ref<FriendInfoView> self(this);
  avatarChanged = entry.OnAvatarAddressableChangedEvent().Connect([self] {
    if (FriendInfoView* row = self.Get()) {
      // The address is read when the signal arrives, not captured here, so the newest one is
      // loaded.
      row->LoadAvatar(row->Target().AvatarAddressable());
    }
  });
}

// The id is captured when the load starts and compared when it ends. If the row went from friend A
// to friend B meanwhile, A's picture is dropped.
void FriendInfoView::LoadAvatar(const std::string& address) {
  engine::Ref<engine::Image> image(avatar.Get());
  const std::string id = Target().Id();
  engine::Ref<FriendInfoView> self(this);
  AddressableHelper::LoadObject(address, [image, self, id](std::shared_ptr<const engine::Asset> asset) {
    // A reused row shows another friend by now: the picture is not theirs.
    if (asset == nullptr || !image || !self || self->Target().Id() != id) {
      return;
    }
    image->SetSprite(asset->key);
    engine::Image* held = image.Get();
    // Fades from the image's current colour, which Show made transparent, to white. Both lambdas
    // check the image, as it may be gone before the fade ends.
    auto fade = platform::tween::Tweens::To<engine::Color>(
        [image] { return image ? image->GetColor() : engine::Color::White(); },
        [image](engine::Color colour) {
          if (image) image->SetColor(colour);
        },
        engine::Color::White(), fadeInDuration);
    // Ties the fade to the image, which is how the Kill in Show finds it.
    fade->SetTarget(held);
  });
}

void FriendInfoView::ShowMultiplayerButtons(bool show) {
  engine::Button* button = inviteButton.Get();
  if (button == nullptr) {
    return;
  }
  const bool accepted = Target().State() == FriendState::Friend && !Target().Id().empty();
  // Clearing before wiring keeps repeated calls at a single listener, and leaves none when the
  // entry is not an accepted friend.
  button->OnClick().RemoveAllListeners();
  if (accepted) {
    Wire(button, OnInviteButtonClickedEvent);
  }
  button->gameObject()->SetActive(accepted && show);
}

void FriendInfoView::Wire(engine::Button* button, engine::Signal<const std::string&>& event) {
  if (button == nullptr) {
    return;
  }
  engine::Ref<FriendInfoView> self(this);
  // `event` is captured by reference and belongs to the view, so it is touched only after `self`
  // is found alive.
  button->OnClick().AddListener([self, &event] {
    if (FriendInfoView* row = self.Get()) {
      // Copied, so the argument stays valid even if a listener makes the row show another friend.
      const std::string id = row->Target().Id();
      event.Invoke(id);
    }
  });
}

void FriendInfoView::Unwire() {
  for (engine::Button* button : {acceptButton.Get(), rejectButton.Get(), inviteButton.Get(), removeButton.Get()}) {
    if (button != nullptr) {
      button->OnClick().RemoveAllListeners();
    }
  }
}

// After this a disabled row reacts neither to clicks nor to avatar changes. Show connects both
// again; enabling the invite button's listener alone is also possible through
// ShowMultiplayerButtons.
void FriendInfoView::OnDisable() {
  Unwire();
  avatarChanged.Disconnect();
}

} // namespace Marivel
