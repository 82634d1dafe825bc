#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace platform::store {

// Signs the store's purchase data and checks a signature: HMAC-SHA256 over the purchase JSON with
// a shared key, as lowercase hex. The store stand-in signs its receipts with the key; the local
// backend checks them with the same key. The key is a setting (a file of the data folder made on
// first use, or given by the caller); it is never built in, logged or shown.
class ReceiptSigner {
public:
  ReceiptSigner() = delete;

  static std::string Sign(const std::string& key, const std::string& purchaseJson);
  // Constant-time comparison; false for an empty key or signature.
  static bool Verify(const std::string& key, const std::string& purchaseJson, const std::string& signature);

  // The key kept in `file` (made with 32 random bytes, owner read and write only, when missing);
  // nothing (logged) when it can be neither read nor made.
  static std::optional<std::string> LoadOrCreateKey(const std::filesystem::path& file);

  static std::function<std::string(const std::string&)> Signer(std::string key);
  static std::function<bool(const std::string&, const std::string&)> Verifier(std::string key);
};

} // namespace platform::store
