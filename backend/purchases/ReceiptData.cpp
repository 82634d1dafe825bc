#include "backend/purchases/ReceiptData.h"

#include <nlohmann/json.hpp>

namespace Marivel {

std::optional<ReceiptData> ReceiptData::Read(const std::string& receiptText) {
  const auto receipt = nlohmann::json::parse(receiptText, nullptr, false);
  if (!receipt.is_object() || !receipt.contains("Payload") || !receipt["Payload"].is_string()) {
    return std::nullopt;
  }
  ReceiptData data;
  data.Payload = receipt["Payload"].get<std::string>();
  const auto payload = nlohmann::json::parse(data.Payload, nullptr, false);
  if (!payload.is_object() || !payload.contains("json") || !payload["json"].is_string() ||
      !payload.contains("signature") || !payload["signature"].is_string()) {
    return std::nullopt;
  }
  data.json = payload["json"].get<std::string>();
  data.signature = payload["signature"].get<std::string>();
  return data;
}

} // namespace Marivel
