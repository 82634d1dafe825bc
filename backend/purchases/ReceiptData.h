#pragma once

#include <optional>
#include <string>

namespace Marivel {

// The store's receipt: its "Payload" member is itself JSON holding the purchase data ("json")
// and its signature ("signature").
struct ReceiptData {
  std::string Payload;
  std::string json;
  std::string signature;

  // Nothing when the receipt or its payload is not the JSON described above: the store's receipt
  // is outside input, refused rather than thrown on.
  static std::optional<ReceiptData> Read(const std::string& receiptText);
  // "json: " + json + ", signature: " + signature
  std::string PayloadText() const { return "json: " + json + ", signature: " + signature; }
};

} // namespace Marivel
