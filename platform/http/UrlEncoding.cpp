/*
 * Percent-encodes paths byte by byte and reverses it, so a local path survives the trip into a
 * file URL and back. FileUrl and LocalPathOf add and strip the same prefix around EncodePath and
 * Decode.
 */
#include "platform/http/UrlEncoding.h"

namespace platform::http {
namespace {

constexpr std::string_view FileScheme = "file://";

bool Unreserved(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

} // namespace

std::string UrlEncoding::EncodePath(std::string_view path) {
  static constexpr char Digits[] = "0123456789ABCDEF";
  std::string encoded;
  encoded.reserve(path.size());
  for (const char c : path) {
    if (Unreserved(c) || c == '/') {
      encoded += c;
      continue;
    }
    // Goes through unsigned char, since a negative char would give a negative table index. Byte
    // 0xC3 becomes "%C3": 0xC3 >> 4 is 12 and 0xC3 & 0x0f is 3.
    const auto byte = static_cast<unsigned char>(c);
    encoded += '%';
    encoded += Digits[byte >> 4];
    encoded += Digits[byte & 0x0f];
  }
  return encoded;
}

std::string UrlEncoding::FileUrl(const std::filesystem::path& absolutePath) {
  return std::string(FileScheme) + EncodePath(absolutePath.generic_string());
}

std::optional<std::filesystem::path> UrlEncoding::LocalPathOf(std::string_view fileUrl) {
  if (!fileUrl.starts_with(FileScheme)) {
    return std::nullopt;
  }
  const auto path = Decode(fileUrl.substr(FileScheme.size()));
  if (!path) {
    return std::nullopt;
  }
  return std::filesystem::path(*path);
}

std::optional<std::string> UrlEncoding::Decode(std::string_view text) {
  std::string decoded;
  decoded.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      decoded += text[i];
      continue;
    }
    // Both digits must lie inside the text, so a trailing "%4" fails. For "%2e", 2 * 16 + 14 gives
    // 46, a '.'.
    const int high = i + 2 < text.size() ? HexValue(text[i + 1]) : -1;
    const int low = high >= 0 ? HexValue(text[i + 2]) : -1;
    if (low < 0) {
      return std::nullopt;
    }
    decoded += static_cast<char>(high * 16 + low);
    // The loop's own step skips the third character. Decoded output is not scanned again, so
    // "%252e" yields "%2e".
    i += 2;
  }
  return decoded;
}

} // namespace platform::http
