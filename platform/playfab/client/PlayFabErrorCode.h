#pragma once

namespace platform::playfab {

// The backend's numeric error codes. 1123 (no service) and 1183 (already friends) are the ones the
// game reacts to; the rest name the refusals the local server gives.
enum class PlayFabErrorCode : int {
  Success = 0,
  Unknown = 1,
  ConnectionError = 2,
  InvalidParams = 1000,
  AccountNotFound = 1001,
  NotAuthenticated = 1002,
  InvalidStoreAccount = 1003,
  LinkedToOtherAccount = 1004,
  ItemNotFound = 1047,
  InsufficientFunds = 1059,
  StoreNotFound = 1071,
  CurrencyNotFound = 1072,
  InvalidReceipt = 1080,
  ReceiptAlreadyUsed = 1081,
  NameNotAvailable = 1090,
  InternalServerError = 1110,
  ServiceUnavailable = 1123,
  CloudScriptNotFound = 1131,
  CloudScriptForbidden = 1132,
  StatisticNotFound = 1140,
  UsersAlreadyFriends = 1183,
};

// The backend's name of a code ("InsufficientFunds"), as error records carry it.
const char* ErrorName(PlayFabErrorCode code);

} // namespace platform::playfab
