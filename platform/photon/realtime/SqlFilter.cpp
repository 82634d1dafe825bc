/*
 * Turns the filter text into an immutable expression tree and tests property tables against it.
 * Parse splits the text into tokens, a recursive-descent parser builds the nodes, and Matches
 * walks them from the root. Both stages write their reason into one shared string and signal
 * failure by false or a null node, so a broken text never yields a filter. Operands are resolved
 * to a number, a text or nothing at each evaluation, which lets one parsed filter serve many
 * rooms.
 */
#include "platform/photon/realtime/SqlFilter.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <variant>
#include <vector>

namespace platform::photon::realtime {

// Kind decides which fields count: And and Or use left and right, Not uses left alone and keeps
// right null, and Compare uses a, op and b with both children null.
struct SqlFilter::Node {
  enum class Kind { And, Or, Not, Compare };
  enum class Op { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };
  struct Operand {
    // A property name, or a literal number / text.
    bool isProperty = false;
    std::string name;
    std::variant<double, std::string> literal;
  };

  Kind kind = Kind::Compare;
  std::shared_ptr<const Node> left;
  std::shared_ptr<const Node> right;
  Op op = Op::Equal;
  Operand a;
  Operand b;
};

namespace {

using Node = SqlFilter::Node;

// For names, numbers and texts, text holds the source characters, with quotes already removed from
// a text; number is set for Number tokens alone and stays 0 elsewhere.
struct Token {
  enum class Type { Name, Number, Text, Operator, Open, Close, End };
  Type type = Type::End;
  std::string text;
  double number = 0;
};

// The cast matters because std::isalpha and its kin are undefined for negative values, which a
// plain char can hold for bytes above 127.
bool IsNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsNamePart(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Appends the tokens in order and ends with an End token on success. On failure it returns false
// with the reason set and leaves the tokens read so far in the list. AND, OR and NOT come out as
// ordinary names; the parser tells them apart.
bool Tokenize(std::string_view text, std::vector<Token>& tokens, std::string& error) {
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
    } else if (c == '(' || c == ')') {
      tokens.push_back({c == '(' ? Token::Type::Open : Token::Type::Close, std::string(1, c), 0});
      ++i;
    } else if (IsNameStart(c)) {
      std::size_t start = i;
      while (i < text.size() && IsNamePart(text[i])) {
        ++i;
      }
      tokens.push_back({Token::Type::Name, std::string(text.substr(start, i - start)), 0});
    } else if (std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '.') {
      // A minus sign is part of the number, as there is no arithmetic: `a-1` becomes the name a
      // and the number -1, which the parser then refuses for want of a comparison.
      std::size_t start = i;
      ++i;
      while (i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == '.')) {
        ++i;
      }
      const std::string literal(text.substr(start, i - start));
      double value = 0;
      const auto [end, code] = std::from_chars(literal.data(), literal.data() + literal.size(), value);
      // The scan above takes digits and dots greedily, so the whole literal must be consumed here:
      // in `1.2.3` the conversion stops after 1.2 and the text is refused. A lone `-` or `.` fails
      // to convert at all.
      if (code != std::errc() || end != literal.data() + literal.size() || !std::isfinite(value)) {
        error = "bad number '" + literal + "'";
        return false;
      }
      tokens.push_back({Token::Type::Number, literal, value});
    } else if (c == '\'') {
      std::string value;
      ++i;
      bool closed = false;
      while (i < text.size()) {
        if (text[i] == '\'') {
          // A doubled quote stands for one quote and keeps the text open: 'it''s' gives it's.
          if (i + 1 < text.size() && text[i + 1] == '\'') {
            value += '\'';
            i += 2;
            continue;
          }
          ++i;
          closed = true;
          break;
        }
        value += text[i++];
      }
      if (!closed) {
        error = "unterminated text";
        return false;
      }
      tokens.push_back({Token::Type::Text, value, 0});
    } else if (c == '=' || c == '!' || c == '<' || c == '>') {
      std::string op(1, c);
      // The two-character operators are tried first; otherwise `<=` would split into `<` and `=`
      // and fail in the parser.
      if (i + 1 < text.size() && (text[i + 1] == '=' || (c == '<' && text[i + 1] == '>'))) {
        op += text[i + 1];
      }
      if (op == "!") {
        error = "unexpected '!'";
        return false;
      }
      i += op.size();
      tokens.push_back({Token::Type::Operator, op, 0});
    } else {
      error = std::string("unexpected character '") + c + "'";
      return false;
    }
  }
  // The End token lets the parser peek after the last real token without a bounds check.
  tokens.push_back({Token::Type::End, "", 0});
  return true;
}

// The keyword must be given in capitals, since only the token's letters are raised before
// comparing. Quoted texts never match, because their type is not Name.
bool IsKeyword(const Token& token, std::string_view keyword) {
  if (token.type != Token::Type::Name || token.text.size() != keyword.size()) {
    return false;
  }
  for (std::size_t i = 0; i < keyword.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(token.text[i])) != keyword[i]) {
      return false;
    }
  }
  return true;
}

// Holds references to the tokens and the error string, so both must outlive it. One instance
// parses one list, as position only moves forward.
class Parser {
public:
  Parser(const std::vector<Token>& tokens, std::string& error) : tokens(tokens), error(error) {}

  std::shared_ptr<const Node> ParseAll() {
    auto root = Expression(0);
    // A complete expression may still leave tokens behind, as in `a = 1 b`; without this check the
    // rest would be silently ignored.
    if (root && Peek().type != Token::Type::End) {
      return Fail("unexpected '" + Peek().text + "'");
    }
    return root;
  }

private:
  const Token& Peek() const { return tokens[position]; }
  // Taking the End token moves position past the list. Each caller that gets it fails at once, and
  // the null result keeps the loops above from peeking again.
  const Token& Next() { return tokens[position++]; }
  // Keeps the first reason, which is nearest to the cause, and returns null so that callers can
  // fail in one statement.
  std::shared_ptr<const Node> Fail(std::string why) {
    if (error.empty()) {
      error = std::move(why);
    }
    return nullptr;
  }

  std::shared_ptr<const Node> Binary(Node::Kind kind, std::shared_ptr<const Node> left,
                                     std::shared_ptr<const Node> right) {
    auto node = std::make_shared<Node>();
    node->kind = kind;
    node->left = std::move(left);
    node->right = std::move(right);
    return node;
  }

  // OR binds loosest because its operands are whole conjunctions: `a = 1 OR b = 2 AND c = 3`
  // groups as a = 1 OR (b = 2 AND c = 3). Repeated ORs group to the left.
  std::shared_ptr<const Node> Expression(int depth) {
    auto left = Conjunction(depth);
    while (left && IsKeyword(Peek(), "OR")) {
      Next();
      auto right = Conjunction(depth);
      if (!right) {
        return nullptr;
      }
      left = Binary(Node::Kind::Or, left, right);
    }
    return left;
  }

  std::shared_ptr<const Node> Conjunction(int depth) {
    auto left = Unary(depth);
    while (left && IsKeyword(Peek(), "AND")) {
      Next();
      auto right = Unary(depth);
      if (!right) {
        return nullptr;
      }
      left = Binary(Node::Kind::And, left, right);
    }
    return left;
  }

  // Depth grows with each NOT and each parenthesis, not with chained ANDs or ORs. It starts at 0,
  // so 32 nested levels pass and the 33rd is refused.
  std::shared_ptr<const Node> Unary(int depth) {
    if (depth > SqlFilter::MaxDepth) {
      return Fail("nested too deeply");
    }
    if (IsKeyword(Peek(), "NOT")) {
      Next();
      // NOT takes just the next unary, so `NOT a = 1 AND b = 2` means (NOT a = 1) AND b = 2.
      auto inner = Unary(depth + 1);
      return inner ? Binary(Node::Kind::Not, inner, nullptr) : nullptr;
    }
    if (Peek().type == Token::Type::Open) {
      Next();
      auto inner = Expression(depth + 1);
      if (!inner) {
        return nullptr;
      }
      if (Next().type != Token::Type::Close) {
        return Fail("missing ')'");
      }
      return inner;
    }
    return Comparison();
  }

  bool ReadOperand(Node::Operand& operand) {
    const Token& token = Next();
    switch (token.type) {
    case Token::Type::Name:
      // Keywords cannot serve as property names; this is what refuses `a = AND`.
      if (IsKeyword(token, "AND") || IsKeyword(token, "OR") || IsKeyword(token, "NOT")) {
        break;
      }
      operand.isProperty = true;
      operand.name = token.text;
      return true;
    case Token::Type::Number: operand.literal = token.number; return true;
    case Token::Type::Text: operand.literal = token.text; return true;
    default: break;
    }
    Fail(token.type == Token::Type::End ? "unexpected end" : "unexpected '" + token.text + "'");
    return false;
  }

  std::shared_ptr<const Node> Comparison() {
    auto node = std::make_shared<Node>();
    if (!ReadOperand(node->a)) {
      return nullptr;
    }
    const Token& op = Next();
    if (op.type != Token::Type::Operator) {
      return Fail(op.type == Token::Type::End ? "missing comparison" : "expected a comparison at '" + op.text + "'");
    }
    if (op.text == "=" || op.text == "==") {
      node->op = Node::Op::Equal;
    } else if (op.text == "!=" || op.text == "<>") {
      node->op = Node::Op::NotEqual;
    } else if (op.text == "<") {
      node->op = Node::Op::Less;
    } else if (op.text == "<=") {
      node->op = Node::Op::LessEqual;
    } else if (op.text == ">") {
      node->op = Node::Op::Greater;
    } else {
      // The tokenizer produces no other operator text, so what remains here is `>=`.
      node->op = Node::Op::GreaterEqual;
    }
    if (!ReadOperand(node->b)) {
      return nullptr;
    }
    return node;
  }

  const std::vector<Token>& tokens;
  std::string& error;
  std::size_t position = 0;
};

// A resolved operand: a number, a text, or nothing (absent property or a type SQL cannot compare).
using Value = std::variant<std::monostate, double, std::string>;

// Integers and floats both widen to double so that they compare with each other and with literals.
// A flag becomes 1 or 0, so a stored true matches `flag = 1`. Property types beyond these count as
// absent.
Value Resolve(const Node::Operand& operand, const Hashtable& properties) {
  if (!operand.isProperty) {
    if (const double* number = std::get_if<double>(&operand.literal)) {
      return *number;
    }
    return std::get<std::string>(operand.literal);
  }
  const PropertyValue* value = properties.Find(operand.name);
  if (!value) {
    return std::monostate{};
  }
  if (const auto* number = std::get_if<std::int32_t>(value)) {
    return static_cast<double>(*number);
  }
  if (const auto* number = std::get_if<float>(value)) {
    return static_cast<double>(*number);
  }
  if (const auto* flag = std::get_if<bool>(value)) {
    return *flag ? 1.0 : 0.0;
  }
  if (const auto* text = std::get_if<std::string>(value)) {
    return *text;
  }
  return std::monostate{};
}

template <typename T>
bool Compare(const T& a, const T& b, Node::Op op) {
  switch (op) {
  case Node::Op::Equal: return a == b;
  case Node::Op::NotEqual: return a != b;
  case Node::Op::Less: return a < b;
  case Node::Op::LessEqual: return a <= b;
  case Node::Op::Greater: return a > b;
  case Node::Op::GreaterEqual: return a >= b;
  }
  return false;
}

// AND and OR skip the right side once the left decides. Truth is two-valued: with x absent, `x =
// 1` is false and so `NOT x = 1` is true.
bool Evaluate(const Node& node, const Hashtable& properties) {
  switch (node.kind) {
  case Node::Kind::And: return Evaluate(*node.left, properties) && Evaluate(*node.right, properties);
  case Node::Kind::Or: return Evaluate(*node.left, properties) || Evaluate(*node.right, properties);
  case Node::Kind::Not: return !Evaluate(*node.left, properties);
  case Node::Kind::Compare: break;
  }
  const Value a = Resolve(node.a, properties);
  const Value b = Resolve(node.b, properties);
  // Also guards the std::get calls below, which throw on a differing type. It comes before the
  // operator is looked at, so even `5 != 'a'` is false.
  if (a.index() != b.index() || std::holds_alternative<std::monostate>(a)) {
    return false;
  }
  if (const double* number = std::get_if<double>(&a)) {
    return Compare(*number, std::get<double>(b), node.op);
  }
  // Texts compare character by character and case counts, so '10' < '9' is true.
  return Compare(std::get<std::string>(a), std::get<std::string>(b), node.op);
}

} // namespace

// Writes to error on failure alone; after a success the caller's string keeps its old content.
std::optional<SqlFilter> SqlFilter::Parse(std::string_view text, std::string* error) {
  std::string why;
  std::shared_ptr<const Node> root;
  if (text.size() > MaxLength) {
    why = "longer than " + std::to_string(MaxLength) + " characters";
  } else {
    std::vector<Token> tokens;
    if (Tokenize(text, tokens, why)) {
      // A blank text leaves just the End token.
      if (tokens.size() == 1) {
        why = "empty filter";
      } else {
        root = Parser(tokens, why).ParseAll();
      }
    }
  }
  if (!root) {
    if (error) {
      *error = why.empty() ? "malformed filter" : why;
    }
    return std::nullopt;
  }
  // Copies of the filter share this tree, which is possible because nodes are const once parsed.
  return SqlFilter(std::move(root));
}

bool SqlFilter::Matches(const Hashtable& lobbyProperties) const { return Evaluate(*root, lobbyProperties); }

} // namespace platform::photon::realtime
