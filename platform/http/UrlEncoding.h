#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform::http {

// Builds URLs from parts that may hold any byte: a folder with a space, '#', '?' or '%' in its
// name, a file name from downloaded data. Every byte but the unreserved ones (letters, digits,
// "-._~") is percent-encoded, so a part always means itself and never a query, a fragment or
// an escape that the fetch would decode into something else ("%2e%2e/").
class UrlEncoding {
public:
  UrlEncoding() = delete;

  // A path: every part encoded, the '/' between parts kept.
  static std::string EncodePath(std::string_view path);

  // The file:// URL of an absolute local path.
  static std::string FileUrl(const std::filesystem::path& absolutePath);

  // The local path of a file:// URL ("file://" + an encoded absolute path); nullopt for any other
  // URL or a broken escape.
  static std::optional<std::filesystem::path> LocalPathOf(std::string_view fileUrl);

  // Decodes every "%XX"; nullopt for a '%' not followed by two hexadecimal digits.
  static std::optional<std::string> Decode(std::string_view text);
};

} // namespace platform::http
