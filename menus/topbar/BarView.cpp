/*
 * Shows a player's name, avatar and experience, and toggles a profile panel supplied as three
 * functions. Show passes the account to the base viewer and draws it; the nickname and avatar
 * events then redraw from target without another Show. Awake subscribes to the event bus and
 * OnDestroy unsubscribes.
 */
#include "menus/topbar/BarView.h"

#include "foundation/container/ContainerManager.h"
#include "foundation/events/EventHolder.h"
#include "foundation/sound/SoundsPlayerEvents.h"
#include "hud/tutorial/TutorialManager.h"
#include "foundation/events/BroadcastedGUI.h"
#include "progression/account/PlayerAccount.h"

#include <string>

namespace Marivel::GUI {

namespace {
// The player bar opens once the name-change step of the tutorial is done.
constexpr int ProfileTutorialStep = 24;
} // namespace

using Common::EventsSystem::Callback;
using Common::EventsSystem::EventHolder;

void BarView::Awake() {
  BaseTargetViewer::Awake();
  // The opener and the button must both be set before Awake; a panel supplied later gets no click
  // listener.
  if (HasProfilePanel() && button) {
    buttonListener = button->OnClick().AddListener([this] { OnBarClicked(); });
  }
  // Kept as members because the same callbacks are handed to RemoveListener in OnDestroy.
  nicknameListener = Callback<>([this] { UpdateName(); });
  avatarListener = Callback<>([this] { UpdateAvatar(); });
  auto& bus = EventHolder<BroadcastedGUI>::Dispatcher();
  bus.AddListener(BroadcastedGUI::NicknameChanged, nicknameListener);
  bus.AddListener(BroadcastedGUI::AvatarChanged, avatarListener);
}

void BarView::OnDestroy() {
  auto& bus = EventHolder<BroadcastedGUI>::Dispatcher();
  bus.RemoveListener(BroadcastedGUI::NicknameChanged, nicknameListener);
  bus.RemoveListener(BroadcastedGUI::AvatarChanged, avatarListener);
  // Stays 0 when Awake attached no click listener.
  if (button && buttonListener != 0) {
    button->OnClick().RemoveListener(buttonListener);
  }
  if (experienceBar != nullptr) {
    experienceBar->DisposeExperience();
  }
  BaseTargetViewer::OnDestroy();
}

void BarView::Show(const std::shared_ptr<PlayerAccount>& account) {
  BaseTargetViewer::Show(account);
  UpdateName();
  if (profilePanel.Hide) {
    // Closes a profile left open, which could still show the previous account.
    profilePanel.Hide();
  }
  if (experienceBar != nullptr && account != nullptr && account->ExperienceModel != nullptr) {
    experienceBar->ShowExperience(account->ExperienceModel);
  }
  UpdateAvatar();
}

void BarView::UpdateName() {
  // A change event can arrive before an account is shown; with no target there is nothing to draw.
  if (playerName && target != nullptr) {
    playerName->SetText(target->PlayerName());
  }
}

void BarView::UpdateAvatar() {
  if (avatar && target != nullptr) {
    // No dancer to take a picture from yet: the layout's own picture stays.
    if (const std::string icon = target->GetIconAddressableForAvatar(); !icon.empty()) {
      avatar->SetSprite(icon);
    }
  }
}

void BarView::OnBarClicked() {
  const auto tutorials = Common::Container::ContainerManager::Find<Marivel::Tutorial::TutorialManager>();
  // The press is ignored only while the tutorial is enabled, its manager exists and step 24 is not
  // completed. Without a manager the bar works normally.
  if (Marivel::Tutorial::TutorialManager::TutorialEnabled() && tutorials != nullptr &&
      !tutorials->IsCompleted(ProfileTutorialStep)) {
    return;
  }
  // With no IsShown function the panel counts as closed, so each press calls Show.
  if (profilePanel.IsShown && profilePanel.IsShown()) {
    if (profilePanel.Hide) {
      profilePanel.Hide();
    }
  } else if (profilePanel.Show) {
    profilePanel.Show(target);
  }
  // Plays for opening and closing alike, but not for a press the tutorial held back.
  EventHolder<SoundsPlayerEvents>::Dispatcher().Broadcast(SoundsPlayerEvents::SoundEffectPlay,
                                                          std::string("Enter_Sound"));
}

} // namespace Marivel::GUI
