/*
 * Signs purchase JSON with HMAC-SHA256, checks such signatures, and keeps the key in a file.
 * Verify recomputes the signature through Sign and compares the hex text, so both sides need the
 * same key and byte-identical JSON. Failures come back as an empty string, false or nullopt.
 */
#include "platform/store/ReceiptSigner.h"

#include "engine/core/Debug.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <array>
#include <fstream>
#include <iterator>
#include <system_error>

namespace platform::store {

namespace {

// Writes the high half of each byte first: 0xAF gives index 10, then 15, so "af".
std::string Hex(const unsigned char* bytes, std::size_t count) {
  static constexpr char Digits[] = "0123456789abcdef";
  std::string text;
  text.reserve(count * 2);
  for (std::size_t i = 0; i < count; ++i) {
    text += Digits[bytes[i] >> 4];
    text += Digits[bytes[i] & 0x0F];
  }
  return text;
}

} // namespace

std::string ReceiptSigner::Sign(const std::string& key, const std::string& purchaseJson) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  if (key.empty() || HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
                          reinterpret_cast<const unsigned char*>(purchaseJson.data()), purchaseJson.size(),
                          digest.data(), &length) == nullptr) {
    // An empty result means that nothing was signed; a real signature has 64 characters, two for
    // each of the 32 digest bytes.
    return {};
  }
  return Hex(digest.data(), length);
}

bool ReceiptSigner::Verify(const std::string& key, const std::string& purchaseJson, const std::string& signature) {
  if (key.empty() || signature.empty()) {
    return false;
  }
  const std::string expected = Sign(key, purchaseJson);
  // The sizes must match before the comparison, because CRYPTO_memcmp reads the same number of
  // bytes from both buffers.
  return !expected.empty() && expected.size() == signature.size() &&
         CRYPTO_memcmp(expected.data(), signature.data(), expected.size()) == 0;
}

std::optional<std::string> ReceiptSigner::LoadOrCreateKey(const std::filesystem::path& file) {
  {
    std::ifstream in(file, std::ios::binary);
    if (in) {
      // The content is used exactly as stored, so a line break added by an editor would become
      // part of the key and change every signature.
      std::string key((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      // An empty file counts as missing and is replaced by a new key below.
      if (!key.empty()) {
        return key;
      }
    }
  }
  std::array<unsigned char, 32> bytes{};
  if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
    engine::Debug::LogError("No random source for the store receipt key");
    return std::nullopt;
  }
  // The key is the 64-character hex text, not the 32 raw bytes, so the value returned now equals
  // the one read back on the next start.
  const std::string key = Hex(bytes.data(), bytes.size());
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  // Written under a temporary name and then renamed, so the final name does not show a
  // half-written key.
  const auto temporary = file.string() + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << key;
    if (!out) {
      engine::Debug::LogError("The store receipt key could not be written to " + file.string());
      return std::nullopt;
    }
  }
  std::filesystem::permissions(temporary, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::replace, error);
  std::filesystem::rename(temporary, file, error);
  if (error) {
    engine::Debug::LogError("The store receipt key could not be kept in " + file.string() + ": " + error.message());
    // A key that was not kept is not handed out: the next start would make a different one, and
    // signatures made with this one would no longer verify.
    return std::nullopt;
  }
  return key;
}

// The returned function owns its copy of the key, so it can outlive the caller's string.
std::function<std::string(const std::string&)> ReceiptSigner::Signer(std::string key) {
  return [key = std::move(key)](const std::string& purchaseJson) { return Sign(key, purchaseJson); };
}

std::function<bool(const std::string&, const std::string&)> ReceiptSigner::Verifier(std::string key) {
  return [key = std::move(key)](const std::string& purchaseJson, const std::string& signature) {
    return Verify(key, purchaseJson, signature);
  };
}

} // namespace platform::store
