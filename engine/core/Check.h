#pragma once

#include "engine/core/Debug.h"

#include <string>

// The error vocabulary of the code base.
//
// CHECK_OR_RETURN(cond, fallback) / CHECK_OR_RETURN_VOID(cond): a failure the game survives (bad
// data, a missing part). Logs one error line with the condition, file, line and function, and
// returns the fallback. CHECK_OR_RETURN_MSG adds a sentence of context.
//
// MARIVEL_ASSERT(cond): a programming error. Aborts in debug builds and in the test binaries
// (their main turns aborting on); logs an error and goes on in a released game.

namespace engine {
// Whether a failed MARIVEL_ASSERT aborts (on by default in debug builds).
void SetAssertAborts(bool aborts);
} // namespace engine

namespace engine::detail {
[[gnu::cold]] void ReportCheckFailure(const char* condition, const char* file, int line, const char* function,
                                      const std::string& message);
[[gnu::cold]] void ReportAssertFailure(const char* condition, const char* file, int line, const char* function);
} // namespace engine::detail

#define CHECK_OR_RETURN_MSG(cond, fallback, message)                                                                   \
  do {                                                                                                                 \
    if (!(cond)) [[unlikely]] {                                                                                        \
      ::engine::detail::ReportCheckFailure(#cond, __FILE__, __LINE__, __func__, (message));                            \
      return fallback;                                                                                                 \
    }                                                                                                                  \
  } while (false)

#define CHECK_OR_RETURN(cond, fallback) CHECK_OR_RETURN_MSG(cond, fallback, std::string())

#define CHECK_OR_RETURN_VOID(cond)                                                                                     \
  do {                                                                                                                 \
    if (!(cond)) [[unlikely]] {                                                                                        \
      ::engine::detail::ReportCheckFailure(#cond, __FILE__, __LINE__, __func__, std::string());                        \
      return;                                                                                                          \
    }                                                                                                                  \
  } while (false)

#define MARIVEL_ASSERT(cond)                                                                                           \
  do {                                                                                                                 \
    if (!(cond)) [[unlikely]] {                                                                                        \
      ::engine::detail::ReportAssertFailure(#cond, __FILE__, __LINE__, __func__);                                      \
    }                                                                                                                  \
  } while (false)
