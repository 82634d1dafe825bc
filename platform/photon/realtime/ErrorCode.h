#pragma once

#include <cstdint>

namespace platform::photon::realtime {

// Result codes of refused room operations, as the service answers them.
namespace ErrorCode {
constexpr std::int16_t InvalidOperation = -2;
constexpr std::int16_t OperationNotAllowedInCurrentState = -3;
constexpr std::int16_t JoinFailedFoundActiveJoiner = 32746;
constexpr std::int16_t GameDoesNotExist = 32758;
constexpr std::int16_t NoRandomMatchFound = 32760;
constexpr std::int16_t GameClosed = 32764;
constexpr std::int16_t GameFull = 32765;
constexpr std::int16_t GameIdAlreadyExists = 32766;
} // namespace ErrorCode

} // namespace platform::photon::realtime
