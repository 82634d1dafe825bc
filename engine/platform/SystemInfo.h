#pragma once

#include <string>

namespace engine {

// Device facts. Defaults come from the machine (the system's machine id, the kernel's name and
// release); each can be set, which tests and the front end do.
class SystemInfo {
public:
  // A stable id of this device: /etc/machine-id when readable, else "unknown-device".
  static const std::string& DeviceUniqueIdentifier();
  static void SetDeviceUniqueIdentifier(std::string value);
  // "PC" unless set.
  static const std::string& DeviceModel();
  static void SetDeviceModel(std::string value);
  // "Linux <release> <machine>" from uname, unless set.
  static const std::string& OperatingSystem();
  static void SetOperatingSystem(std::string value);

  static void Reset();
};

} // namespace engine
