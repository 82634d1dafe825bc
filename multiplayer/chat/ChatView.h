#pragma once

#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/application/install/IChatView.h"
#include "foundation/ui/BaseViewer.h"
#include "menus/profile/IChatPanel.h"
#include "multiplayer/chat/ChatGui.h"
#include "multiplayer/chat/ChatLinkClickHandler.h"
#include "platform/tween/Tween.h"

#include <string>
#include <typeindex>
#include <vector>

namespace Marivel {

// The persistent, collapsible chat panel over the menus and the multiplayer screens. Made once
// at start-up and registered (as itself and as the menus' chat panel); screens show and hide it.
// It connects the chat on its first show, keeps the newest line in view, shows the current target
// and turns a nickname click into a private conversation (a friend in any state) or a friend
// request (anybody else).
class ChatView : public Common::GUI::BaseViewer, public MainMenu::IChatPanel, public Application::Install::IChatView {
public:
  static constexpr int ChatTutorialStep = 10;
  static constexpr int ChatTutorialNextStep = 11;

  struct Parts {
    engine::Toggle* collapseToggle = nullptr;
    engine::RectTransform* body = nullptr;
    engine::ScrollRect* scrollView = nullptr;
    engine::Canvas* canvas = nullptr;
    ChatGui* chatGui = nullptr;
    engine::Text* targetText = nullptr;
    ChatLinkClickHandler* clickHandler = nullptr;
    engine::LayoutGroup* bodyLayout = nullptr;
    std::vector<engine::RectTransform*> scalingRects;
    engine::Button* backToChannelButton = nullptr;
    engine::GameObject* backToChannelHolder = nullptr;
  };
  void SetParts(const Parts& parts);

  void Initialize() override;
  void Show() override;
  void Hide() override;
  bool IsShown() const override { return BaseViewer::IsShown(); }
  std::type_index ItemType() const override { return typeid(ChatView); }
  void Dispose() override;

  ChatGui* Gui() const { return chatGui.Get(); }
  void SetDefaultChannel(const std::string& name) { defaultChannel = name; }
  const std::string& DefaultChannel() const { return defaultChannel; }
  void RefreshTextTarget();
  void SwitchToCameraMode(engine::Camera* camera);
  void OnSendButtonPressed() {}
  void BackToChannel();
  void OnNicknameClicked(const std::string& id, const std::string& name);
  // Expands (true) or collapses the body.
  void SetExpanded(bool expanded);

  bool IsInitialized() const { return isInitialized; }
  float BodySizingDuration() const { return bodySizingDuration; }
  float ExpandedHeight() const { return expandedHeight; }
  engine::GameObject* BackToChannelHolder() const { return backToChannelHolder.Get(); }
  engine::Text* TargetText() const { return targetText.Get(); }
  engine::Toggle* CollapseToggle() const { return collapseToggle.Get(); }
  engine::RectTransform* Body() const { return body.Get(); }

protected:
  void OnDestroy() override;

private:
  void OnToggleChanged(bool value);
  void ScrollToNewest();
  engine::Routine ScrollToBottom();

  engine::Ref<engine::Toggle> collapseToggle;
  engine::Ref<engine::RectTransform> body;
  engine::Ref<engine::ScrollRect> scrollView;
  engine::Ref<engine::Canvas> canvas;
  engine::Ref<ChatGui> chatGui;
  engine::Ref<engine::Text> targetText;
  engine::Ref<ChatLinkClickHandler> clickHandler;
  engine::Ref<engine::LayoutGroup> bodyLayout;
  std::vector<engine::Ref<engine::RectTransform>> scalingRects;
  engine::Ref<engine::Button> backToChannelButton;
  engine::Ref<engine::GameObject> backToChannelHolder;

  float bodySizingDuration = 0.3f;
  float expandedHeight = 0.0f;
  std::string defaultChannel;
  bool isInitialized = false;
  bool disposed = false;
  platform::tween::TweenPtr bodyTween;
  std::vector<platform::tween::TweenPtr> scaleTweens;
  int toggleListener = -1;
  int backListener = -1;
  engine::Connection targetChanged;
  engine::Connection textShown;
  engine::Connection messageSent;
  engine::Connection nicknameClicked;
};

} // namespace Marivel
