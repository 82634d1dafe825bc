/*
 * Builds the friend request push, finds the device tokens of the receivers and hands the messages
 * over for delivery. FriendRequest looks up the sender's name and the receiver's language in the
 * database and fills the texts from the localization files. Address then pairs each message with a
 * token while the database is still at hand, and Deliver needs only those pairs, so it can run
 * after the database work is over.
 */
#include "platform/playfab/local/PushRules.h"

#include "engine/core/MainThreadQueue.h"
#include "platform/push/PushMessaging.h"

#include <filesystem>
#include <fstream>

namespace platform::playfab {

namespace {

// Matches "Russian" anywhere in the stored value, so extra text around the word does no harm. A
// player with no stored language gets English.
bool SpeaksRussian(SqliteDatabase& db, const std::string& playerId) {
  auto query = db.Prepare("SELECT value FROM user_data WHERE player_id = ?1 AND key = 'Language' AND read_only = 0");
  query.Bind(1, playerId);
  return query.Step() && query.Text(0).find("Russian") != std::string::npos;
}

std::string DisplayName(SqliteDatabase& db, const std::string& playerId) {
  auto query = db.Prepare("SELECT display_name FROM players WHERE id = ?1");
  query.Bind(1, playerId);
  const std::string name = query.Step() ? query.Text(0) : std::string();
  return name.empty() ? std::string("Dancer") : name;
}

// A text of the game's localization file for that language (the content folder beside the seed);
// the key itself when the file or the key is missing, as the game's own lookup answers.
std::string Text(CloudScriptContext& context, bool russian, const std::string& key) {
  // parent_path drops the last folder, so a content directory of data/Seed leads to
  // data/QV_Localization.
  const auto file = std::filesystem::path(context.ContentDirectory()).parent_path() / "QV_Localization" /
                    (russian ? "Russian.tsv" : "English.tsv");
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    const auto tab = line.find('\t');
    // The whole text before the tab must equal the key; a longer key that merely starts the same
    // does not match. The first matching line wins.
    if (tab != std::string::npos && line.compare(0, tab, key) == 0 && tab == key.size()) {
      std::string value = line.substr(tab + 1);
      // Files with Windows line ends can leave a carriage return at the end of the line, which
      // would otherwise show up in the message.
      if (!value.empty() && value.back() == '\r') value.pop_back();
      return value;
    }
  }
  return key;
}

// Replaces the first "{0}" only, and a text without one is returned as it is.
std::string Fill(std::string text, const std::string& value) {
  const auto at = text.find("{0}");
  if (at != std::string::npos) text.replace(at, 3, value);
  return text;
}

} // namespace

push::PushMessage PushRules::FriendRequest(CloudScriptContext& context, const std::string& senderId,
                                           const std::string& receiverId) {
  const std::string name = DisplayName(context.Db(), senderId);
  const bool russian = SpeaksRussian(context.Db(), receiverId);
  push::PushMessage message;
  message.notification = push::PushNotification{Text(context, russian, "PUSH_FRIEND_REQUEST_TITLE"),
                                                Fill(Text(context, russian, "PUSH_FRIEND_REQUEST_MESSAGE"), name)};
  message.data = {{"NOTT", FriendRequestType},
                  {"NSI", senderId},
                  {"CD", ""},
                  {"YT", Text(context, russian, "PUSH_FRIEND_REQUEST_ACCEPT")},
                  {"NT", Text(context, russian, "PUSH_FRIEND_REQUEST_DECLINE")}};
  // The time in milliseconds gives a later request from the same sender a different id.
  message.messageId = "friend-request-" + senderId + "-" + std::to_string(context.Now());
  return message;
}

PushRules::Addressed PushRules::Address(SqliteDatabase& db,
                                        const std::vector<std::pair<std::string, push::PushMessage>>& pushes) {
  Addressed addressed;
  for (const auto& [playerId, message] : pushes) {
    auto token = db.Prepare("SELECT token FROM push_tokens WHERE player_id = ?1");
    token.Bind(1, playerId);
    if (token.Step()) addressed.emplace_back(token.Text(0), message);
  }
  return addressed;
}

void PushRules::Deliver(Addressed messages) {
  for (auto& [token, message] : messages) {
    // The closure owns the token and the message, since the list is gone by the time the main
    // thread runs it. It is mutable because the message is moved out once more at delivery.
    engine::MainThreadQueue::Post([token = std::move(token), message = std::move(message)]() mutable {
      push::PushMessaging::DeliverMessageTo(token, std::move(message));
    });
  }
}

} // namespace platform::playfab
