#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Run-time permissions as values. Nothing is granted unless set; a request is recorded and, on a
// desktop, grants nothing by itself (a test or the front end answers with SetGranted).
class Permissions {
public:
  static constexpr std::string_view Microphone = "android.permission.RECORD_AUDIO";

  static bool HasUserAuthorizedPermission(std::string_view permission);
  static void RequestUserPermission(std::string_view permission);
  static void SetGranted(std::string_view permission, bool granted);
  static const std::vector<std::string>& Requests();
  static void Reset();
};

} // namespace engine
