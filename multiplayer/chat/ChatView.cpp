/*
 * Runs a collapsible chat panel that outlives scene loads. Initialize takes the parts handed over
 * by SetParts, registers the panel, adds the toggle, button and target listeners and measures the
 * open body; it has to come before Show and SetExpanded, which rely on that state. Show hands the
 * user id to the chat once and follows its text signals, each of which fits and scrolls the text a
 * frame later. Hide drops those two signals, while the target label follows its own signal until
 * OnDestroy, which removes listeners, tweens and registry entries.
 */
#include "multiplayer/chat/ChatView.h"

#include "engine/core/Check.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/extensions/IgnoreCaseEqual.h"
#include "foundation/localization/LocalizationManager.h"
#include "hud/tutorial/TutorialManager.h"
#include "multiplayer/chat/ChatViewTemplate.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "progression/account/PlayerAccount.h"

#include <algorithm>

namespace Marivel {

using Common::Container::ContainerManager;
using Localization::LocalizationManager;
namespace tween = platform::tween;

namespace {

std::shared_ptr<Application::ApplicationManager> AppManager() {
  return ContainerManager::Find<Application::ApplicationManager>();
}

} // namespace

// Has to run before Initialize, which sizes scaleTweens from scalingRects and hooks up the toggle,
// button and chat. Any part may be null: each use checks its reference first.
void ChatView::SetParts(const Parts& parts) {
  collapseToggle = parts.collapseToggle;
  body = parts.body;
  scrollView = parts.scrollView;
  canvas = parts.canvas;
  chatGui = parts.chatGui;
  targetText = parts.targetText;
  clickHandler = parts.clickHandler;
  bodyLayout = parts.bodyLayout;
  scalingRects.assign(parts.scalingRects.begin(), parts.scalingRects.end());
  backToChannelButton = parts.backToChannelButton;
  backToChannelHolder = parts.backToChannelHolder;
}

void ChatView::Initialize() {
  CheckObjectToHide();
  if (const auto manager = AppManager()) {
    SwitchToCameraMode(manager->UICamera());
  }
  engine::GameObject::DontDestroyOnLoad(gameObject());
  // Shared references that do not own the panel: the scene does.
  ContainerManager::AddOrReplace<ChatView>(std::shared_ptr<ChatView>(this, [](ChatView*) {}));
  ContainerManager::AddOrReplace<MainMenu::IChatPanel>(
      std::shared_ptr<MainMenu::IChatPanel>(this, [](MainMenu::IChatPanel*) {}));
  BaseViewer::Hide();
  if (engine::RectTransform* rect = body.Get()) {
    rect->gameObject()->SetActive(false);
  }
  // The listeners hold a checked reference instead of this, so a call after the panel is gone does
  // nothing.
  engine::Ref<ChatView> self(this);
  if (engine::Toggle* toggle = collapseToggle.Get()) {
    toggleListener = toggle->OnValueChanged().AddListener([self](bool value) {
      if (ChatView* view = self.Get()) {
        view->OnToggleChanged(value);
      }
    });
  }
  if (engine::Button* button = backToChannelButton.Get()) {
    backListener = button->OnClick().AddListener([self] {
      if (ChatView* view = self.Get()) {
        view->BackToChannel();
      }
    });
  }
  // One slot for each scaling rect, since SetExpanded uses the same index for both lists.
  scaleTweens.assign(scalingRects.size(), nullptr);
  if (engine::RectTransform* rect = body.Get()) {
    // Measured here, before SetExpanded shrinks the body to 0; this height is the target of every
    // later expansion.
    expandedHeight = rect->SizeDelta().y;
  }
  if (ChatGui* gui = chatGui.Get()) {
    targetChanged = gui->OnPrivateMessageTargetChangedEvent.Connect([this] { RefreshTextTarget(); });
  }
  if (engine::GameObject* holder = backToChannelHolder.Get()) {
    holder->SetActive(false);
  }
  if (ChatGui* gui = chatGui.Get()) {
    defaultChannel = gui->GetGeneralChannel();
    gui->SetSelectedChannel(defaultChannel);
  }
  RefreshTextTarget();
}

void ChatView::Show() {
  const auto manager = AppManager();
  CHECK_OR_RETURN_VOID(manager != nullptr);
  if (!manager->GetApplicationSettings().IsGlobalChatOn) {
    return;
  }
  BaseViewer::Show();
  // Collapsed on every show, also when the toggle is off already.
  SetExpanded(false);
  ChatGui* gui = chatGui.Get();
  // The flag is set only after the user id is handed over, so without a signed-in account it stays
  // false and the next show tries again.
  if (!isInitialized && gui != nullptr) {
    const auto account = manager->PlayerAccountAs<PlayerAccount>();
    CHECK_OR_RETURN_MSG(account != nullptr && !account->PlayFabId().empty(), void(),
                        "ChatView: no signed-in account; the chat connects on a later show");
    gui->SetUserName(account->PlayFabId());
    isInitialized = true;
  }
  if (gui != nullptr) {
    textShown = gui->OnChannelTextShownEvent.Connect([this] { ScrollToNewest(); });
    messageSent = gui->OnMessageSentEvent.Connect([this] { ScrollToNewest(); });
  }
  if (ChatLinkClickHandler* handler = clickHandler.Get()) {
    nicknameClicked = handler->OnUserNicknameClickedEvent.Connect(
        [this](const std::string& id, const std::string& name) { OnNicknameClicked(id, name); });
  }
  ScrollToNewest();
}

void ChatView::Hide() {
  BaseViewer::Hide();
  textShown.Disconnect();
  messageSent.Disconnect();
}

void ChatView::Dispose() {
  if (!disposed) {
    disposed = true;
    engine::Object::Destroy(gameObject());
  }
}

void ChatView::SwitchToCameraMode(engine::Camera* camera) {
  if (engine::Canvas* target = canvas.Get(); target != nullptr && camera != nullptr) {
    target->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    target->SetWorldCamera(camera);
  }
}

void ChatView::RefreshTextTarget() {
  ChatGui* gui = chatGui.Get();
  // The id alone decides: when it is empty the label names the selected channel, even if a target
  // name is set.
  const bool privateTarget = gui != nullptr && !gui->PrivateMessageTargetId.empty();
  if (engine::Text* label = targetText.Get(); label != nullptr && gui != nullptr) {
    if (privateTarget) {
      label->SetText(
          LocalizationManager::GetFormatLocalizedString("CHAT_USER_TARGET", {gui->PrivateMessageTargetName}));
    } else {
      // Two lookups: the channel's display name is itself a localization key, and its text then
      // fills the target phrase.
      const std::string channel = LocalizationManager::GetLocalizedString(gui->SelectedChannelDisplayName());
      label->SetText(LocalizationManager::GetFormatLocalizedString("CHAT_CHANNEL_TARGET", {channel}));
    }
  }
  if (engine::GameObject* holder = backToChannelHolder.Get()) {
    holder->SetActive(privateTarget);
  }
}

void ChatView::BackToChannel() {
  ChatGui* gui = chatGui.Get();
  CHECK_OR_RETURN_VOID(gui != nullptr);
  // The channel to leave is read from the current selection, so this has to come before
  // SetSelectedChannel below.
  gui->LeaveChannel({gui->SelectedChannelName});
  gui->JoinChannel(defaultChannel);
  gui->SetSelectedChannel(defaultChannel);
  gui->SetPrivateMessageTarget("", "");
}

void ChatView::OnNicknameClicked(const std::string& id, const std::string& name) {
  const auto manager = AppManager();
  const auto account = manager ? manager->PlayerAccountAs<PlayerAccount>() : nullptr;
  // Friends are matched by id without regard to case, so "ab12" finds "AB12"; without an account
  // everybody counts as a stranger.
  const bool known = account != nullptr &&
                     std::any_of(account->Friends.begin(), account->Friends.end(), [&](const FriendInfoModel& entry) {
                       return IgnoreCaseEqual{}(entry.FriendPlayFabId, id);
                     });
  if (known) {
    if (ChatGui* gui = chatGui.Get()) {
      gui->SetPrivateMessageTarget(id, name);
    }
    return;
  }
  const auto dialogs = ContainerManager::Find<DialogManager>();
  CHECK_OR_RETURN_MSG(dialogs != nullptr, void(), "ChatView: no dialog manager; the friend request is not offered");
  dialogs->StartFriendRequestFlow(id, name);
}

void ChatView::OnToggleChanged(bool value) {
  // The first use of the toggle finishes step 10 and opens step 11; once step 10 is complete this
  // is skipped.
  if (const auto tutorials = ContainerManager::Find<Tutorial::TutorialManager>();
      tutorials != nullptr && !tutorials->IsCompleted(ChatTutorialStep)) {
    tutorials->CompleteTutorial(ChatTutorialStep, false);
    tutorials->ShowTutorial(ChatTutorialNextStep);
  }
  SetExpanded(value);
}

void ChatView::SetExpanded(bool expanded) {
  if (engine::Toggle* toggle = collapseToggle.Get()) {
    // Set without notifying, so that a change from code does not come back through
    // OnToggleChanged, which would advance the tutorial and call this method again.
    toggle->SetIsOnWithoutNotify(expanded);
  }
  engine::RectTransform* rect = body.Get();
  CHECK_OR_RETURN_VOID(rect != nullptr);
  const float target = expanded ? expandedHeight : 0.0f;
  // The body must be active while it grows; on collapse it is switched off only when the tween
  // completes.
  if (expanded) {
    rect->gameObject()->SetActive(true);
  }
  // Stops the earlier tween so that two do not write the height at once. The new one reads the
  // current height: a body 400 high, caught at 200 while closing, grows from 200 back to 400.
  if (bodyTween) {
    bodyTween->Kill();
  }
  // The callbacks hold references that are checked on each call, since the body or layout may be
  // destroyed while the tween runs.
  engine::Ref<engine::RectTransform> bodyRef(rect);
  engine::Ref<engine::LayoutGroup> layoutRef(bodyLayout.Get());
  auto sizing = tween::Tweens::To<float>([bodyRef] { return bodyRef ? bodyRef->SizeDelta().y : 0.0f; },
                                         [bodyRef](float height) {
                                           if (engine::RectTransform* held = bodyRef.Get()) {
                                             held->SetSizeDelta({held->SizeDelta().x, height});
                                           }
                                         },
                                         target, bodySizingDuration);
  sizing->SetTarget(rect);
  sizing->OnUpdate([layoutRef] {
    // Lay the body out anew at every step.
    if (engine::LayoutGroup* layout = layoutRef.Get()) {
      layout->SetEnabled(false);
      layout->SetEnabled(true);
    }
  });
  if (!expanded) {
    sizing->OnComplete([bodyRef] {
      if (engine::RectTransform* held = bodyRef.Get()) {
        held->gameObject()->SetActive(false);
      }
    });
  }
  bodyTween = sizing;
  for (std::size_t i = 0; i < scalingRects.size(); ++i) {
    if (scaleTweens[i]) {
      scaleTweens[i]->Kill();
    }
    if (engine::RectTransform* scaled = scalingRects[i].Get()) {
      scaleTweens[i] = tween::TransformTweens::Scale(scaled, expanded ? 1.0f : 0.0f, bodySizingDuration);
    }
  }
}

void ChatView::ScrollToNewest() {
  if (IsShown()) {
    StartRoutine(ScrollToBottom());
  }
}

engine::Routine ChatView::ScrollToBottom() {
  // Waits a frame so the new text is in place, then fits the label before scrolling, as the fit
  // may change how far there is to scroll. Position 0 is the bottom.
  co_await engine::NextFrame{};
  engine::ScrollRect* scroll = scrollView.Get();
  ChatGui* gui = chatGui.Get();
  if (scroll != nullptr && gui != nullptr && gui->CurrentChannelText() != nullptr) {
    ChatViewTemplate::FitMessages(*gui->CurrentChannelText(),
                                  scroll->gameObject()->GetComponent<engine::RectTransform>()->SizeDelta().y);
  }
  if (scroll != nullptr) {
    scroll->SetVerticalNormalizedPosition(0.0f);
  }
}

void ChatView::OnDestroy() {
  // An id of -1 means Initialize added no listener, so there is nothing to remove.
  if (engine::Toggle* toggle = collapseToggle.Get(); toggle != nullptr && toggleListener >= 0) {
    toggle->OnValueChanged().RemoveListener(toggleListener);
  }
  if (engine::Button* button = backToChannelButton.Get(); button != nullptr && backListener >= 0) {
    button->OnClick().RemoveListener(backListener);
  }
  // These signal handlers capture a bare this, so they have to be cut before the panel goes.
  nicknameClicked.Disconnect();
  targetChanged.Disconnect();
  textShown.Disconnect();
  messageSent.Disconnect();
  for (const auto& running : scaleTweens) {
    if (running) {
      running->Kill();
    }
  }
  if (bodyTween) {
    bodyTween->Kill();
  }
  // The registry must not keep a panel that is gone.
  if (ContainerManager::Find<ChatView>().get() == this) {
    // Only the panel's own entry is removed; one that replaced it through AddOrReplace stays.
    ContainerManager::Remove<ChatView>();
  }
  if (ContainerManager::Find<MainMenu::IChatPanel>().get() == this) {
    ContainerManager::Remove<MainMenu::IChatPanel>();
  }
  BaseViewer::OnDestroy();
}

} // namespace Marivel
