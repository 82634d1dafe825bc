#pragma once

#include "platform/photon/realtime/Hashtable.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform::photon::realtime {

// The SQL-like matchmaking filter of SQL-typed lobbies, parsed into a small expression tree and
// evaluated against a room's lobby-visible properties. Nothing is ever built to run from the text.
// Grammar (keywords in any letter case):
//   expr       := and ( OR and )*
//   and        := unary ( AND unary )*
//   unary      := NOT unary | '(' expr ')' | comparison
//   comparison := operand ( = | == | != | <> | < | <= | > | >= ) operand
//   operand    := property name | integer | decimal | 'text' ('' inside for a quote)
// A comparison with an absent property, or between text and a number, is false.
class SqlFilter {
public:
  // Longer texts and deeper nesting are refused.
  static constexpr std::size_t MaxLength = 2048;
  static constexpr int MaxDepth = 32;

  // The parsed filter, or nothing with the reason in `error`.
  static std::optional<SqlFilter> Parse(std::string_view text, std::string* error = nullptr);

  bool Matches(const Hashtable& lobbyProperties) const;

  struct Node;

private:
  explicit SqlFilter(std::shared_ptr<const Node> root) : root(std::move(root)) {}
  std::shared_ptr<const Node> root;
};

} // namespace platform::photon::realtime
