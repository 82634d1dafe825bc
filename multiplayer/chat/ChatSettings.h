#pragma once

#include "foundation/serialization/JsonField.h"

#include <string>
#include <tuple>
#include <vector>

namespace Marivel {

// The text forms one emoji sprite replaces; its index in the table is the sprite's index.
struct EmojiData {
  std::vector<std::string> Texts;

  static constexpr auto Fields() { return std::make_tuple(Common::Serialization::Field("Texts", &EmojiData::Texts)); }
  // "Texts: " + the texts joined by " "
  std::string ToString() const;
};

// The "ChatSettings" title file.
struct ChatSettings {
  std::string PrivateMessagesColorHex;
  std::string LobbyMessagesColorHex;
  std::string SelectedPlayerNameTemplate = "<u>{0}</u>";
  std::vector<EmojiData> Emoji;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    using S = ChatSettings;
    return std::make_tuple(Field("PrivateMessagesColorHex", &S::PrivateMessagesColorHex),
                           Field("LobbyMessagesColorHex", &S::LobbyMessagesColorHex),
                           Field("SelectedPlayerNameTemplate", &S::SelectedPlayerNameTemplate),
                           Field("Emoji", &S::Emoji));
  }

  // The title file's text; defaults (logged) when there is none or it cannot be read.
  static ChatSettings Parse(const std::string* json);
  // "<color=#HEX>HEX</color>"
  static std::string GetColorHexString(const std::string& hex);
  std::string ToString() const;
};

} // namespace Marivel
