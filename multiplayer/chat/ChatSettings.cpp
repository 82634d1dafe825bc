/*
 * Reads the chat settings from JSON, falling back to the default values when there is no text or
 * it cannot be parsed, and writes them out as readable text with each colour code shown in its own
 * colour.
 */
#include "multiplayer/chat/ChatSettings.h"

#include "engine/core/Debug.h"
#include "foundation/serialization/JsonSerializer.h"

namespace Marivel {

std::string EmojiData::ToString() const {
  std::string text = "Texts: ";
  for (std::size_t i = 0; i < Texts.size(); ++i) {
    // The space goes before each entry but the first: "a" and "b" give "Texts: a b".
    text += (i == 0 ? "" : " ") + Texts[i];
  }
  return text;
}

ChatSettings ChatSettings::Parse(const std::string* json) {
  if (json == nullptr || json->empty()) {
    engine::Debug::LogWarning("ChatSettings: no title file; the chat runs with the default settings");
    return {};
  }
  try {
    // Only a JsonException leads to the defaults; other exceptions reach the caller.
    return Common::Serialization::JsonSerializer::Deserialize<ChatSettings>(*json);
  } catch (const Common::Serialization::JsonException& error) {
    engine::Debug::LogError(std::string("ChatSettings could not be read, the defaults are used: ") + error.what());
    return {};
  }
}

std::string ChatSettings::GetColorHexString(const std::string& hex) {
  return "<color=#" + hex + ">" + hex + "</color>";
}

std::string ChatSettings::ToString() const {
  std::string emoji;
  for (std::size_t i = 0; i < Emoji.size(); ++i) {
    emoji += (i == 0 ? "" : " ") + Emoji[i].ToString();
  }
  return "PrivateMessagesColorHex: " + GetColorHexString(PrivateMessagesColorHex) +
         ", LobbyMessagesColorHex: " + GetColorHexString(LobbyMessagesColorHex) +
         " SelectedPlayerNameTemplate: " + SelectedPlayerNameTemplate + ", Emoji: " + emoji;
}

} // namespace Marivel
