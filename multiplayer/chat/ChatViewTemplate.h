#pragma once

#include "engine/core/GameObject.h"
#include "multiplayer/chat/ChatView.h"

namespace Marivel {

// Builds the chat panel on `root`: a bar in the bottom-left corner (the collapse toggle with the
// target line and the back-to-channel button) and the body above it (the message list, the input
// field and the send button). The panel is not initialised; start-up does that.
class ChatViewTemplate {
public:
  ChatViewTemplate() = delete;

  static constexpr const char* EMOJI_SHEET = "ChatEmoji";
  static constexpr float MessageFontSize = 26.0f;
  // Above the menus and the battle's canvases, below the tutorial overlay and the dialogs.
  static constexpr int SortingOrder = 45;

  static ChatView* Build(engine::GameObject& root);
  // The emoji pictures of the chat text, one per sprite index.
  static void RegisterEmojiSprites(int count);
  // Grows the message text's rectangle to hold its lines, so the list scrolls over them.
  static void FitMessages(engine::Text& text, float minimumHeight);
  // About the size the text's shown lines take, unwrapped.
  static engine::Vector2 TextSize(const engine::Text& text);
};

} // namespace Marivel
