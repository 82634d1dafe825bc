/*
 * Supplies device facts that start from the machine and can be replaced. The id and the system
 * text are read on first use and then kept, while the model is a plain default. Setting a value
 * before its first read means the machine is not asked at all.
 */
#include "engine/platform/SystemInfo.h"

#include "engine/core/StaticResets.h"

#include <sys/utsname.h>

#include <fstream>
#include <optional>
#include <utility>

namespace engine {
namespace {

struct State {
  std::optional<std::string> deviceId;
  std::string model = "PC";
  std::optional<std::string> os;
};

State& Get() {
  static State state;
  return state;
}

const bool registered = StaticResets::Register("SystemInfo", [] { SystemInfo::Reset(); });

std::string ReadMachineId() {
  std::ifstream in("/etc/machine-id");
  std::string id;
  // A missing, unreadable or empty first line falls through to the fixed id; getline has already
  // dropped the line break.
  if (in && std::getline(in, id) && !id.empty()) {
    return id;
  }
  return "unknown-device";
}

std::string ReadOperatingSystem() {
  utsname info{};
  if (uname(&info) != 0) {
    return "Linux";
  }
  return std::string(info.sysname) + " " + info.release + " " + info.machine;
}

} // namespace

const std::string& SystemInfo::DeviceUniqueIdentifier() {
  State& state = Get();
  // The fallback is cached too, so the id stays the same until it is set or reset.
  if (!state.deviceId.has_value()) {
    state.deviceId = ReadMachineId();
  }
  return *state.deviceId;
}

void SystemInfo::SetDeviceUniqueIdentifier(std::string value) { Get().deviceId = std::move(value); }
const std::string& SystemInfo::DeviceModel() { return Get().model; }
void SystemInfo::SetDeviceModel(std::string value) { Get().model = std::move(value); }

const std::string& SystemInfo::OperatingSystem() {
  State& state = Get();
  if (!state.os.has_value()) {
    state.os = ReadOperatingSystem();
  }
  return *state.os;
}

void SystemInfo::SetOperatingSystem(std::string value) { Get().os = std::move(value); }

void SystemInfo::Reset() { Get() = State{}; }

} // namespace engine
