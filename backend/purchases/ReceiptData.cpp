/*
 * Reads the store receipt in two passes, because its payload is JSON text nested inside JSON text.
 */
#include "backend/purchases/ReceiptData.h"

#include <nlohmann/json.hpp>

namespace Marivel {

std::optional<ReceiptData::PayloadData> ReceiptData::PayloadData::Read(const std::string& payloadText) {
  // With exceptions turned off, a syntax error gives a discarded value that is not an object, so
  // the check below refuses it too.
  const auto payload = nlohmann::json::parse(payloadText, nullptr, false);
  if (!payload.is_object() || !payload.contains("json") || !payload["json"].is_string() ||
      !payload.contains("signature") || !payload["signature"].is_string()) {
    return std::nullopt;
  }
  return PayloadData{payload["json"].get<std::string>(), payload["signature"].get<std::string>()};
}

std::optional<ReceiptData> ReceiptData::Read(const std::string& receiptText) {
  const auto receipt = nlohmann::json::parse(receiptText, nullptr, false);
  if (!receipt.is_object() || !receipt.contains("Payload") || !receipt["Payload"].is_string()) {
    return std::nullopt;
  }
  ReceiptData data;
  data.Payload = receipt["Payload"].get<std::string>();
  // Parsed here only as a check: the raw text is kept, and payload() parses it again on each call.
  if (!PayloadData::Read(data.Payload)) {
    return std::nullopt;
  }
  return data;
}

} // namespace Marivel
