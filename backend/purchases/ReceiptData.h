#pragma once

#include <optional>
#include <string>

namespace Marivel {

// The store's receipt: its "Payload" member is itself JSON holding the purchase data ("json")
// and its signature ("signature").
struct ReceiptData {
  struct PayloadData {
    std::string json;
    std::string signature;

    // "json: " + json + ", signature: " + signature
    std::string ToString() const { return "json: " + json + ", signature: " + signature; }
    // Nothing when the text is not an object with the two texts.
    static std::optional<PayloadData> Read(const std::string& payloadText);
  };

  std::string Payload;

  // Nothing when the receipt or its payload is not the JSON described above: the store's receipt
  // is outside input, refused rather than thrown on.
  static std::optional<ReceiptData> Read(const std::string& receiptText);
  // Payload read as its record; Read has made sure it can be.
  PayloadData payload() const { return PayloadData::Read(Payload).value_or(PayloadData{}); }
  // "payload: {0}, Payload: {1}"
  std::string ToString() const { return "payload: " + payload().ToString() + ", Payload: " + Payload; }
};

} // namespace Marivel
